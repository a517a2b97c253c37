"""Counts what Kardolin tells assistive technology during runs, kind by kind.

Run through tests/atspi/sitzung.sh, in a private D-Bus session on a virtual display. Starts the
program with the accessibility bridge on, sets the range over AT-SPI, chooses the speed (slow
unless --option names another) and presses "Berechnen" by their actions, and counts every AT-SPI
event from the press until two seconds after the result is told, by its kind
(object:state-changed:enabled, ...) and by the kind and the control it came from. With --drossel
the program runs held to 4 ms in every 100 ms (tests/orca/drossel.py), as on a slow machine.
Usage: laufereignisse.py <Kardolin> [--drossel] [--laeufe N] [--bis N] [--option "sehr schnell"]
"""
import argparse
import collections
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

hier = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(hier, "..", "tests", "atspi"))
sys.path.insert(0, os.path.join(hier, "..", "tests", "orca"))
from baum import alle, anwendung_suchen  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("programm")
parser.add_argument("--drossel", action="store_true")
parser.add_argument("--laeufe", type=int, default=1)
parser.add_argument("--bis", default="99999")
parser.add_argument("--option", default="langsam")
args = parser.parse_args()

arten = collections.Counter()
quellen = collections.Counter()
zaehlen = [False]
# Results told, counted whether or not the events are: each run ends with one, a notification that
# appears (the program built with Qt 6.4) or Qt's announcement (Qt 6.8).
ergebnisse = [0]


def hoeren(ereignis):
    try:
        if str(ereignis.type) == "object:state-changed:showing" and ereignis.detail1:
            gesagt = ereignis.source.name or ""
        elif str(ereignis.type) == "object:announcement":
            gesagt = str(ereignis.any_data or "")
        else:
            gesagt = ""
        if gesagt.startswith("Ergebnis:"):
            ergebnisse[0] += 1
    except Exception:
        pass
    if not zaehlen[0]:
        return
    arten[str(ereignis.type)] += 1
    try:
        quelle = ereignis.source.name or ereignis.source.getRoleName()
    except Exception:
        quelle = "?"
    quellen[(str(ereignis.type), quelle[:30])] += 1


pyatspi.Registry.registerEventListener(hoeren, "object:", "window:", "focus:")
umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
umgebung.pop("QT_STYLE_OVERRIDE", None)
programm = subprocess.Popen([args.programm], env=umgebung)
kontext = GLib.MainContext.default()


def pumpen(bedingung, sekunden):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.02)
    sys.exit(f"gave up after {sekunden} s")


def knoten(rolle, name):
    for k in alle(anwendung_suchen()):
        if k is not None and k.getRole() == rolle and k.name == name:
            return k
    return None


pumpen(lambda: anwendung_suchen() and knoten(pyatspi.ROLE_PUSH_BUTTON, "Berechnen"), 60)
feld = knoten(pyatspi.ROLE_TEXT, "Höchste Zahl")
text = feld.queryEditableText()
text.setTextContents(args.bis)
knopf = knoten(pyatspi.ROLE_PUSH_BUTTON, "Berechnen")
knoten(pyatspi.ROLE_RADIO_BUTTON, args.option).queryAction().doAction(0)
drossel = None
if args.drossel:
    drossel = subprocess.Popen([sys.executable, os.path.join(hier, "..", "tests", "orca",
                                                             "drossel.py"), str(programm.pid)])
for lauf in range(args.laeufe):
    # A very fast run can be over before "Berechnen" could be seen disabled: the run's end is its
    # result told.
    vorher = ergebnisse[0]
    zaehlen[0] = True
    start = time.monotonic()
    knopf.queryAction().doAction(0)
    pumpen(lambda: ergebnisse[0] > vorher, 600)
    dauer = time.monotonic() - start
    # Whatever is still on its way.
    pumpen(lambda: time.monotonic() > start + dauer + 2, 5)
    zaehlen[0] = False
    print(f"run {lauf + 1}: {dauer:.1f} s, {sum(arten.values())} events")
    for art, anzahl in arten.most_common():
        print(f"  {anzahl:6d}  {art}")
    print("  by control:")
    for (art, quelle), anzahl in quellen.most_common(25):
        print(f"  {anzahl:6d}  {art}  [{quelle}]")
    arten.clear()
    quellen.clear()
if drossel:
    drossel.terminate()
    drossel.wait()
programm.terminate()
programm.wait()
