#!/usr/bin/env bash
# Builds the .deb with CPack, unpacks it with dpkg-deb -x into a temporary folder, checks the
# installed paths, validates the desktop and AppStream files as installed, and starts the unpacked
# program under a virtual X server until its main window is on the screen.
# Usage: paket.sh <build-dir> <app-id>
set -euo pipefail
build=$1
# The icon sizes are those of the icon files in the tree.
symbole=$(cd "$(dirname "$0")/../app/symboldateien" && pwd)
id=$2
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/../scripts/virtuelle-anzeige.sh"

cd "$build"
cpack -G DEB >/dev/null
deb=$(ls -t kardolin_*.deb | head -n 1)
[ -f "$deb" ] || fail "no package built"
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends Maintainer | sed 's/^/  /'
for dependency in libqt6widgets6 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
  dpkg-deb --field "$deb" Depends | grep -q "$dependency" || fail "Depends lacks $dependency"
done

root=$(mktemp -d)
xvfb=
app=
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for path in usr/bin/Kardolin "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -e "$root/$path" ] || fail "missing /$path"
done
for quelle in "$symbole"/kardolin-*.png; do
  size=${quelle##*-}
  size=${size%.png}
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "missing icon ${size}x${size}"
  file "$png" | grep -q "$size x $size" || fail "icon ${size}x${size} has another size: $(file -b "$png")"
done
# The validator fails on errors; warnings it only prints, and they count too. Hints do not.
meldung=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) ||
  fail "desktop file: $meldung"
[ -z "$(grep -v "hint:" <<<"$meldung" || true)" ] || fail "desktop file: $meldung"
meldung=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "metainfo: $meldung"

# Qt's message that it could not connect to the display marks a fault of the surroundings, not
# of the package; the program then starts again on a new display (three times at most).
meldungen="$root/meldungen"
for versuch in 1 2 3; do
  virtuelle_anzeige_starten 800x600x24
  xvfb=$anzeige_pid
  QT_QPA_PLATFORM=xcb "$root/usr/bin/Kardolin" 2>"$meldungen" &
  app=$!
  for _ in $(seq 100); do
    if xwininfo -root -tree | grep -qF '"Häufigkeit von Ziffern berechen"'; then
      kill -0 $app 2>/dev/null || fail "the program ended"
      echo "1 passed, 0 failed"
      exit 0
    fi
    kill -0 $app 2>/dev/null || break
    sleep 0.1
  done
  grep -q "could not connect to display" "$meldungen" || break
  echo "the program could not reach display $DISPLAY (attempt $versuch)"
  kill $app $xvfb 2>/dev/null || true
  wait $app $xvfb 2>/dev/null || true
done
cat "$meldungen"
fail "the unpacked program showed no window"
