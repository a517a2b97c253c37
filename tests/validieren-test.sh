#!/usr/bin/env bash
# The package tests' validators (validieren.sh) on files with a fault of each kind the validators
# report, beside the files the build made: an error and a warning in a desktop file, an error in
# an AppStream file. A check that passes them would pass a broken package.
# Usage: validieren-test.sh <desktop file> <metainfo file> (as the build made them)
set -euo pipefail
hier=$(dirname "$0")
source "$hier/pruefung.sh"
source "$hier/validieren.sh"
desktop=$1
metainfo=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

check "the build's desktop file passes" eval 'desktop_datei_gueltig "$desktop" >/dev/null'
check "the build's AppStream file passes" eval 'appstream_gueltig "$metainfo" >/dev/null'

# An error: a line that is neither a key, a group nor a comment (the validator exits 1).
{ cat "$desktop"; echo "bogus line"; } >"$arbeit/fehler.desktop"
check "a desktop file with an error fails" eval '! desktop_datei_gueltig "$arbeit/fehler.desktop" >/dev/null'
# A warning only: a key that desktop files no longer use (the validator exits 0).
{ cat "$desktop"; echo "Encoding=UTF-8"; } >"$arbeit/warnung.desktop"
if desktop-file-validate "$arbeit/warnung.desktop" >/dev/null 2>&1; then
  check "a desktop file with a warning fails" eval '! desktop_datei_gueltig "$arbeit/warnung.desktop" >/dev/null'
else
  bad "the warning fixture gives the validator's warning, not an error"
fi
# An AppStream error: the component's id missing.
sed '/<id>/d' "$metainfo" >"$arbeit/fehler.metainfo.xml"
check "an AppStream file with an error fails" eval '! appstream_gueltig "$arbeit/fehler.metainfo.xml" >/dev/null'

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
