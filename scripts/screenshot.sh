#!/usr/bin/env bash
# Starts Kardolin under a virtual X server and saves a PNG of its main window.
# Usage: scripts/screenshot.sh [output.png] [build-dir]
set -euo pipefail
out=${1:-docs/hauptfenster.png}
build=${2:-build}
program="$build/app/Kardolin"
[ -x "$program" ] || { echo "screenshot: $program not built; run the README's start command first" >&2; exit 1; }
for tool in Xvfb xwininfo import; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool missing (apt-get install xvfb x11-utils imagemagick)" >&2; exit 1; }
done

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app=$!
title='Häufigkeit von Ziffern berechen'
for _ in $(seq 100); do
  id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1}' | head -n 1 || true)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "${id:-}" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 1 # let the first paint finish
mkdir -p "$(dirname "$out")"
import -window "$id" "$out"
echo "screenshot: saved $out"
