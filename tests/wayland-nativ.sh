#!/usr/bin/env bash
# The program with only Wayland (WAYLAND_DISPLAY set, no DISPLAY), on Weston with Qt's Wayland
# plugin: Weston's maximise and full-screen keys on the main window, the About dialog and the
# message box, a click on the maximise button of the title bar Qt draws, and Weston's kiosk shell,
# which puts every window into full screen. After each the program must run on with its window
# shown, at its own size or filling what Weston gave it, without a protocol error and without
# answering Weston's full screen with a request of its own.
# Weston runs on its X11 backend on a virtual display of the test's own, which gives it the keys
# and clicks; the program sees no X server. What the program asks and is told comes from
# WAYLAND_DEBUG; where the title bar's buttons are, from a screenshot of the display.
# Usage: wayland-nativ.sh <the program Kardolin>
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/../scripts/virtuelle-anzeige.sh"
source "$(dirname "$0")/pruefung.sh"
source "$(dirname "$0")/wayland-umgebung.sh"
anzeige_pid= weston_pid= programm_pid=
# beenden: ends the program and Weston, where they run (a wait without a number would wait for the
# display too).
beenden() {
  local pid
  for pid in $programm_pid $weston_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  programm_pid= weston_pid=
}
trap 'beenden; kill $anzeige_pid 2>/dev/null || true; wait 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"' EXIT
virtuelle_anzeige_starten 1280x800x24

# Weston's output: 1024 x 700 at the display's top left, a plain background and no panel, so that
# a window shows against nothing else, and no animations.
cat >"$XDG_RUNTIME_DIR/weston.ini" <<EOF
[shell]
background-color=0xff3060a0
panel-position=none
locking=false
startup-animation=none
animation=none
close-animation=none
focus-animation=none
EOF
meldungen=$XDG_RUNTIME_DIR/programm.log
bild=$XDG_RUNTIME_DIR/bild.png
leer=$XDG_RUNTIME_DIR/leer.png

# weston_starten <shell>: Weston on the display, ready once its socket is there and the shell has
# drawn the background (Weston's own is black) and the screen holds still; that empty screen is
# kept in leer.
weston_starten() {
  local log=$XDG_RUNTIME_DIR/weston-$1.log
  weston --backend=x11-backend.so --shell="$1" --width=1024 --height=700 --socket=kardolin-nativ \
    --idle-time=0 --config="$XDG_RUNTIME_DIR/weston.ini" --log="$log" &
  weston_pid=$!
  warte test -S "$XDG_RUNTIME_DIR/kardolin-nativ" || return 1
  weston_fenster=$(sed -n 's/.*x11 output .*window id \([0-9]*\).*/\1/p' "$log" | head -n 1)
  # The pointer in Weston's bottom right corner, where Weston draws it from now on; the keys to
  # Weston.
  xdotool mousemove 1015 690
  xdotool windowfocus "$weston_fenster"
  warte eval 'ruhiges_bild "$leer" -- -window root && ecken=$(convert "$leer" \
    -format "%[hex:p{10,10}] %[hex:p{1000,680}]" info:) && [ "${ecken% *}" = "${ecken#* }" ] &&
    [ "${ecken% *}" != 000000 ]'
}

# starte: the program with only Wayland, its protocol in the log. libwayland 1.23 (Debian 13)
# writes an object as xdg_toplevel#31 where 1.21 wrote xdg_toplevel@31; the log takes the older form.
starte() {
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=kardolin-nativ XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=1 "$programm" > >(sed -u 's/\([A-Za-z0-9_]\)#\([0-9]\)/\1@\2/g' >"$meldungen") 2>&1 &
  programm_pid=$!
  ort=
}
laeuft() { kill -0 "$programm_pid" 2>/dev/null; }
kein_protokollfehler() { ! grep -q "Protocol error" "$meldungen"; }

