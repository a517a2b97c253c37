"""Holds a process to a small share of the processor, as on a slow, busy machine.

Stops the process (SIGSTOP) and lets it go on (SIGCONT) in turns: LAUF milliseconds running in
every TAKT milliseconds, 4 in 100 unless told otherwise. Ends when the process ends, or on SIGTERM
or SIGINT, and always leaves the process running.
Usage: drossel.py <pid> [ms running] [ms period]
"""
import os
import signal
import sys
import time


def drosseln(pid, lauf_ms=4, takt_ms=100):
    weiter = [True]

    def aufhoeren(*_):
        weiter[0] = False

    signal.signal(signal.SIGTERM, aufhoeren)
    signal.signal(signal.SIGINT, aufhoeren)
    try:
        naechster = time.monotonic()
        while weiter[0]:
            os.kill(pid, signal.SIGCONT)
            time.sleep(lauf_ms / 1000)
            os.kill(pid, signal.SIGSTOP)
            # Counted from the period's start, so that a late wake-up does not stretch the pause.
            naechster += takt_ms / 1000
            time.sleep(max(0.0, naechster - time.monotonic()))
    except ProcessLookupError:
        return
    finally:
        try:
            os.kill(pid, signal.SIGCONT)
        except ProcessLookupError:
            pass


if __name__ == "__main__":
    argumente = [int(a) for a in sys.argv[1:]]
    if not argumente:
        sys.exit(__doc__)
    drosseln(*argumente)
