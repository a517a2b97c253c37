#!/usr/bin/env bash
# The program in a Wayland session, on Weston with XWayland: it takes X11 where both are offered,
# because a compositor's maximise request spreads a fixed-size window of Qt's Wayland plugin over
# the screen; there the compositor's maximise and full-screen requests leave it running at its
# size. A platform the user names still wins. With only Wayland: tests/wayland-nativ.sh.
# Usage: wayland.sh <the program Kardolin>
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/pruefung.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/wayland-umgebung.sh"
# XWayland's socket goes where X servers keep theirs; the folder may not be there on a machine
# that never ran one.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
weston_log=$XDG_RUNTIME_DIR/weston.log
meldungen=$XDG_RUNTIME_DIR/programm.log
weston_pid= programm_pid= spion_pid=
trap 'kill $programm_pid $spion_pid $weston_pid 2>/dev/null || true; wait 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"' EXIT

weston --backend=headless-backend.so --xwayland --socket=kardolin-test --width=1280 --height=800 \
  --idle-time=0 --log="$weston_log" &
weston_pid=$!
check "Weston starts XWayland" warte grep -q "xserver listening on display" "$weston_log"
export WAYLAND_DISPLAY=kardolin-test XDG_SESSION_TYPE=wayland
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_log" | head -n 1)
export DISPLAY
unset QT_QPA_PLATFORM

# starte <env settings…>: the program with Qt's plugin log, in the background.
starte() {
  env "$@" QT_DEBUG_PLUGINS=1 "$programm" >"$meldungen" 2>&1 &
  programm_pid=$!
}
geladen() { grep -q "platforms/$1\" loaded library" "$meldungen"; }
fenster() { xdotool search --name "Häufigkeit von Ziffern berechen" 2>/dev/null | head -n 1; }
fenster_da() { test -n "$(fenster)"; }
# Its client area at the size the program gives it.
feste_groesse() { [ "$(xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: //p')" = 337x322 ]; }
laeuft() { kill -0 "$programm_pid" 2>/dev/null; }
beenden() {
  kill "$programm_pid" 2>/dev/null || true
  wait "$programm_pid" 2>/dev/null || true
}

echo "== a Wayland session that offers X11 as well"
starte
check "X11 is taken" warte geladen libqxcb.so
check "not Wayland" eval '! geladen libqwayland-generic.so'
check "the window is on XWayland" warte fenster_da
w=$(fenster)
check "at its size" feste_groesse "$w"
# What Weston does with the window's state, one line per change.
zustaende=$XDG_RUNTIME_DIR/zustaende.log
stdbuf -oL xprop -spy -id "$w" _NET_WM_STATE >"$zustaende" &
spion_pid=$!
warte test -s "$zustaende"
# genommen/zurueck <line> <atom>: the state took the atom after that line of the log and was then cleared.
genommen() { tail -n +"$(($1 + 1))" "$zustaende" | grep -q "$2"; }
zurueck() { tail -n +"$(($1 + 1))" "$zustaende" | sed -n "/$2/,\$p" | grep -qx '_NET_WM_STATE(ATOM) = '; }
for zustand in maximized_vert,maximized_horz fullscreen; do
  atom=_NET_WM_STATE_$(echo "${zustand%%,*}" | tr a-z A-Z)
  zeilen=$(wc -l <"$zustaende")
  wmctrl -i -r "$w" -b add,$zustand
  check "Weston takes $zustand" warte genommen "$zeilen" "$atom"
  check "the program gives it back" warte zurueck "$zeilen" "$atom"
  check "after $zustand still running" laeuft
  check "after $zustand at its size" warte feste_groesse "$w"
done
kill $spion_pid
beenden

echo "== a platform the user names"
starte QT_QPA_PLATFORM=wayland
check "Wayland is taken" warte geladen libqwayland-generic.so
check "not X11" eval '! geladen libqxcb.so'
check "it runs" laeuft
beenden

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
