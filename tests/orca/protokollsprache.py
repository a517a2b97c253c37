"""A speech server for Orca that speaks into a file instead of a sound card.

Orca loads it by name (its setting speechServerFactory) from the Python path. Every utterance
becomes one line of the file named by KARDOLIN_SPRACHPROTOKOLL, written at once, so that a test
can wait on what Orca has said. A real synthesiser without a sound device can hang Orca; this one
needs neither.
"""
import os
import threading

from orca import speechserver

_sperre = threading.Lock()


def _schreiben(art, text):
    zeile = " ".join(str(text).split())
    if not zeile:
        return
    with _sperre, open(os.environ["KARDOLIN_SPRACHPROTOKOLL"], "a", encoding="utf-8") as datei:
        datei.write(f"{art}: {zeile}\n")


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

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
