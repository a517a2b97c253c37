#!/usr/bin/env bash
# The publisher's build values with every special character, in a build of their own: the About
# dialog shows them as configured, the AppStream file is valid and names the publisher, and the
# .deb's control fields carry them whole.
# Usage: buildwerte-paket.sh
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/pruefung.sh"
source "$hier/sonderzeichen.sh"
email=kardolin@example.org
bau=$(mktemp -d)
trap 'rm -rf "$bau"' EXIT

echo "publisher: $sonderzeichen_name"
# Unoptimised and without debug information: it is built for these checks only, and in half the
# time.
cmake -S "$hier/.." -B "$bau" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=None \
  -DKARDOLIN_PUBLISHER_NAME="$sonderzeichen_name" \
  -DKARDOLIN_PUBLISHER_EMAIL="$email" -DKARDOLIN_COPYRIGHT="$sonderzeichen_copyright" >/dev/null
cmake --build "$bau" --parallel "$(nproc)" --target Kardolin tst_frmabout >/dev/null

check "About dialog" env QT_QPA_PLATFORM=offscreen "$bau/tests/tst_frmabout" herausgeber

metainfo=$(ls "$bau"/app/*.metainfo.xml)
check "AppStream file valid" appstreamcli validate --no-net "$metainfo"
# An unreadable file fails this check too instead of ending the script.
entwickler=$(python3 -c 'import sys, xml.etree.ElementTree as x
print(x.parse(sys.argv[1]).getroot().findtext("developer_name"), end="")' "$metainfo" 2>&1) ||
  entwickler="(not readable: ${entwickler##*$'\n'})"
if [ "$entwickler" = "$sonderzeichen_name" ]; then
  ok "AppStream developer_name"
else
  bad "AppStream developer_name: $entwickler"
fi

# CPack reports a broken configuration file but still exits 0, so its messages count too.
if meldungen=$(cd "$bau" && cpack -G DEB 2>&1) && ! grep -q "CMake Error" <<<"$meldungen"; then
  ok "cpack"
else
  bad "cpack: $meldungen"
fi
deb=$(ls "$bau"/kardolin_*.deb 2>/dev/null | head -n 1 || true)
if [ -n "$deb" ] && [ "$(dpkg-deb --field "$deb" Maintainer)" = "$sonderzeichen_name <$email>" ]; then
  ok "Maintainer field"
else
  bad "Maintainer field: $([ -n "$deb" ] && dpkg-deb --field "$deb" Maintainer)"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
