"""What both real-Orca checks (gehoert.py, gedrosselt.py) set up alike: surroundings of their
own and Orca's settings, the transcript that Orca's log-only speech output writes, the waits."""
import importlib
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import baum  # noqa: E402
from baum import alle, anwendung_suchen  # noqa: E402

import pyatspi  # noqa: E402

# A line of the transcript that Orca said, not one where it stopped or pruned (protokollsprache.py).
GESAGT = r"^sagt: "


def umgebung_anlegen(praefix):
    """A folder of its own with a home and XDG folders, and the environment that names them:
    Orca's settings, the program's and GLib's caches never touch the user's, and nothing another
    session has started is found. Returns the folder and the environment."""
    wurzel = tempfile.mkdtemp(prefix=praefix)
    umgebung = dict(os.environ)
    for schluessel, ordner in [("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                               ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                               ("XDG_RUNTIME_DIR", "laufzeit")]:
        pfad = os.path.join(wurzel, ordner)
        os.makedirs(pfad, mode=0o700)
        umgebung[schluessel] = pfad
    umgebung.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", GSETTINGS_BACKEND="memory",
                    NO_AT_BRIDGE="0", GTK_MODULES="")
    umgebung.pop("QT_STYLE_OVERRIDE", None)
    return wurzel, umgebung


def einstellungen_schreiben(ordner):
    """Orca's own settings in ordner: the log-only speech output, no key echo (the keys are the
    test's, not the transcript's), every progress bar update spoken at once rather than every ten
    seconds, the most a reader is asked to do during a run."""
    os.makedirs(ordner)
    eigene = {
        "speechServerFactory": "protokollsprache",
        "speechFactoryModules": ["protokollsprache"],
        "speechServerInfo": None,
        "enableSpeech": True,
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
        "enableBraille": False,
        "enableSound": False,
        "progressBarUpdateInterval": 0,
        "speakProgressBarUpdates": True,
        "profile": ["Default", "default"],
    }
    with open(os.path.join(ordner, "user-settings.conf"), "w") as datei:
        json.dump({"general": dict(eigene, startingProfile=["Default", "default"]),
                   "profiles": {"default": eigene}, "pronunciations": {}, "keybindings": {}},
                  datei)


def gesprochen(protokoll):
    """What Orca has said so far, one utterance a line."""
    with open(protokoll, encoding="utf-8") as datei:
        return [z.rstrip("\n") for z in datei]


def orca_version():
    return importlib.import_module("orca.orca_platform").version


def orca_schreibt(text):
    """Whether the installed Orca's code holds the debug line text, so that Orca can write it
    (protokollsprache.py reads those lines): Orca 48 has no "Pruning event queue", for one."""
    ordner = os.path.dirname(importlib.util.find_spec("orca").origin)
    for name in os.listdir(ordner):
        if name.endswith(".py"):
            with open(os.path.join(ordner, name), encoding="utf-8") as datei:
                if text in datei.read():
                    return True
    return False


def meldungen(zeilen, text):
    """Where in zeilen (the transcript's lines) Orca spoke text by itself, each time: a
    notification Orca 43 speaks as one utterance ("notification Ergebnis: ..."), Orca 48 as two
    ("notification", then the text); Qt's announcement Orca 48 speaks as the text alone. Returns
    the indexes of the lines with the text."""
    allein = re.compile(rf"sagt: {re.escape(text)}\.?")
    return [k for k, zeile in enumerate(zeilen)
            if f"notification {text}" in zeile or allein.fullmatch(zeile)]


def meldung(zeilen, text):
    """The index of the first line in zeilen where Orca spoke text by itself (meldungen), None
    when it was not spoken."""
    stellen = meldungen(zeilen, text)
    return stellen[0] if stellen else None


def knoten(rolle, name):
    for k in alle(anwendung_suchen()):
        if k is not None and k.getRole() == rolle and k.name == name:
            return k
    return None


def hat_fokus(rolle, name):
    k = knoten(rolle, name)
    return k is not None and k.getState().contains(pyatspi.STATE_FOCUSED)


def feldtext(name):
    k = knoten(pyatspi.ROLE_TEXT, name)
    if k is None:
        return None
    text = k.queryText()
    return text.getText(0, text.characterCount)


class Aufgegeben(Exception):
    """A wait that ran out: the check cannot go on."""


class Sitzung:
    """A check's surroundings (umgebung_anlegen), Orca's settings and transcript in them, the
    processes it starts, and its PASS and FAIL lines. Every wait is on a condition, for geduld
    seconds unless told otherwise."""

    def __init__(self, praefix, geduld):
        self.wurzel, self.umgebung = umgebung_anlegen(praefix)
        self.protokoll = os.path.join(self.wurzel, "gesprochen.txt")
        open(self.protokoll, "w").close()
        self.orca_einstellungen = os.path.join(self.wurzel, "orca")
        einstellungen_schreiben(self.orca_einstellungen)
        self.geduld = geduld
        self.prozesse = []
        self.ergebnisse = []
        self.nicht_geprueft = 0

    def pruefe(self, was, gut, gesehen=""):
        self.ergebnisse.append(bool(gut))
        print(("PASS: " if gut else "FAIL: ") + was + ("" if gut else f" (heard: {gesehen!r})"),
              flush=True)
        return gut

    def auslassen(self, was, grund):
        """A check this Orca cannot decide: said, counted, neither passed nor failed."""
        self.nicht_geprueft += 1
        print(f"NOT CHECKED: {was} ({grund})", flush=True)

    def starten(self, befehl, **mehr):
        # Each one's messages go to a file of its own, shown when the test fails.
        fehler = open(os.path.join(self.wurzel, os.path.basename(befehl[0]) + ".err"), "w")
        prozess = subprocess.Popen(befehl, env=dict(self.umgebung, **mehr),
                                   stdin=subprocess.DEVNULL, stdout=fehler, stderr=fehler)
        self.prozesse.append(prozess)
        return prozess

    def openbox_und_orca_starten(self, sekunden=None):
        """Starts openbox, then Orca as a user runs it with its speech going to the transcript
        (protokollsprache.py, found next to this file), and waits until Orca has spoken.
        Orca's debug log, in the check's folder, only with KARDOLIN_ORCA_DEBUG=1: it reads a dozen
        properties of every event's source, each one more question to the program that a user's
        Orca does not ask, and that a slowed program answers late."""
        self.starten(["openbox", "--sm-disable"])
        self.warte(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                          env=self.umgebung, capture_output=True,
                                          text=True).stdout.count("window id") > 0,
                   "openbox to manage the display", sekunden)
        debug_log = (["--debug-file", os.path.join(self.wurzel, "orca-debug.out")]
                         if os.environ.get("KARDOLIN_ORCA_DEBUG") else [])
        orca = self.starten(["orca", "--user-prefs", self.orca_einstellungen] + debug_log,
                            PYTHONPATH=os.path.dirname(os.path.abspath(__file__)),
                            KARDOLIN_SPRACHPROTOKOLL=self.protokoll)
        self.warte(lambda: self.gesprochen() or orca.poll() is not None, "Orca to start speaking",
                   sekunden)
        if orca.poll() is not None:
            raise Aufgegeben(f"Orca ended with status {orca.returncode} before it spoke")

    def warte(self, bedingung, was, sekunden=None):
        sekunden = self.geduld if sekunden is None else sekunden
        wert = baum.warte(bedingung, sekunden, pause=0.05)
        if wert:
            return wert
        raise Aufgegeben(f"gave up after {sekunden} s waiting for {was}")

    def gesprochen(self):
        return gesprochen(self.protokoll)

    def marke(self):
        return len(self.gesprochen())

    def hoere(self, muster, seit, was=None, sekunden=None):
        """Waits until Orca has said something matching muster after line seit; returns those
        lines."""
        ausdruck = re.compile(muster)

        def gefunden():
            neu = self.gesprochen()[seit:]
            return neu if any(ausdruck.search(z) for z in neu) else None

        return self.warte(gefunden, was or f"Orca to say /{muster}/", sekunden)

    def tasten(self, *namen):
        for name in namen:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=self.umgebung,
                           check=True)

    def transkript_zeigen(self):
        print("\n--- What Orca said, in order:")
        for zeile in self.gesprochen():
            print("   " + zeile)

    def aufraeumen(self):
        """Ends what was started, last first, and removes the folder unless
        KARDOLIN_ORCA_BEHALTEN is set."""
        for prozess in reversed(self.prozesse):
            if prozess.poll() is None:
                prozess.terminate()
                try:
                    prozess.wait(10)
                except subprocess.TimeoutExpired:
                    prozess.kill()
                    prozess.wait()
        if not os.environ.get("KARDOLIN_ORCA_BEHALTEN"):
            shutil.rmtree(self.wurzel, ignore_errors=True)
        else:
            print(f"kept {self.wurzel}")

    def beenden(self):
        """Prints the count of PASS and FAIL and ends the check: failed unless every check
        passed."""
        bestanden = sum(self.ergebnisse)
        print(f"{bestanden} passed, {len(self.ergebnisse) - bestanden} failed"
              + (f", {self.nicht_geprueft} not checked" if self.nicht_geprueft else ""))
        sys.exit(0 if self.ergebnisse and all(self.ergebnisse) else 1)
