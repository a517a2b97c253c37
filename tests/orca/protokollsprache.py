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
not its debug log is on. Orca 43 prunes its queue and says so; Orca 48 has no such pruning.

It speaks to Orca 43 (Debian 12) and Orca 48 (Debian 13): Orca 48 asks for some of the speech
server's methods by snake_case names and writes its debug lines through print_message and
print_tokens instead of println.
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


# What Orca writes when it gives up on an event because asking about its source failed: Orca 43's
# three lines, Orca 48's one.
_VERLOREN = ("potentially-defunct source", "Exception getting state for event source",
             "ERROR: Could not process", "Ignoring defunct object")


def _mitlesen(text):
    if "Pruning event queue" in text:
        _schreiben("flut", text)
    elif any(anlass in text for anlass in _VERLOREN):
        _schreiben("fehler", text)


# Orca's modules call these through the module, so the wrappers see every line they write. Of
# print_tokens' tokens only the texts are read: turning an accessible object into text would ask
# the program about it, which a user's Orca does not.
if hasattr(debug, "println"):
    _println = debug.println

    def _println_mitlesen(level, text="", timestamp=False):
        _mitlesen(text)
        _println(level, text, timestamp)

    debug.println = _println_mitlesen
else:
    _print_message, _print_tokens = debug.print_message, debug.print_tokens

    def _print_message_mitlesen(level, text, timestamp=False, stack=False):
        _mitlesen(text)
        _print_message(level, text, timestamp, stack)

    def _print_tokens_mitlesen(level, tokens, timestamp=False, stack=False):
        _mitlesen(" ".join(t for t in tokens if isinstance(t, str)))
        _print_tokens(level, tokens, timestamp, stack)

    debug.print_message = _print_message_mitlesen
    debug.print_tokens = _print_tokens_mitlesen


class SpeechServer(speechserver.SpeechServer):
    """Each method Orca 48 renamed has its Orca 43 name as well."""

    _aktiver = None

    @staticmethod
    def getFactoryName():
        return "Protokoll"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.get_speech_server()]

    @staticmethod
    def get_speech_server(info=None):
        if SpeechServer._aktiver is None:
            SpeechServer._aktiver = SpeechServer()
        return SpeechServer._aktiver

    getSpeechServer = get_speech_server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._aktiver = None

    def get_info(self):
        return [self.getFactoryName(), "protokoll"]

    getInfo = get_info

    def getVoiceFamilies(self):
        return [speechserver.VoiceFamily({speechserver.VoiceFamily.NAME: "protokoll",
                                          speechserver.VoiceFamily.LANG: "de"})]

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _schreiben("sagt", text)

    def stop(self):
        _schreiben("halt", "(speech stopped)")

    def speak_character(self, character, acss=None):
        _schreiben("zeichen", character)

    speakCharacter = speak_character

    def speak_key_event(self, event, acss=None):
        _schreiben("taste", getattr(event, "event_string", event))

    speakKeyEvent = speak_key_event

    def say_all(self, utterance_iterator, progress_callback):
        for context, acss in utterance_iterator:
            _schreiben("sagt", context.utterance)
            progress_callback(context, speechserver.SayAllContext.COMPLETED)

    sayAll = say_all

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
