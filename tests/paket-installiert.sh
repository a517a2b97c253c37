#!/usr/bin/env bash
# The .deb installed as a user installs it, with apt and its recommendations: the system
# information tool it recommends comes with it, and "Systeminfo..." in the installed program's
# About dialog starts it. On a virtual display with a window manager, which can neither resize
# nor maximise the main window. The package is removed again afterwards (the tool stays, as apt
# leaves an installed recommendation).
# Usage: paket-installiert.sh <build-dir> (as root: it installs into the system)
set -euo pipefail
build=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package needs root"
  # Where the project's set-up is meant to have made everything possible, that is a failure.
  [ -z "${KARDOLIN_ALLES_DA:-}" ] || exit 1
  exit 77
fi
source "$(dirname "$0")/../scripts/virtuelle-anzeige.sh"
source "$(dirname "$0")/pruefung.sh"
installiert() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

cd "$build"
cpack -G DEB >/dev/null
deb=$PWD/$(ls -t kardolin_*.deb | head -n 1)
empfehlungen=$(dpkg-deb --field "$deb" Recommends)
echo "Recommends: $empfehlungen"
check "the package recommends hardinfo" grep -q '^hardinfo\b' <<<"$empfehlungen"

xvfb= wm= app= werkzeug= vorher= meldungen=
installiert kardolin && vorher=1
aufraeumen() {
  kill $werkzeug $app $wm $xvfb 2>/dev/null || true
  rm -f "$meldungen"
  [ -n "$vorher" ] || apt-get remove -y -qq kardolin >/dev/null 2>&1 || true
}
trap aufraeumen EXIT
# apt waits for another installation's lock, as scripts/setup does.
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1800 \
  -o APT::Install-Recommends=true install -y -qq "$deb" >/dev/null
check "kardolin installed" installiert kardolin
check "hardinfo installed as its recommendation" installiert hardinfo

groesse() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
# Qt's message that it could not connect to the display marks a fault of the surroundings, not
# of the package; the program then starts again on a new display (three times at most).
meldungen=$(mktemp)
haupt=
for versuch in 1 2 3; do
  virtuelle_anzeige_starten 1024x768x24
  xvfb=$anzeige_pid
  openbox >/dev/null 2>&1 &
  wm=$!
  # A window mapped while the window manager is still starting may never be managed, nor shown.
  warte eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' || true
  # Started as the menu entry starts it: by name, from the PATH.
  QT_QPA_PLATFORM=xcb Kardolin 2>"$meldungen" &
  app=$!
  warte eval 'haupt=$(fenster "Häufigkeit von Ziffern berechen"); [ -n "$haupt" ] || ! kill -0 $app 2>/dev/null' || true
  [ -z "$haupt" ] && grep -q "could not connect to display" "$meldungen" || break
  echo "the program could not reach display $DISPLAY (attempt $versuch)"
  kill $app $wm $xvfb 2>/dev/null || true
  wait $app $wm $xvfb 2>/dev/null || true
done
check "the installed program shows its main window" test -n "$haupt"
[ -n "$haupt" ] || cat "$meldungen"
if [ -n "$haupt" ]; then
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
  vorher_groesse=$(groesse "$haupt")
  xdotool windowsize "$haupt" 900 700
  wmctrl -i -r "$haupt" -b add,maximized_vert,maximized_horz
  sleep 1
  check "the window manager neither resizes nor maximises the main window ($vorher_groesse)" \
    test "$(groesse "$haupt")" = "$vorher_groesse"
  wmctrl -i -r "$haupt" -b remove,maximized_vert,maximized_horz
  xdotool windowactivate --sync "$haupt" 2>/dev/null || true
  # Enter runs the count; the focus is then on "Berechnen": Tab to "Hilfe", Space presses it.
  xdotool key --window "$haupt" Return
  sleep 1
  xdotool key --window "$haupt" Tab space
  info=
  warte eval 'info=$(fenster "Info zu Kardolin"); [ -n "$info" ]' || true
  check "About dialog shown" test -n "$info"
  if [ -n "$info" ]; then
    xdotool windowactivate --sync "$info" 2>/dev/null || true
    xdotool key --window "$info" alt+s
    tool=
    warte eval 'tool=$(xdotool search --onlyvisible --class hardinfo 2>/dev/null | head -n 1); [ -n "$tool" ]' || true
    check "\"Systeminfo...\" started hardinfo, whose window is shown" test -n "$tool"
    if [ -n "$tool" ]; then
      werkzeug=$(xdotool getwindowpid "$tool")
      check "no message instead" test -z "$(fenster "^Kardolin$")"
    fi
  fi
fi

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
