#!/usr/bin/env bash
# Starts Kardolin under a virtual X server and saves PNGs of its main window and of its About
# dialog (opened by clicking "Hilfe").
# Usage: scripts/screenshot.sh [folder] [build-dir] [scale] [style]
# Without a scale it takes scale 1, 1.5 and 2; the others are named hauptfenster@1.5x.png,
# info@2x.png and so on. A style (a name of QT_STYLE_OVERRIDE, e.g. Adwaita-Dark from adwaita-qt6) goes into
# the names in lower case: hauptfenster-adwaita-dark.png.
set -euo pipefail
"$(dirname "$0")/setup" xvfb x11-utils xdotool imagemagick
out=${1:-docs}
build=${2:-build}
style=${4:-}
if [ -z "${3:-}" ]; then
  "$0" "$out" "$build" 1 "$style"
  "$0" "$out" "$build" 1.5 "$style"
  exec "$0" "$out" "$build" 2 "$style"
fi
scale=$3
suffix=
[ -z "$style" ] || suffix="-${style,,}"
[ "$scale" = 1 ] || suffix="$suffix@${scale}x"
program="$build/app/kardolin"
[ -x "$program" ] || { echo "screenshot: $program not built; run the README's start command first" >&2; exit 1; }
for tool in Xvfb xwininfo xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool missing (apt-get install xvfb x11-utils xdotool imagemagick)" >&2; exit 1; }
done

source "$(dirname "$0")/virtuelle-anzeige.sh"
anzeige_pid=
app=
trap 'kill $app $anzeige_pid 2>/dev/null || true' EXIT
virtuelle_anzeige_starten 1600x1200x24

fenster_id() {
  warte_auf_fenster "$1" "$app" ||
    { echo "screenshot: window \"$1\" did not appear" >&2; exit 1; }
}

# Saves a picture once the screen has stopped changing. Arguments: the file, then what import
# takes to choose the part (-window <id>, or -window root -crop <geometry>).
ruhig_aufnehmen() {
  local datei=$1
  shift
  ruhiges_bild "$datei" -- "$@" || exit 1
  echo "screenshot: saved $datei"
}

# A point of the window, given in its unscaled pixels; the scale may be a fraction, which the
# shell's arithmetic does not take.
punkt() {
  awk -v a="$x" -v b="$y" -v px="$1" -v py="$2" -v s="$scale" \
    'BEGIN { printf "%d %d", a + px * s, b + py * s }'
}
# The window with room below and to the right for a menu opened at a point inside it.
mit_menue() {
  awk -v a="$x" -v b="$y" -v w="$breite" -v h="$hoehe" -v s="$scale" \
    'BEGIN { printf "%dx%d+%d+%d", w + 200 * s, h + 120 * s, a, b }'
}

# Without a style the program takes the one it would take anyway.
[ -z "$style" ] || export QT_STYLE_OVERRIDE=$style
QT_SCALE_FACTOR=$scale "$program" 2>/dev/null &
app=$!
mkdir -p "$out"
main=$(fenster_id 'Häufigkeit von Ziffern berechen')
ruhig_aufnehmen "$out/hauptfenster$suffix.png" -window "$main"
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
  /Width:/{print "breite="$2} /Height:/{print "hoehe="$2}')"

# Only at scale 1: Qt's own menu of a field in German ("Höchste Zahl" at 112,59, 57 x 19), and the
# result's copy menu after a run ("21 Ziffern" at 112,240, 89 x 17).
if [ "$scale" = 1 ]; then
  # shellcheck disable=SC2046
  xdotool mousemove $(punkt 140 68) click 3
  ruhig_aufnehmen "$out/kontextmenue$suffix.png" -window root -crop "$(mit_menue)"
  xdotool key Escape
  xdotool key Return
  # shellcheck disable=SC2046
  xdotool mousemove $(punkt 150 248) click 3
  ruhig_aufnehmen "$out/kopieren$suffix.png" -window root -crop "$(mit_menue)"
  xdotool key Escape
fi

# "Hilfe" sits at 224,280 with a size of 105 x 33 in the window.
# shellcheck disable=SC2046
xdotool mousemove $(punkt 276 296) click 1
about=$(fenster_id 'Info zu Kardolin')
ruhig_aufnehmen "$out/info$suffix.png" -window "$about"
