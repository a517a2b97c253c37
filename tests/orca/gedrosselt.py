"""Kardolin on a slow, busy machine with the real Orca listening: the result of every run is heard.

Usage: gedrosselt.py <Kardolin program> [--tab]
Started by orca-test.sh (--gedrosselt, --gedrosselt-tab) through the screen-reader session. Starts
openbox, Orca as a user runs it (its debug log only with KARDOLIN_ORCA_DEBUG=1) with its speech
going to a file (protokollsprache.py), and the program; then holds the program to 4 ms of every
100 (drossel.py) and does LAEUFE slow runs over 0 to 99999 by keys. In each it waits for the run
to start and for Orca to speak "Ergebnis: 50000 Ziffern"; with --tab it also presses Tab as soon
as the bar moves and waits for Orca to speak "Abbrechen" or the result. Every wait is
on what Orca has said or on what AT-SPI shows, never for a fixed time. Prints what Orca said, how
often Orca pruned its event queue (the transcript's "flut" lines) and dropped an event it could
not ask about ("fehler"), one line per check and 'N passed, N failed'; exits non-zero when a check
failed, 75 when the program could not reach the display. With --tab, whether and when "Abbrechen"
was heard is a figure it prints (scripts/bench), not a check: Orca reaches the focus late or only
after the run at this share whatever the program does.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

import orcasitzung
from orcasitzung import feldtext, hat_fokus, knoten

hier = os.path.dirname(os.path.abspath(__file__))

programm = sys.argv[1]
LAEUFE = int(os.environ.get("KARDOLIN_GEDROSSELT_LAEUFE", "5"))
# With --tab, Tab during each run and "Abbrechen" heard while it goes; without, the runs alone.
MIT_TAB = "--tab" in sys.argv[2:]
# A slow run over 0 to 99999 takes 10 to 20 s at this share; Orca, which waits for the program at
# every question, takes longer to catch up.
GEDULD = 180
ERGEBNIS = "Ergebnis: 50000 Ziffern"

sitzung = orcasitzung.Sitzung("kardolin-gedrosselt-", GEDULD)
Aufgegeben = orcasitzung.Aufgegeben
wurzel, umgebung = sitzung.wurzel, sitzung.umgebung
pruefe, starten, warte, hoere = sitzung.pruefe, sitzung.starten, sitzung.warte, sitzung.hoere
gesprochen, marke, tasten = sitzung.gesprochen, sitzung.marke, sitzung.tasten


def bereinigungen():
    return sum(z.startswith("flut:") for z in gesprochen())


def verlorene():
    return sum(z.startswith("fehler:") for z in gesprochen())


kann_bereinigen = orcasitzung.orca_schreibt("Pruning event queue")
kardolin = None
drossel = None
beginn = time.monotonic()
gehoert = 0
# With --tab, how long after Tab Orca spoke "Abbrechen" in each run where it did during the run.
nach_tab = []
try:
    sitzung.openbox_und_orca_starten(90)

    m = marke()
    kardolin = starten([programm], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    try:
        hoere(r"Niedrigste Zahl", m, "the window and its first field", 90)
    except Aufgegeben:
        if kardolin.poll() is not None:
            with open(os.path.join(wurzel, os.path.basename(programm) + ".err")) as fehler:
                if "could not connect to display" in fehler.read():
                    print(f"the program could not connect to display {umgebung['DISPLAY']}")
                    sys.exit(75)
        raise
    # 0 to 99999, slow (the option chosen at the start), before the program is slowed down.
    m = marke()
    tasten("Tab")
    hoere(r"Höchste Zahl", m, "Orca to follow Tab to \"Höchste Zahl\"", 90)
    subprocess.run(["xdotool", "type", "--delay", "40", "99999"], env=umgebung, check=True)
    warte(lambda: feldtext("Höchste Zahl") == "99999", "\"Höchste Zahl\" to read 99999", 90)
    balken = knoten(pyatspi.ROLE_PROGRESS_BAR, "Verlauf")
    abbrechen = knoten(pyatspi.ROLE_PUSH_BUTTON, "Abbrechen")

    drossel = subprocess.Popen([sys.executable, os.path.join(hier, "drossel.py"),
                                str(kardolin.pid), "4", "100"])
    for lauf in range(1, LAEUFE + 1):
        beginn_lauf = time.monotonic()
        m = marke()
        tasten("Return")
        # The first step of the bar after the start, which left it at 0.
        warte(lambda: balken.queryValue().currentValue > balken.queryValue().minimumValue
              and not abbrechen.getState().contains(pyatspi.STATE_FOCUSED)
              and abbrechen.getState().contains(pyatspi.STATE_ENABLED), f"run {lauf} to start")
        if MIT_TAB:
            tasten("Tab")
            getippt = time.monotonic()
            # Whichever Orca says first: the focus on "Abbrechen" counts when it comes while the
            # run still goes, before the result.
            try:
                neu = hoere(r"Abbrechen|Ergebnis:", m,
                            f"Orca to speak \"Abbrechen\" in run {lauf}")
                erstes = next(z for z in neu if re.search(r"Abbrechen|Ergebnis:", z))
                if "Abbrechen" in erstes:
                    nach_tab.append(time.monotonic() - getippt)
                print(f"run {lauf}: \"Abbrechen\" "
                      + (f"spoken {nach_tab[-1]:.1f} s after Tab" if "Abbrechen" in erstes
                         else "not spoken during the run"), flush=True)
            except Aufgegeben as grund:
                print(f"run {lauf}: {grund}", flush=True)
        try:
            hoere(re.escape(ERGEBNIS), m, f"{ERGEBNIS!r} after run {lauf}")
            gehoert += 1
            pruefe(f"run {lauf}: Orca speaks {ERGEBNIS!r} "
                   f"({time.monotonic() - beginn_lauf:.0f} s)", True)
        except Aufgegeben as grund:
            pruefe(str(grund), False, gesprochen()[m:][-5:])
        # The next run starts from "Berechnen" once the program has taken the focus back.
        warte(lambda: hat_fokus(pyatspi.ROLE_PUSH_BUTTON, "Berechnen"),
              f"the focus back on \"Berechnen\" after run {lauf}")
    # A pruned queue drops what Orca was about to say, whatever this time it was. Orca 48 neither
    # prunes its queue nor has a line for it, so there the check could not fail.
    if kann_bereinigen:
        pruefe("Orca never prunes its event queue", bereinigungen() == 0,
               [z for z in gesprochen() if z.startswith("flut:")])
    else:
        sitzung.auslassen("Orca never prunes its event queue",
                          f"Orca {orcasitzung.orca_version()} has no line that tells of it")
except Aufgegeben as grund:
    pruefe(str(grund), False, gesprochen()[-5:])
finally:
    if drossel is not None:
        drossel.terminate()
        drossel.wait()
    sitzung.transkript_zeigen()
    geflutet = (f"Orca pruned its event queue {bereinigungen()} times" if kann_bereinigen
                else f"Orca {orcasitzung.orca_version()} cannot prune its event queue")
    print(f"\nresults spoken: {gehoert} of {LAEUFE}; {geflutet} and dropped {verlorene()} events "
          f"it could not ask about; {time.monotonic() - beginn:.0f} s")
    if MIT_TAB:
        print(f"\"Abbrechen\" spoken during the run: {len(nach_tab)} of {LAEUFE}"
              + (f", {min(nach_tab):.1f}-{max(nach_tab):.1f} s after Tab" if nach_tab else ""))
    sitzung.aufraeumen()

sitzung.beenden()
