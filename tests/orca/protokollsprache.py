"""A speech server for Orca that speaks into a file instead of a sound card.

Orca loads it by name (its setting speechServerFactory) from the Python path. Every utterance
becomes one line of the file named by KARDOLIN_SPRACHPROTOKOLL, written at once, so that a test
can wait on what Orca has said. A real synthesiser without a sound device can hang Orca; this one
needs neither.

Three more kinds of line show what a listener would miss: "halt" where Orca stops what is being
said (a key, a window that goes), "flut" where Orca prunes its event queue because it floods, which
drops what it was about to say, and "fehler" where Orca drops an event because a question about it
went unanswered (AT-SPI gives up on a program after 0.8 s) or failed. All are what Orca does with
any speech output; the last two are taken from Orca's own debug lines, which it writes whether or
not its debug log is on.
"""
import os
import threading

from orca import debug, speechserver

_sperre = threading.Lock()


def _schreiben(art, text):
    zeile = " ".join(str(text).split())
    if not zeile:
        return
    with _sperre, open(os.environ["KARDOLIN_SPRACHPROTOKOLL"], "a", encoding="utf-8") as datei:
        datei.write(f"{art}: {zeile}\n")


_debug_zeile = debug.println


# What Orca writes when it gives up on an event because asking about its source failed.
_VERLOREN = ("potentially-defunct source", "Exception getting state for event source",
             "Could not process")


def _debug_mitlesen(level, text="", timestamp=False):
    if "Pruning event queue" in text:
        _schreiben("flut", text)
    elif any(anlass in text for anlass in _VERLOREN):
        _schreiben("fehler", text)
    _debug_zeile(level, text, timestamp)


# Orca's modules call debug.println through the module, so this sees every line they write.
debug.println = _debug_mitlesen


class SpeechServer(speechserver.SpeechServer):
    _aktiver = None

    @staticmethod
    def getFactoryName():
        return "Protokoll"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._aktiver is None:
            SpeechServer._aktiver = SpeechServer()
        return SpeechServer._aktiver

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._aktiver = None

    def getInfo(self):
        return [self.getFactoryName(), "protokoll"]

    def getVoiceFamilies(self):
        return [speechserver.VoiceFamily({speechserver.VoiceFamily.NAME: "protokoll",
                                          speechserver.VoiceFamily.LANG: "de"})]

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _schreiben("sagt", text)

    def stop(self):
        _schreiben("halt", "(speech stopped)")

    def speakCharacter(self, character, acss=None):
        _schreiben("zeichen", character)

    def speakKeyEvent(self, event, acss=None):
        _schreiben("taste", getattr(event, "event_string", event))

    def sayAll(self, utteranceIterator, progressCallback):
        for context, acss in utteranceIterator:
            _schreiben("sagt", context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
