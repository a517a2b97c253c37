"""Reads Kardolin through AT-SPI as a screen reader does, and checks what it hears.

Started by atspi-test.sh inside a private D-Bus session on a virtual display. Prints one line per
check and a closing 'N passed, N failed' line; exits non-zero when a check failed.
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from baum import alle, anwendung_suchen, warte
from gi.repository import GLib

programm = sys.argv[1]
ergebnisse = []


def pruefe(was, gut, gesehen=""):
    ergebnisse.append(bool(gut))
    print(("PASS: " if gut else "FAIL: ") + was + ("" if gut else f" (saw: {gesehen!r})"))


def finde(wurzel, rolle, name=None, anfang=None):
    for knoten in alle(wurzel):
        if knoten.getRole() != rolle:
            continue
        if name is not None and knoten.name != name:
            continue
        if anfang is not None and not knoten.name.startswith(anfang):
            continue
        return knoten
    return None


def beziehung(knoten, art):
    ziele = []
    for b in knoten.getRelationSet():
        if b.getRelationType() == art:
            ziele += [b.getTarget(k).name for k in range(b.getNTargets())]
    return sorted(ziele)


def fenster_von(anwendung, titel):
    for fenster in anwendung:
        if fenster is not None and fenster.name == titel:
            return fenster
    return None


# A stand-in for the desktop's opener that records what it was asked to open.
stellvertreter = tempfile.mkdtemp()
protokoll = os.path.join(stellvertreter, "geoeffnet")
with open(os.path.join(stellvertreter, "xdg-open"), "w") as datei:
    datei.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{protokoll}"\n')
os.chmod(os.path.join(stellvertreter, "xdg-open"), 0o755)

umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                PATH=stellvertreter + os.pathsep + os.environ["PATH"])
umgebung.pop("QT_STYLE_OVERRIDE", None)
prozess = subprocess.Popen([programm], env=umgebung, stderr=subprocess.PIPE)

# The program's messages pass through. The one Qt prints when it cannot connect to the display
# marks a fault of the surroundings, not of the program.
ohne_anzeige = threading.Event()


def meldungen_weitergeben():
    for zeile in prozess.stderr:
        sys.stderr.buffer.write(zeile)
        sys.stderr.flush()
        if b"could not connect to display" in zeile:
            ohne_anzeige.set()


weitergabe = threading.Thread(target=meldungen_weitergeben, daemon=True)
weitergabe.start()


try:
    warte(lambda: anwendung_suchen() or prozess.poll() is not None)
    anwendung = anwendung_suchen()
    if anwendung is None and prozess.poll() is not None:
        weitergabe.join(5)
        if ohne_anzeige.is_set():
            print(f"the program could not connect to display {os.environ.get('DISPLAY')}")
            sys.exit(75)
        print(f"the program ended with status {prozess.returncode} before it appeared")
    pruefe("the program is on the AT-SPI bus as \"Kardolin\"", anwendung)
    if not anwendung:
        raise SystemExit(1)
    haupt = warte(lambda: fenster_von(anwendung, "Häufigkeit von Ziffern berechen"))
    pruefe("its window is read with its caption", haupt)
    if not haupt:
        raise SystemExit(1)
    pruefe("its window is read as a window", haupt.getRole() == pyatspi.ROLE_FRAME,
           haupt.getRole())

    # Every field, option and button by its name, each field and option with its label.
    for name, beschriftung in [("Niedrigste Zahl", "Niedrigste Zahl:"),
                               ("Höchste Zahl", "Höchste Zahl:"),
                               ("Gesuchte Ziffer", "Gesuchte Ziffer:")]:
        feld = finde(haupt, pyatspi.ROLE_TEXT, name)
        pruefe(f"field \"{name}\"", feld)
        if feld:
            # A place relative to the window is its place on the screen less the window's.
            ort = feld.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            bildschirm = feld.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            fenster = haupt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            gesehen = (ort.x, ort.y)
            pruefe(f"field \"{name}\" is placed relative to its window",
                   gesehen == (bildschirm.x - fenster.x, bildschirm.y - fenster.y), gesehen)
            gesehen = beziehung(feld, pyatspi.RELATION_LABELLED_BY)
            pruefe(f"field \"{name}\" labelled by \"{beschriftung}\"", beschriftung in gesehen,
                   gesehen)
    berechnung = finde(haupt, pyatspi.ROLE_LABEL, "Berechnung:")
    gesehen = beziehung(berechnung, pyatspi.RELATION_LABEL_FOR) if berechnung else None
    pruefe("\"Berechnung:\" labels the three options",
           gesehen == ["langsam", "schnell", "sehr schnell"], gesehen)
    for name in ["langsam", "schnell", "sehr schnell"]:
        pruefe(f"option \"{name}\"", finde(haupt, pyatspi.ROLE_RADIO_BUTTON, name))
    knoepfe = {name: finde(haupt, pyatspi.ROLE_PUSH_BUTTON, name)
               for name in ["Berechnen", "Abbrechen", "Hilfe"]}
    for name, knopf in knoepfe.items():
        pruefe(f"button \"{name}\"", knopf)
    ergebnis_label = finde(haupt, pyatspi.ROLE_LABEL, "Ergebnis:")
    trenner = [k for k in alle(haupt) if k.getRole() == pyatspi.ROLE_SEPARATOR]
    pruefe("the two lines are separators", len(trenner) == 2, len(trenner))
    pruefe("the separators are not named after their group",
           all(k.name == "" for k in trenner), [k.name for k in trenner])

    # A slow run over 0..100 through the button's action, listening for what is announced.
    ereignisse = []
    pyatspi.Registry.registerEventListener(
        lambda e: ereignisse.append((e.type, e.source.getRole() if e.source else None,
                                     e.source.name if e.source else None)),
        "object:property-change:accessible-name", "object:property-change:accessible-value",
        "object:value-changed")
    knopf = knoepfe["Berechnen"]
    aktion = knopf.queryAction()
    aktion.doAction([aktion.getName(k) for k in range(aktion.nActions)].index("Press"))

    def fertig():
        return finde(haupt, pyatspi.ROLE_LABEL, "21 Ziffern")

    # The result's own announcement comes last, and the bus keeps one sender's events in order:
    # once it is here, so is everything the run announced before it.
    def ergebnis_angesagt():
        return any(e[0].startswith("object:property-change:accessible-name") and
                   e[2] == "21 Ziffern" for e in ereignisse)

    ende = time.monotonic() + 20
    schleife = GLib.MainLoop()

    def nachsehen():
        if (fertig() and ergebnis_angesagt()) or time.monotonic() > ende:
            schleife.quit()
            return False
        return True

    GLib.timeout_add(200, nachsehen)
    schleife.run()
    pruefe("the result is read: \"21 Ziffern\"", fertig())
    pruefe("the result's new name is announced", ergebnis_angesagt())
    ergebnis = fertig()
    if ergebnis and ergebnis_label:
        gesehen = beziehung(ergebnis, pyatspi.RELATION_LABELLED_BY)
        pruefe("\"21 Ziffern\" is labelled by \"Ergebnis:\"", "Ergebnis:" in gesehen, gesehen)
        gesehen = beziehung(ergebnis_label, pyatspi.RELATION_LABEL_FOR)
        pruefe("\"Ergebnis:\" labels the result", gesehen == ["21 Ziffern"], gesehen)
    liste = finde(haupt, pyatspi.ROLE_LABEL, anfang="Zahl: ")
    zeilen = liste.name.splitlines() if liste else []
    pruefe("the list is read: 20 lines, newest first",
           len(zeilen) == 20 and zeilen[0] == "Zahl: 100 Zi.: 1" and zeilen[-1] == "Zahl: 1 Zi.: 1"
           and "Zahl: 11 Zi.: 2" in zeilen, zeilen[:3])
    balken = finde(haupt, pyatspi.ROLE_PROGRESS_BAR)
    if balken:
        wert = balken.queryValue()
        gesehen = (wert.currentValue, wert.minimumValue, wert.maximumValue)
        pruefe("the bar reads 101 of 0 to 101", gesehen == (101.0, 0.0, 101.0), gesehen)
    else:
        pruefe("the bar is read as a progress bar", False)
    namen = [e for e in ereignisse if e[0].startswith("object:property-change:accessible-name")]
    werte = [e for e in ereignisse if "value" in e[0]]
    pruefe("text changes were announced during the run", len(namen) >= 2, len(namen))
    pruefe("value changes were announced during the run", len(werte) >= 1, len(werte))

    # "Hilfe" by the keyboard (its action would wait for the modal dialog), then the mail link
    # through its action, as a screen-reader user opens it.
    knoepfe["Hilfe"].queryComponent().grabFocus()
    pruefe("\"Hilfe\" takes the focus",
           warte(lambda: knoepfe["Hilfe"].getState().contains(pyatspi.STATE_FOCUSED)))
    pyatspi.Registry.generateKeyboardEvent(0x20, None, pyatspi.KEY_SYM)
    info = warte(lambda: fenster_von(anwendung, "Info zu Kardolin"))
    pruefe("\"Hilfe\" opens \"Info zu Kardolin\"", info)
    if info:
        link = finde(info, pyatspi.ROLE_LINK, anfang="Email: ")
        pruefe("the mail address is read as a link", link)
        if link:
            aktion = link.queryAction()
            namen = [aktion.getName(k) for k in range(aktion.nActions)]
            aktion.doAction(namen.index("Press"))
            geoeffnet = warte(lambda: os.path.exists(protokoll) and open(protokoll).read())
            pruefe("its action opens the mail link",
                   geoeffnet and geoeffnet.startswith("mailto:")
                   and "Subject=Kardolin%201.0" in geoeffnet, geoeffnet)
        pruefe("the empty disclaimer is not read",
               not any(k.getRole() == pyatspi.ROLE_LABEL and k.name == "" and
                       k.getState().contains(pyatspi.STATE_SHOWING) for k in alle(info)))
finally:
    prozess.kill()
    prozess.wait()

bestanden = sum(ergebnisse)
print(f"{bestanden} passed, {len(ergebnisse) - bestanden} failed")
sys.exit(0 if all(ergebnisse) else 1)
