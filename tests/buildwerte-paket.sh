#!/usr/bin/env bash
# The publisher's build values with every special character, given on the command line as a
# publisher gives them: the AppStream data are valid and name the publisher, and the .deb's control
# fields carry them whole. Made by the program's own modules and template (tests/paketwerte),
# without building the program; the About dialog's lines are tst_herausgeber_sonderzeichen's.
# Usage: buildwerte-paket.sh
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/pruefung.sh"
source "$hier/sonderzeichen.sh"
email=kardolin@example.org
bau=$(mktemp -d)
trap 'rm -rf "$bau"' EXIT

echo "publisher: $sonderzeichen_name"
check "configured" eval 'cmake -S "$hier/paketwerte" -B "$bau" \
  -DKARDOLIN_PUBLISHER_NAME="$sonderzeichen_name" -DKARDOLIN_PUBLISHER_EMAIL="$email" \
  -DKARDOLIN_COPYRIGHT="$sonderzeichen_copyright" >"$bau/konfiguration.log" 2>&1' ||
  cat "$bau/konfiguration.log"

metainfo=$(ls "$bau"/*.metainfo.xml 2>/dev/null || true)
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
