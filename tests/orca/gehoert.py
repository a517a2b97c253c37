"""Kardolin driven by keys only, with the real Orca listening: checks what Orca speaks.

Started by orca-test.sh through the screen-reader session (a virtual display and a D-Bus session of
its own). Starts openbox, Orca with a speech output that writes every utterance to a file
(protokollsprache.py), and the program, all with a home and XDG folders of their own. Every step
waits on what Orca has spoken, or on what the program shows over AT-SPI, never for a fixed time.
Prints the whole transcript, one line per check and a closing 'N passed, N failed' line; exits
non-zero when a check failed, 75 when the program could not reach the display.
"""
import os
import re
import subprocess
import sys

import pyatspi

import orcasitzung
from orcasitzung import feldtext, hat_fokus, knoten


programm = sys.argv[1]
# Generous: Orca, the bridge and the program share two cores with whatever else CI runs.
GEDULD = 90
# What Orca says of a run's end comes right after it follows the focus back; the test waits this
# long beyond that before it calls it unsaid.
NACHFRIST = 20
TITEL = "Häufigkeit von Ziffern berechen"
BEREICHSMELDUNG = "Die 'Höchste Zahl' muss gleich oder grösser als die 'Niedrigste Zahl' sein!"

sitzung = orcasitzung.Sitzung("kardolin-orca-", GEDULD)
Aufgegeben = orcasitzung.Aufgegeben
wurzel, umgebung = sitzung.wurzel, sitzung.umgebung
pruefe, starten, warte, hoere = sitzung.pruefe, sitzung.starten, sitzung.warte, sitzung.hoere
gesprochen, marke, tasten = sitzung.gesprochen, sitzung.marke, sitzung.tasten


def tippen(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], env=umgebung, check=True)


def feld_setzen(name, wert):
    # Entering a field selects its text, so typing replaces it.
    tippen(wert)
    warte(lambda: feldtext(name) == wert, f'"{name}" to read {wert}')


def gehe_zu(rolle, name, taste, hoechstens=8):
    """Presses taste until the control has the focus and Orca has spoken of it."""
    for _ in range(hoechstens):
        if hat_fokus(rolle, name):
            return
        m = marke()
        tasten(taste)
        # Every move of the focus is spoken; the focus has settled once Orca has said something.
        hoere(orcasitzung.GESAGT, m, f"Orca to follow {taste} on the way to \"{name}\"")
    if not hat_fokus(rolle, name):
        raise Aufgegeben(f"{taste} pressed {hoechstens} times did not reach \"{name}\"")


def bereich_setzen(von, bis):
    """Types the range into "Höchste Zahl", then "Niedrigste Zahl", reached by Shift+Tab."""
    for name, wert in [("Höchste Zahl", bis), ("Niedrigste Zahl", von)]:
        gehe_zu(pyatspi.ROLE_TEXT, name, "shift+Tab")
        feld_setzen(name, wert)


OPTIONEN = ["langsam", "schnell", "sehr schnell"]


def option_mit_fokus():
    return next((o for o in OPTIONEN if hat_fokus(pyatspi.ROLE_RADIO_BUTTON, o)), None)


