#!/usr/bin/env bash
# The commands the docs show run as written. Every command of an `sh` block that a page marks with
# the line <!-- doku_befehle --> runs from a copy of the project folder, as a new user's clone has
# it, one after the other: docs/aufbau.md first, whose build the others use, then README.md and
# the other pages. Only /usr/local, the install prefix, becomes a temporary folder. Then the
# installed files are checked, and the package path that README.md and docs/paket.md give against
# the folder scripts/package builds in and the .deb's name.
# Usage: doku-befehle.sh [source folder] (this tree when none is given)
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/pruefung.sh"
quelle=$(cd "${1:-$hier/..}" && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
projekt=$arbeit/kardolin
ziel=$arbeit/ziel
mkdir "$projekt"
# A build without --parallel takes one core, as make does; the user's machine may set this too.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# The tree without its build folders and without Git's data.
check "project folder copied" eval \
  'tar -C "$quelle" --exclude=./.git --exclude="./build*" -cf - . | tar -C "$projekt" -xf -'

seiten=(docs/aufbau.md)
for seite in "$projekt"/README.md "$projekt"/docs/*.md; do
  seite=${seite#"$projekt"/}
  [ "$seite" = docs/aufbau.md ] || seiten+=("$seite")
done

# befehle <page>: the lines of the page's marked sh blocks, also those indented in a list, without
# the indent; fails when a mark has no block after it.
befehle() {
  awk '
    markiert && /^ *```sh$/ { drin = 1; markiert = 0; next }
    markiert { fehler = 1; markiert = 0 }
    /^ *<!-- doku_befehle -->$/ { markiert = 1; next }
    drin && /^ *```$/ { drin = 0; next }
    drin { sub(/^ +/, ""); print }
    END { exit (fehler || markiert) }
  ' "$1"
}

# Each command on its own from the project folder, so that a failing one is named; a line ending
# in a backslash goes on in the next one.
anzahl=0
for seite in "${seiten[@]}"; do
  zeilen=$(befehle "$projekt/$seite") || bad "$seite: a mark without an sh block after it"
  befehl=
  while IFS= read -r teil; do
    befehl+=$teil
    if [ "${teil%\\}" != "$teil" ]; then
      befehl+=$'\n'
      continue
    fi
    [ -n "$befehl" ] || continue
    anzahl=$((anzahl + 1))
    if (cd "$projekt" && bash -c "${befehl//\/usr\/local/$ziel}") >"$arbeit/ausgabe" 2>&1; then
      ok "$seite: ${befehl//$'\n'/ }"
    else
      tail -n 40 "$arbeit/ausgabe"
      bad "$seite: ${befehl//$'\n'/ }"
    fi
    befehl=
  done <<<"$zeilen"
done
check "marked commands found ($anzahl)" test "$anzahl" -ge 1

# docs/paket.md: the same files as the package, manual page included, under the prefix.
check "installed: bin/kardolin" test -x "$ziel/bin/kardolin"
check "installed: the manual page" test -f "$ziel/share/man/man1/kardolin.1.gz"

# The path scripts/package prints: the folder it hands to deb_bauen, and the .deb's name as CPack
# makes it, here from the build the blocks made. The pages name it for amd64.
source "$hier/../scripts/debian-paket.sh"
ordner=$(sed -n 's/^deb_bauen \([^ ]*\)$/\1/p' "$projekt/scripts/package")
check "scripts/package names its folder (${ordner:-none})" test -n "$ordner"
if deb=$(deb_bauen "$projekt/build" 2>"$arbeit/cpack.log") && [ -f "$deb" ]; then
  name=$(basename "$deb")
  ok "package made: $name"
else
  name=
  bad "package made: $(cat "$arbeit/cpack.log")"
fi
architektur=$(dpkg --print-architecture)
for seite in README.md docs/paket.md; do
  zeile=$(grep -E '^sudo apt install \./' "$projekt/$seite" || true)
  pfad=${zeile#sudo apt install ./}
  pfad=${pfad/%_amd64.deb/_$architektur.deb}
  check "$seite: ${zeile:-no apt install line} names $ordner/$name" \
    test -n "$ordner" -a -n "$name" -a "$pfad" = "$ordner/$name"
done

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
