"""What the screen-reader tests (leser.py, ../orca/gehoert.py) share of the accessibility tree."""

import time

import pyatspi


def warte(bedingung, sekunden=20, pause=0.1):
    """bedingung()'s first true answer within sekunden; None when it gives none."""
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(pause)
    return None


def anwendung_suchen():
    """Kardolin's application node on the desktop, once it has a window; else None."""
    for anwendung in pyatspi.Registry.getDesktop(0):
        if anwendung is not None and anwendung.name == "Kardolin" and len(anwendung) > 0:
            return anwendung
    return None


def alle(knoten):
    """knoten and every node below it, depth first."""
    if knoten is None:
        return
    yield knoten
    for kind in knoten:
        yield from alle(kind)