def waehlen(name, hin="shift+Tab"):
    """Goes to the speed options as a keyboard user does (Tab or Shift+Tab reaches the chosen one,
    the arrow keys move within them), chooses name with Space and waits until it is checked.
    Returns what Orca said on the way."""
    m = marke()
    for _ in range(4):
        if option_mit_fokus():
            break
        n = marke()
        tasten(hin)
        hoere(orcasitzung.GESAGT, n, f"Orca to follow {hin} to the options")
    gewaehlt = next((o for o in OPTIONEN
                     if knoten(pyatspi.ROLE_RADIO_BUTTON, o).getState().contains(
                         pyatspi.STATE_CHECKED)), None)
    pruefe(f"{hin} enters the options at the chosen one, \"{gewaehlt}\"",
           option_mit_fokus() == gewaehlt, option_mit_fokus())
    for _ in range(len(OPTIONEN)):
        jetzt = option_mit_fokus()
        if jetzt is None or jetzt == name:
            break
        n = marke()
        tasten("Down" if OPTIONEN.index(jetzt) < OPTIONEN.index(name) else "Up")
        hoere(orcasitzung.GESAGT, n, f"Orca to follow the arrow key to \"{name}\"")
    if option_mit_fokus() != name:
        raise Aufgegeben(f"the keys did not reach the option \"{name}\"")
    tasten("space")
    option = lambda: knoten(pyatspi.ROLE_RADIO_BUTTON, name)
    warte(lambda: option() and option().getState().contains(pyatspi.STATE_CHECKED),
          f"\"{name}\" to be chosen")
    return gesprochen()[m:]


def aussenrahmen(titel):
    """The outer frame (x, y, width, height) of the window with that title, as openbox frames it."""
    fenster = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(titel)}$"],
                             env=umgebung, capture_output=True, text=True).stdout.split()
    if len(fenster) != 1:
        return None
    info = subprocess.run(["xwininfo", "-id", fenster[0]], env=umgebung, capture_output=True,
                          text=True).stdout
    werte = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)",
                                               info)}
    rand = subprocess.run(["xprop", "-id", fenster[0], "_NET_FRAME_EXTENTS"], env=umgebung,
                          capture_output=True, text=True).stdout
    ausdehnung = [int(z) for z in re.findall(r"\d+", rand.split("=", 1)[-1])] if "=" in rand else []
    if len(werte) != 4 or len(ausdehnung) != 4:
        return None
    links, rechts, oben, unten = ausdehnung
    return (werte["Absolute upper-left X"] - links, werte["Absolute upper-left Y"] - oben,
            werte["Width"] + links + rechts, werte["Height"] + oben + unten)


def mitte(rahmen):
    return (rahmen[0] + rahmen[2] / 2, rahmen[1] + rahmen[3] / 2)


def prozente(zeilen):
    return [int(p) for z in zeilen for p in re.findall(r"(\d+) percent", z)]


def nach_dem_lauf(was, seit, erwartet):
    """After a run: waits until Orca has followed the focus back to "Berechnen", then for what the
    run should have made it say. Orca speaks a notification right after the focus it follows, so
    the second wait is short; it gives up with a failed check, and the session goes on."""
    warte(lambda: hat_fokus(pyatspi.ROLE_PUSH_BUTTON, "Berechnen"),
          f"the focus back on \"Berechnen\" after the {was}")
    hoere(r"Berechnen", seit, f"Orca to follow the focus back to \"Berechnen\" after the {was}")
    try:
        hoere(re.escape(erwartet), seit, f"{erwartet!r}", NACHFRIST)
    except Aufgegeben:
        pass
    neu = gesprochen()[seit:]
    pruefe(f"{was}: Orca speaks {erwartet!r}", any(erwartet in z for z in neu), neu)
    pruefe(f"{was}: Orca speaks \"Ergebnis: {erwartet}\" by itself once",
           len(orcasitzung.meldungen(neu, f"Ergebnis: {erwartet}")) == 1, neu)
    pruefe(f"{was}: the focus stays on \"Berechnen\"",
           hat_fokus(pyatspi.ROLE_PUSH_BUTTON, "Berechnen"))
    return neu


def liste(von, bis):
    """The slow run's list for von to bis and the digit 1, newest first."""
    return [f"Zahl: {n} Zi.: {str(n).count('1')}" for n in range(bis, von - 1, -1)
            if "1" in str(n)]


