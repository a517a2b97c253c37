"""Listens to everything Kardolin's benchmark announces, as a screen reader does, while it runs.

Started by mit-leser.sh inside a private D-Bus session on a virtual display. Registers for every
object, window and focus event, reads each event's source as a reader would before speaking it,
starts the benchmark with the accessibility bridge on, and when it ends prints what was heard.
With --nur-bruecke it registers for nothing: the bridge is on and nobody listens, which tells what
the program's own accessibility costs apart from what a listening reader costs it.
Exits with the benchmark's own code.
Usage: zuhoerer.py [--nur-bruecke] <benchmark>
"""
import collections
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

gehoert = collections.Counter()


def hoeren(ereignis):
    gehoert[ereignis.type.major or str(ereignis.type)] += 1
    try:
        # What a reader fetches to speak: the name and the role of what changed.
        if ereignis.source is not None:
            ereignis.source.name
            ereignis.source.getRole()
    except GLib.GError:
        # The benchmark's start-up windows end right after their first paint; their events can
        # arrive after them.
        gehoert["from a program already ended"] += 1


nur_bruecke = sys.argv[1:2] == ["--nur-bruecke"]
if nur_bruecke:
    # Qt's bridge switches itself on only once the AT-SPI bus is there; asking the registry for the
    # desktop starts it, as a reader's start does.
    pyatspi.Registry.getDesktop(0)
else:
    pyatspi.Registry.registerEventListener(hoeren, "object:", "window:", "focus:")

umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
umgebung.pop("QT_STYLE_OVERRIDE", None)
bench = subprocess.Popen(sys.argv[2:] if nur_bruecke else sys.argv[1:], env=umgebung)
schleife = GLib.MainLoop()


# Far longer than a run of the benchmark takes, so that only a hang reaches it.
frist = time.monotonic() + 900


def nachsehen():
    if bench.poll() is None and time.monotonic() < frist:
        return True
    schleife.quit()
    return False


GLib.timeout_add(50, nachsehen)
schleife.run()
# Events still on their way when the benchmark ended.
kontext = GLib.MainContext.default()
while kontext.pending():
    kontext.iteration(False)

if bench.poll() is None:
    bench.kill()
    print("THE BENCHMARK HUNG: ended after 900 s")
    sys.exit(4)

if nur_bruecke:
    print("\nscreen reader client: registered for nothing, as asked")
    sys.exit(bench.returncode)

summe = sum(gehoert.values())
arten = ", ".join(f"{art} {anzahl}" for art, anzahl in sorted(gehoert.items()))
print(f"\nscreen reader client: {summe} events heard and their sources read ({arten})")
if summe == 0:
    print("NO EVENTS HEARD: the accessibility bridge was not active")
    sys.exit(3)
sys.exit(bench.returncode)
