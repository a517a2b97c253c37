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
program="$build/app/Kardolin"
[ -x "$program" ] || { echo "screenshot: $program not built; run the README's start command first" >&2; exit 1; }
for tool in Xvfb xwininfo xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool missing (apt-get install xvfb x11-utils xdotool imagemagick)" >&2; exit 1; }
done

source "$(dirname "$0")/virtuelle-anzeige.sh"
anzeige_pid=
app=
trap 'kill $app $anzeige_pid 2>/dev/null || true' EXIT
virtuelle_anzeige_starten 1600x1200x24

window_id() {
  local id=
  for _ in $(seq 100); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | awk '{print $1}' | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "screenshot: window \"$1\" did not appear" >&2; exit 1; }
  echo "$id"
}

# Without a style the program takes the one it would take anyway.
[ -z "$style" ] || export QT_STYLE_OVERRIDE=$style
QT_SCALE_FACTOR=$scale "$program" 2>/dev/null &
app=$!
mkdir -p "$out"
main=$(window_id 'Häufigkeit von Ziffern berechen')
sleep 1 # let the first paint finish
import -window "$main" "$out/hauptfenster$suffix.png"
echo "screenshot: saved $out/hauptfenster$suffix.png"

# "Hilfe" sits at 224,280 with a size of 105 x 33 in the window.
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}')"
# The scale may be a fraction, which the shell's arithmetic does not take.
xdotool mousemove "$(awk -v a="$x" -v s="$scale" 'BEGIN { printf "%d", a + 276 * s }')" \
  "$(awk -v a="$y" -v s="$scale" 'BEGIN { printf "%d", a + 296 * s }')" click 1
about=$(window_id 'Info zu Kardolin')
sleep 1
import -window "$about" "$out/info$suffix.png"
echo "screenshot: saved $out/info$suffix.png"