def flache_ansicht(was, von, bis):
    """Orca's flat review of the window after a slow run over von to bis: from the top line
    (Insert+KP_7 in the desktop layout) line by line (KP_9) down to the buttons. Checks that each
    line holds one entry of the list at most and that the entries come one line each, newest
    first, as the label shows them."""
    m = marke()
    subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Home", "keyup", "Insert"],
                   env=umgebung, check=True)
    hoere(orcasitzung.GESAGT, m, f"Orca to read the window's top line after the {was}")
    for _ in range(40):
        if any("Hilfe" in z for z in gesprochen()[m:]):
            break
        n = marke()
        tasten("KP_Page_Up")
        hoere(orcasitzung.GESAGT, n, f"Orca to read the next line after the {was}")
    zeilen = gesprochen()[m:]
    pruefe(f"{was}: flat review reaches the buttons", any("Hilfe" in z for z in zeilen), zeilen)
    eintrag = re.compile(r"Zahl: \d+ Zi\.: \d+")
    mehrere = [z for z in zeilen if len(eintrag.findall(z)) > 1]
    pruefe(f"{was}: flat review reads no more than one entry a line", not mehrere, mehrere)
    eintraege = [e for z in zeilen for e in eintrag.findall(z)]
    # The label shows about 14 entries; a line of the list must never be missing in between.
    pruefe(f"{was}: flat review reads the newest entries line by line",
           len(eintraege) >= 5 and eintraege == liste(von, bis)[:len(eintraege)], eintraege)