# ids <title>: the xdg_toplevel, xdg_surface and wl_surface numbers of the window with that title
# made last, empty while there is none.
ids() {
  awk -v titel="$1" '
    function nr(muster) { match($0, muster "@[0-9]+"); return substr($0, RSTART + length(muster) + 1, RLENGTH - length(muster) - 1) }
    /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { flaeche[nr("xdg_surface")] = nr("wl_surface") }
    /-> xdg_surface@[0-9]+\.get_toplevel\(/ { zu[nr("xdg_toplevel")] = nr("xdg_surface") }
    /-> xdg_toplevel@[0-9]+\.set_title\(/ && index($0, "set_title(\"" titel "\")") { t = nr("xdg_toplevel") }
    END { if (t != "") print t, zu[t], flaeche[zu[t]] }' "$meldungen"
}

# stand <toplevel> <xdg_surface> <wl_surface>:
# "<configures> <width> <height> <geometry> <shown> <states>": how many configures the window was
# sent, the size of the last one (0 0: its own choice), the window geometry it asked for last
# (width x height), whether it has acknowledged the last configure and then committed its surface
# (1, else 0), and the bytes of the last configure's states (0: none, not even active).
stand() {
  awk -v t="xdg_toplevel@$1." -v s="xdg_surface@$2." -v w="wl_surface@$3." '
    index($0, t "configure(") { n++; split(substr($0, index($0, "configure(") + 10), a, /[(), ]+/); b = a[1]; h = a[2]; schritt = 1
      match($0, /array\[[0-9]+\]/); z = substr($0, RSTART + 6, RLENGTH - 7) }
    index($0, "-> " s "ack_configure(") && schritt == 1 { schritt = 2 }
    index($0, "-> " w "commit()") && schritt == 2 { schritt = 3 }
    index($0, "-> " s "set_window_geometry(") { split(substr($0, index($0, "geometry(") + 9), g, /[(), ]+/); geo = g[3] "x" g[4] }
    END { print n + 0, b + 0, h + 0, (geo == "" ? "-" : geo), (schritt == 3), z + 0 }' "$meldungen"
}

# zeige <title>: waits until that window is shown and sets t, s, w (its numbers) and eigene, the
# geometry it takes on its own. Fails when the program ended first.
zeige() {
  local titel=$1 z=()
  warte eval 'read -r t s w < <(ids "$titel") && [ -n "$w" ] && read -ra z < <(stand "$t" "$s" "$w") &&
    [ "${z[4]}" = 1 ] || ! laeuft' || return 1
  laeuft || return 1
  eigene=${z[3]}
}

# angenommen/nach_wunsch <configures before> gross|normal: Weston's answer to a key or click has
# arrived and been taken: a configure after those counted, with a size (gross: a state Weston
# sizes) or without one (normal: the window's own choice), acknowledged and committed, and the
# window's geometry the size given or its own. nach_wunsch waits for it and ends at once when the
# program ended.
angenommen() {
  local z=()
  read -ra z < <(stand "$t" "$s" "$w")
  [ "${z[0]}" -gt "$1" ] && [ "${z[4]}" = 1 ] &&
    if [ "$2" = gross ]; then [ "${z[1]}" -gt 0 ]; else [ "${z[1]}" = 0 ]; fi &&
    { [ "${z[3]}" = "${z[1]}x${z[2]}" ] || [ "${z[3]}" = "$eigene" ]; }
}
nach_wunsch() {
  local vorher=$1 art=$2
  warte eval 'angenommen "$vorher" "$art" || ! laeuft' || true
  laeuft && angenommen "$vorher" "$art"
}
# aktiv: the window t has the keyboard: Weston's last configure gave it a state (activated).
aktiv() { [ "$(stand "$t" "$s" "$w" | cut -d' ' -f6)" -gt 0 ]; }
konfigurationen() { stand "$t" "$s" "$w" | cut -d' ' -f1; }
gegeben() { stand "$t" "$s" "$w" | awk '{ print $2 "x" $3 }'; }
geometrie() { stand "$t" "$s" "$w" | cut -d' ' -f4; }

# Its own geometry or, in a state Weston sized, that size: filling the area with the content at its
# place.
passt() {
  local g
  g=$(geometrie)
  laeuft && { [ "$g" = "$eigene" ] || [ "$g" = "$(gegeben)" ]; }
}

# nach <what> <command…>: runs the command (a key or a click for Weston) and checks the window
# after Weston's answer. With "--zurueck" first, the window must be at its own size after it.
nach() {
  local zurueck=
  if [ "$1" = --zurueck ]; then zurueck=1; shift; fi
  local was=$1 vorher
  shift
  vorher=$(konfigurationen)
  "$@"
  check "$name after $was: Weston's answer is taken" nach_wunsch "$vorher" \
    "$([ -n "$zurueck" ] && echo normal || echo gross)"
  check "$name after $was: still running" laeuft
  check "$name after $was: no protocol error" kein_protokollfehler
  if [ -n "$zurueck" ]; then
    check "$name after $was: at its own size $eigene" eval 'laeuft && [ "$(geometrie)" = "$eigene" ]'
  else
    check "$name after $was: shown at its size or at the size given ($(geometrie), given $(gegeben))" passt
  fi
}
taste() { xdotool key "$1"; }
klick() { xdotool mousemove "$1" "$2" click 1; }
# zustandswuensche: how often the program asked for a full-screen or maximised state or to leave one.
zustandswuensche() { grep -cE -- "-> xdg_toplevel@$t\.(un)?set_(fullscreen|maximized)\(" "$meldungen" || true; }

# barriere: a Tab to the program and the repaint it brings: what the program had still to do
# before (a state request it had queued) is done by then.
barriere() {
  local vorher
  vorher=$(grep -c -- "-> wl_surface@$w\.commit()" "$meldungen" || true)
  taste Tab
  warte eval '[ "$(grep -c -- "-> wl_surface@$w\.commit()" "$meldungen" || true)" -gt "$vorher" ] ||
    ! laeuft'
}

# hauptfenster: the program running with its main window shown (started anew when a step before
# ended it), its numbers in t, s, w and haupt, and its place on the screen in x, y, breite: where
# the screen differs from the empty one, at the window's size, found once for each start (Weston
# puts it back there after each state). Fails when there is none of these.
hauptfenster() {
  name="main window"
  if ! laeuft; then
    [ -z "$programm_pid" ] || echo "(the program is started anew)"
    wait "$programm_pid" 2>/dev/null || true
    starte
  fi
  if ! zeige "Häufigkeit von Ziffern berechen"; then
    check "the main window is shown" false
    return 1
  fi
  haupt=("$t" "$s" "$w" "$eigene")
  # Weston's keys go to the window that has the keyboard; after a dialog that is not at once the
  # main window.
  warte aktiv || true
  [ -n "$ort" ] || { xdotool mousemove 1015 690 && ort_finden; }
}
# ort_finden: the place of window t on the screen in x, y, breite: where the screen differs from
# the empty one, at the window's geometry, once Weston shows it. Fails when it is not found there.
anders_als_leer() {
  import -window root "$bild"
  ort=$(convert "$leer" "$bild" -compose difference -composite -threshold 0 -bordercolor black \
    -border 1 -format "%@" info: 2>/dev/null || true)
}
ort_finden() {
  local g
  g=$(geometrie)
  warte eval 'anders_als_leer && [ "${ort%%+*}" = "$g" ]' || true
  if [ "${ort%%+*}" != "$g" ]; then
    check "the $name is found on the screen at $g ($ort)" false
    ort=
    return 1
  fi
  IFS=x+ read -r breite _ x y <<<"$ort"
  x=$((x - 1)) y=$((y - 1))
}
zurueck_zum_hauptfenster() { t=${haupt[0]} s=${haupt[1]} w=${haupt[2]} eigene=${haupt[3]}; }
# geschlossen: the window t has been closed, or the program has ended.
geschlossen() { warte eval '! laeuft || grep -q -- "-> xdg_toplevel@$t\.destroy()" "$meldungen"'; }

# dialog_maximieren <name> <title> <closing key>: the dialog just opened, maximised by Weston's key
# and back, then closed.
dialog_maximieren() {
  name=$1
  if zeige "$2"; then
    check "the $name is shown ($eigene)" true
    nach "Super+Shift+M" taste super+shift+m
    laeuft && nach --zurueck "Super+Shift+M again" taste super+shift+m
    laeuft && taste "$3"
    geschlossen || true
  else
    check "the $name is shown" false
  fi
}

echo "== Weston's desktop shell"
check "Weston runs on the virtual display" weston_starten desktop-shell.so
starte
if hauptfenster; then
  check "the program took Qt's Wayland plugin" grep -q -- "-> xdg_wm_base@" "$meldungen"
  check "the main window is shown ($eigene at $x,$y)" true
  nach "Super+Shift+M" taste super+shift+m
  laeuft && nach --zurueck "Super+Shift+M again" taste super+shift+m
fi

if hauptfenster; then
  # Qt's title bar is 30 pixels high; its maximise button is the second from the right, 18
  # pixels wide, its centre 40 pixels from the right edge.
  nach "a click on the title bar's maximise button" klick $((x + breite - 40)) $((y + 15))
  if laeuft && [ "$(geometrie)" != "$eigene" ]; then
    # Maximised at the output's top left: the button is where the wide title bar has it.
    IFS=x read -r breite _ <<<"$(geometrie)"
    nach --zurueck "a click on that button again" klick $((breite - 40)) 15
  fi
fi

if hauptfenster; then
  # A click on "Hilfe" (at 224,280 in the client area, 105 x 33), below the title bar and inside
  # the 3 pixel frame.
  klick $((x + 3 + 276)) $((y + 30 + 296))
  dialog_maximieren "About dialog" "Info zu Kardolin" Escape
fi

if hauptfenster; then
  # The range message: the lowest number above the highest, typed into "Niedrigste Zahl" (at
  # 140,38 in the client area).
  klick $((x + 3 + 140)) $((y + 30 + 38))
  taste ctrl+a
  xdotool type 500
  taste Return
  dialog_maximieren "message box" "Kardolin" Return
fi

if hauptfenster; then
  wuensche=$(zustandswuensche)
  nach "Super+Shift+F" taste super+shift+f
  barriere || true
  check "$name after Super+Shift+F: no state asked for by itself ($(($(zustandswuensche) - wuensche)))" \
    eval '[ "$(zustandswuensche)" = "$wuensche" ]'
fi
check "the program still runs" laeuft
beenden

echo "== Weston's kiosk shell"
check "Weston runs with its kiosk shell" weston_starten kiosk-shell.so
starte
name="main window"
if zeige "Häufigkeit von Ziffern berechen"; then
  haupt=("$t" "$s" "$w" "$eigene")
  check "the main window is shown in full screen ($(geometrie), given $(gegeben))" passt
  # In full screen Qt draws no title bar: "Hilfe" is where the client area has it, filling the
  # screen or, at its own size, where the kiosk shell put it.
  if ort_finden; then
    klick $((x + 276)) $((y + 296))
    name="About dialog"
    zeige "Info zu Kardolin" && check "the About dialog is shown ($eigene)" true ||
      check "the About dialog is shown" false
    zurueck_zum_hauptfenster
    name="main window"
  fi
else
  check "the main window is shown" false
fi
check "no protocol error" kein_protokollfehler
# The kiosk shell gives the full screen back at once when a window leaves it: a window that
# leaves it by itself is never seen.
check "the main window asked for no state by itself ($(zustandswuensche))" \
  eval '[ "$(zustandswuensche)" = 0 ]'
check "the program still runs" laeuft
beenden

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
