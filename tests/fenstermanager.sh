#!/usr/bin/env bash
# The fixed windows under three window managers of different families (openbox, fluxbox, icewm):
# their own full-screen and maximise keys, pressed again and again, and wmctrl's requests leave the
# main window, the About dialog and the range message box at their size and place, with the title
# bar on the screen, and the window manager's state undone.
# The About dialog and the message box ask to be left out of the taskbar; the main window does not.
# Under openbox, lxpanel's taskbar shows one button for the program, with either dialog open too.
# Usage: fenstermanager.sh <the program Kardolin>
set -euo pipefail
programm=$(realpath "$1")
source "$(dirname "$0")/../scripts/virtuelle-anzeige.sh"
source "$(dirname "$0")/pruefung.sh"
anzeige_pid= fenstermanager_pid= programm_pid= programm_meldungen= helfer_pid= leiste_pid=
leiste_ordner=$(mktemp -d)
# fluxbox can hang in ending when its display goes at the same moment, and the wait with it: the
# window manager is ended outright.
aufraeumen() {
  kill $leiste_pid $helfer_pid $programm_pid $anzeige_pid 2>/dev/null || true
  kill -KILL $fenstermanager_pid 2>/dev/null || true
  wait $leiste_pid $helfer_pid $programm_pid $fenstermanager_pid $anzeige_pid 2>/dev/null || true
  rm -f "$programm_meldungen"
  leiste_pid=
}
trap 'aufraeumen; rm -rf "$leiste_ordner"' EXIT

zustand() { xprop -id "$1" _NET_WM_STATE | sed -n 's/.*= //p'; }
# ort <id>: the client area's place and size.
ort() { echo "$(position "$1") $(groesse "$1")"; }
# A window of another program, whose state the window manager changes on request: once that change
# shows, every key and request sent before it has been dealt with, as a window manager takes them
# in order.
schranke() {
  local vorher
  vorher=$(zustand "$helfer")
  wmctrl -i -r "$helfer" -b toggle,above
  warte eval '[ "$(zustand "$helfer")" != "$vorher" ]'
}
# wie_vorher <id> <place and size>: back where it was, at its size, no maximised or full-screen
# state left.
wie_vorher() {
  [ "$(ort "$1")" = "$2" ] && ! zustand "$1" | grep -qE 'FULLSCREEN|MAXIMIZED'
}
ohne_leiste() { zustand "$1" | grep -q _NET_WM_STATE_SKIP_TASKBAR; }

# lxpanel's taskbar along the bottom of the 1280 x 800 screen, 28 pixels high, with a button 150
# pixels wide for each window it lists, from the left.
leiste_starten() {
  mkdir -p "$leiste_ordner/lxpanel/kardolin/panels"
  cat >"$leiste_ordner/lxpanel/kardolin/panels/panel" <<EOF
Global {
  edge=bottom
  align=left
  widthtype=percent
  width=100
  height=28
  transparent=0
  autohide=0
  iconsize=24
}
Plugin {
  type=taskbar
  expand=1
  Config {
    tooltips=0
    ShowAllDesks=1
    MaxTaskWidth=150
    GroupedTasks=0
  }
}
EOF
  XDG_CONFIG_HOME=$leiste_ordner lxpanel --profile kardolin >/dev/null 2>&1 &
  leiste_pid=$!
}
leiste=$leiste_ordner/leiste.png
# eintraege: how many buttons the taskbar shows: each place of a button, from the left, that holds
# more than the panel's one colour.
eintraege() {
  local n=0
  import -window root -crop 1280x28+0+772 +repage "$leiste"
  while [ $n -lt 8 ] &&
    [ "$(convert "$leiste" -crop 130x20+$((n * 150 + 10))+4 +repage -format %k info:)" -gt 1 ]; do
    n=$((n + 1))
  done
  echo $n
}
# eintraege_nach_umbenennung: eintraege once the taskbar has shown the helper window's new name:
# it takes the window system's news in order, so a window mapped before is in it by then.
helferbild=$leiste_ordner/helfer.png
eintraege_nach_umbenennung() {
  import -window root -crop 130x20+160+776 +repage "$helferbild"
  xdotool set_window --name "schranke $RANDOM" "$helfer"
  warte eval '[ "$(import -window root -crop 130x20+160+776 +repage png:- |
    compare -metric AE "$helferbild" - null: 2>&1 || true)" != 0 ]' || return 1
  eintraege
}
# leiste_pruefen <dialog>: with the dialog open, the taskbar shows the main window and the helper
# window, no more.
leiste_pruefen() {
  local n
  n=$(eintraege_nach_umbenennung) || n="the helper's new name never shown"
  check "$wm: lxpanel shows no button for the $1 (buttons: $n)" test "$n" = 2
}