kardolin = None
try:
    sitzung.openbox_und_orca_starten()
    print(f"Orca: {gesprochen()[0]}", flush=True)

    # --- Start: the window and the first field.
    m = marke()
    # A PATH of its own without any system information tool (hardinfo, kinfocenter, lshw-gtk), so
    # that "Systeminfo..." answers with its message on every machine; the program needs no other.
    leerer_pfad = os.path.join(wurzel, "pfad")
    os.makedirs(leerer_pfad)
    kardolin = starten([programm], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       PATH=leerer_pfad)
    try:
        hoere(r"Niedrigste Zahl", m, "the window and its first field")
    except Aufgegeben:
        if kardolin.poll() is not None:
            with open(os.path.join(wurzel, os.path.basename(programm) + ".err")) as fehler:
                if "could not connect to display" in fehler.read():
                    print(f"the program could not connect to display {umgebung['DISPLAY']}")
                    sys.exit(75)
        raise
    pruefe("the start names the window", any(TITEL in z for z in gesprochen()[m:]),
           gesprochen()[m:])

    # --- Once round the window by Tab: each control is named, a field's value comes once, after
    # its name ("Höchste Zahl: text." "100 selected.").
    warte(lambda: feldtext("Niedrigste Zahl") == "0", "the first field")
    for name, wert in [("Höchste Zahl", "100"), ("Gesuchte Ziffer", "1"), ("langsam", None),
                       ("Berechnen", None), ("Hilfe", None), ("Niedrigste Zahl", "0")]:
        m = marke()
        tasten("Tab")
        if wert is None:
            hoere(re.escape(name), m, f"Orca to follow Tab to \"{name}\"")
            continue
        hoere(re.escape(f"{wert} selected"), m, f"Orca to read \"{name}\" after Tab")
        neu = gesprochen()[m:]
        werte = [k for k, z in enumerate(neu) if re.fullmatch(rf"sagt: {wert}( selected)?\.?", z)]
        namen = [k for k, z in enumerate(neu) if f"{name}: text" in z]
        pruefe(f"Tab to \"{name}\": its name, then {wert!r} once",
               len(werte) == 1 and len(namen) == 1 and namen[0] < werte[0], neu)

    # --- A slow run, 0 to 100, digit 1: Enter in the first field.
    m = marke()
    tasten("Return")
    nach_dem_lauf("slow run", m, "21 Ziffern")

    # --- The copy menu by the menu key: its entries, one after the other, and nothing of the
    # window beneath until it closes; Escape goes back to "Berechnen".
    m = marke()
    tasten("Menu")
    hoere(r"Ergebnis kopieren", m, "the copy menu's first entry")
    tasten("Down")
    hoere(r"Gezählte Ziffern kopieren", m, "the copy menu's second entry")
    neu = gesprochen()[m:]
    pruefe("the copy menu speaks its entries and not the window beneath",
           not any(TITEL in z for z in neu), neu)
    m = marke()
    tasten("Escape")
    warte(lambda: hat_fokus(pyatspi.ROLE_PUSH_BUTTON, "Berechnen"), "the focus back on \"Berechnen\"")
    hoere(r"Berechnen (push )?button", m, "Orca back on \"Berechnen\" after the menu")

    flache_ansicht("slow run", 0, 100)

    # --- A fast run; on the way to the option Orca names the options' group.
    neu = waehlen("schnell")
    # "Berechnung:" with its colon: the options' tooltips speak of "Berechnung" too.
    pruefe("an option is announced with \"Berechnung:\"", any("Berechnung:" in z for z in neu),
           neu)
    m = marke()
    tasten("Return")
    nach_dem_lauf("fast run", m, "21 Ziffern")

    # --- A very fast run.
    waehlen("sehr schnell")
    m = marke()
    tasten("Return")
    nach_dem_lauf("very fast run", m, "21 Ziffern")

    # --- 500 to 999: the bar must never be read above 100 percent. On the way, a field is read
    # whole: "100", not "10".
    m = marke()
    gehe_zu(pyatspi.ROLE_TEXT, "Höchste Zahl", "shift+Tab")
    # Orca names the field, then reads its text with the selection.
    def nach_dem_namen():
        neu = gesprochen()[m:]
        stellen = [k for k, z in enumerate(neu) if "Höchste Zahl: text" in z]
        return neu[stellen[-1] + 1] if stellen and stellen[-1] + 1 < len(neu) else None
    gelesen = warte(nach_dem_namen, "Orca to read the field \"Höchste Zahl\"")
    pruefe("the field \"Höchste Zahl\" is read whole: \"100 selected\"",
           gelesen.startswith("sagt: 100 selected"), gelesen)
    bereich_setzen("500", "999")
    m = marke()
    tasten("Return")
    nach_dem_lauf("very fast run over 500 to 999", m, "100 Ziffern")
    hoch = [p for p in prozente(gesprochen()) if p > 100]
    pruefe("no percentage above 100 is spoken", not hoch, [f"{p} percent" for p in hoch])

    # --- A bad range: 500 to 100.
    gehe_zu(pyatspi.ROLE_TEXT, "Höchste Zahl", "shift+Tab")
    feld_setzen("Höchste Zahl", "100")
    m = marke()
    tasten("Return")
    neu = hoere(re.escape("Höchste Zahl' muss"), m, "the range message")
    pruefe("the range message box is read", any(BEREICHSMELDUNG in z for z in neu), neu)
    # The box moves to its place once openbox has framed it.
    def mitten():
        box, haupt = aussenrahmen("Kardolin"), aussenrahmen(TITEL)
        if box and haupt and all(abs(a - b) <= 1 for a, b in zip(mitte(box), mitte(haupt))):
            return box, haupt
        return None
    try:
        warte(mitten, "the message box's frame to be centred on the window's", 20)
    except Aufgegeben:
        pass
    box, haupt = aussenrahmen("Kardolin"), aussenrahmen(TITEL)
    pruefe("the message box's outer frame is centred on the window's",
           box and haupt and all(abs(a - b) <= 1 for a, b in zip(mitte(box), mitte(haupt))),
           f"box {box}, window {haupt}")
    m = marke()
    tasten("Return")
    # No run was started: the focus goes back to the field it came from.
    warte(lambda: hat_fokus(pyatspi.ROLE_TEXT, "Höchste Zahl"),
          "the focus back on \"Höchste Zahl\" after the message")
    hoere(r"Höchste Zahl", m, "Orca to follow the focus back after the message")
    try:
        hoere(r"Abgebrochen", m, "the result after the message", NACHFRIST)
    except Aufgegeben:
        pass
    # Both are heard whole, the field first: Orca stops speaking when the box goes ("halt"), and
    # what it says after that it says to the end.
    neu = gesprochen()[m:]
    feld = next((k for k, z in enumerate(neu) if "Höchste Zahl: text" in z), None)
    ansage = orcasitzung.meldung(neu, "Ergebnis: Abgebrochen ...")
    pruefe("after the message Orca speaks the field, then \"Abgebrochen ...\", neither cut off",
           feld is not None and ansage is not None and feld < ansage
           and not any(z.startswith("halt:") for z in neu[feld:]), neu)

    # --- A slow run over 0 to 99999, cancelled with Tab and Space as soon as the bar moves.
    bereich_setzen("0", "99999")
    waehlen("langsam", "Tab")
    balken = knoten(pyatspi.ROLE_PROGRESS_BAR, "Verlauf")
    m = marke()
    tasten("Return")
    warte(lambda: balken.queryValue().currentValue > balken.queryValue().minimumValue,
          "the bar to move")
    tasten("Tab", "space")
    nach_dem_lauf("cancelled slow run", m, "Abgebrochen ...")

    # --- Slow runs over 0 to 99999 and 500 to 999, with lists far longer than the label shows.
    m = marke()
    tasten("Return")
    nach_dem_lauf("slow run over 0 to 99999", m, "50000 Ziffern")
    flache_ansicht("slow run over 0 to 99999", 0, 99999)
    bereich_setzen("500", "999")
    m = marke()
    tasten("Return")
    nach_dem_lauf("slow run over 500 to 999", m, "100 Ziffern")
    flache_ansicht("slow run over 500 to 999", 500, 999)

    # --- The About dialog and "Systeminfo...".
    gehe_zu(pyatspi.ROLE_PUSH_BUTTON, "Hilfe", "Tab")
    m = marke()
    tasten("Return")
    neu = hoere(r"^sagt: OK (push )?button", m, "the About dialog and its focused \"OK\"")
    # Every line the dialog shows, read before "OK" without a key.
    dialog = knoten(pyatspi.ROLE_DIALOG, "Info zu Kardolin")
    zeilen = [dialog.getChildAtIndex(k) for k in range(dialog.childCount)] if dialog else []
    zeilen = [z.name for z in zeilen
              if z.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_LINK) and z.name]
    ok = next(k for k, z in enumerate(neu) if re.match(r"^sagt: OK (push )?button", z))
    vorher = " ".join(neu[:ok])
    fehlt = [z for z in zeilen if z not in vorher]
    pruefe("the About dialog is read whole as it opens, then \"OK\"",
           "Info zu Kardolin" in vorher and len(zeilen) >= 8 and not fehlt,
           {"missing": fehlt, "heard": neu})
    gehe_zu(pyatspi.ROLE_PUSH_BUTTON, "Systeminfo...", "Tab")
    m = marke()
    tasten("space")
    neu = hoere(r"Systeminformationen", m, "what \"Systeminfo...\" answers")
    pruefe("\"Systeminfo...\" is answered aloud",
           any("Systeminformationen sind momentan nicht verfügbar" in z for z in neu), neu)
    m = marke()
    tasten("Return")
    warte(lambda: hat_fokus(pyatspi.ROLE_PUSH_BUTTON, "Systeminfo..."),
          "the focus back on \"Systeminfo...\"")
    hoere(r"Systeminfo", m, "the About dialog again")
    m = marke()
    tasten("Escape")
    warte(lambda: hat_fokus(pyatspi.ROLE_PUSH_BUTTON, "Hilfe"), "the focus back on \"Hilfe\"")
    hoere(r"Hilfe", m, "the main window again")
except Aufgegeben as grund:
    pruefe(str(grund), False, gesprochen()[-5:])
finally:
    sitzung.transkript_zeigen()
    sitzung.aufraeumen()

sitzung.beenden()
