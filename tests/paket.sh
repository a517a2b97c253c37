#!/usr/bin/env bash
# Builds the .deb with CPack, has lintian judge it, unpacks it with dpkg-deb -x into a temporary folder, checks the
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
source "$(dirname "$0")/validieren.sh"

source "$(dirname "$0")/../scripts/debian-paket.sh"
# Built under the umask of a Debian 13 login, which would leave folders writable by the group.
deb=$(umask 0002 && deb_bauen "$build")
[ -f "$deb" ] || fail "no package built"
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends Maintainer | sed 's/^/  /'
# Liberation Sans 2 is fonts-liberation on Debian 13 and fonts-liberation2 on Debian 12.
for dependency in libqt6widgets6 qt6-qpa-plugins "fonts-liberation (>= 1:2.1) | fonts-liberation2" \
  qt6-translations-l10n; do
  dpkg-deb --field "$deb" Depends | grep -qF "$dependency" || fail "Depends lacks $dependency"
done
ordner=$(dpkg-deb -c "$deb" | awk '/^d/ && $1 != "drwxr-xr-x" { print $1, $6 }')
[ -z "$ordner" ] || fail "folders not 0755: $ordner"

# Debian's own judgement of the package: any error or warning fails.
meldungen=$(lintian --fail-on error,warning "$deb" 2>/dev/null) || fail "lintian: $meldungen"
echo "lintian: no error, no warning"

root=$(mktemp -d)
anzeige_pid= programm_pid= programm_meldungen=
trap 'kill $programm_pid $anzeige_pid 2>/dev/null || true; rm -rf "$root" "$programm_meldungen"' EXIT
dpkg-deb -x "$deb" "$root"
for path in usr/bin/kardolin "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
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
meldung=$(desktop_datei_gueltig "$root/usr/share/applications/$id.desktop") ||
  fail "desktop file: $meldung"
meldung=$(appstream_gueltig "$root/usr/share/metainfo/$id.metainfo.xml") || fail "metainfo: $meldung"

if programm_zeigen "Häufigkeit von Ziffern berechen" "" 800x600x24 env QT_QPA_PLATFORM=xcb \
  "$root/usr/bin/kardolin"; then
  kill -0 $programm_pid 2>/dev/null || fail "the program ended"
  echo "1 passed, 0 failed"
  exit 0
fi
cat "$programm_meldungen"
fail "the unpacked program showed no window"