# pruefe_fenster <window manager> <name> <id> <keys…>: each key, then wmctrl's full screen and
# maximise, with the window focused; after each the window must come back.
pruefe_fenster() {
  local wm=$1 name=$2 id=$3 vorher taste
  shift 3
  vorher=$(ort "$id")
  local rahmen oben
  rahmen=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
  oben=$(echo "$rahmen" | cut -d, -f3 | tr -d ' ')
  check "$wm, $name: the title bar is on the screen ($vorher, frame $rahmen)" \
    test "$(echo "$vorher" | cut -d' ' -f1 | cut -d, -f2)" -ge "${oben:-0}"
  for taste in "$@" wmctrl:fullscreen wmctrl:maximized_vert,maximized_horz; do
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    case $taste in
      wmctrl:*) wmctrl -i -r "$id" -b add,"${taste#wmctrl:}" ;;
      *) xdotool key "$taste" ;;
    esac
    schranke
    check "$wm, $name after $taste: at its size and place, no state" warte wie_vorher "$id" "$vorher"
  done
}

unter() {
  local wm=$1 haupt info box
  shift
  echo "== $wm"
  programm_zeigen "Häufigkeit von Ziffern berechen" "$wm" 1280x800x24 env QT_QPA_PLATFORM=xcb \
    "$programm" || true
  haupt=$programm_fenster
  check "$wm: the main window is shown" test -n "$haupt"
  [ -n "$haupt" ] || return 0
  xmessage -geometry +0+0 schranke >/dev/null 2>&1 &
  helfer_pid=$!
  helfer=$(warte_auf_fenster "^xmessage$" "$helfer_pid") || true
  check "$wm: the helper window is shown" test -n "$helfer"
  [ -n "$helfer" ] || return 0

  check "$wm: the main window is in the taskbar" eval '! ohne_leiste "$haupt"'
  if [ "$wm" = openbox ]; then
    leiste_starten
    check "$wm: lxpanel shows the main window and the helper window" warte eval '[ "$(eintraege)" = 2 ]'
  fi
  pruefe_fenster "$wm" "main window" "$haupt" "$@"

  # A click on "Hilfe" (at 224,280 in the window, 105 x 33).
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
  xdotool mousemove --window "$haupt" 276 296 click 1
  info=$(warte_auf_fenster "^Info zu Kardolin$") || true
  check "$wm: the About dialog is shown" test -n "$info"
  if [ -n "$info" ]; then
    check "$wm: the About dialog is out of the taskbar" ohne_leiste "$info"
    [ -z "$leiste_pid" ] || leiste_pruefen "About dialog"
    pruefe_fenster "$wm" "About dialog" "$info" "$@"
    xdotool windowactivate --sync "$info" 2>/dev/null || true
    xdotool key Escape
    warte eval '[ -z "$(fenster "^Info zu Kardolin$")" ]' || true
  fi

  # The range message: the lowest number above the highest, typed into "Niedrigste Zahl" (at 140,38
  # in the window).
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
  xdotool mousemove --window "$haupt" 140 38 click 1
  xdotool key ctrl+a
  xdotool type 500
  xdotool key Return
  box=$(warte_auf_fenster "^Kardolin$") || true
  check "$wm: the message box is shown" test -n "$box"
  if [ -n "$box" ]; then
    check "$wm: the message box is out of the taskbar" ohne_leiste "$box"
    [ -z "$leiste_pid" ] || leiste_pruefen "message box"
    pruefe_fenster "$wm" "message box" "$box" "$@"
  fi
  aufraeumen
}

unter openbox
unter fluxbox alt+F11 alt+F11 alt+F11 alt+F10 alt+F10 alt+F10
unter icewm alt+F11 alt+F11 alt+F11 alt+F10 alt+F10 alt+F10

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
