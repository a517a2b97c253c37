#!/usr/bin/env bash
# A plain configure needs only Qt, CMake and a compiler: with every other program out of CMake's
# sight, the tree configures, keeps the QtTests, and leaves out each test whose programs are
# missing with one line naming them; asked for every test (as scripts/test asks), it stops.
# Usage: schlichter-bau.sh [source folder] (this tree when none is given)
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/pruefung.sh"
quelle=${1:-$hier/..}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# The system's program folders are hidden from find_program; the compiler and make are named.
ohne_werkzeuge=(-DCMAKE_IGNORE_PATH="/usr/bin;/bin;/usr/sbin;/sbin;/usr/local/bin;/usr/libexec"
  -DCMAKE_CXX_COMPILER="$(command -v g++)" -DCMAKE_MAKE_PROGRAM="$(command -v make)"
  -DBUILD_TESTING=ON)

check "configures without the test programs" \
  eval 'cmake -S "$quelle" -B "$arbeit/schlicht" "${ohne_werkzeuge[@]}" >"$arbeit/schlicht.log" 2>&1'
sed -n 's/^-- \(Test .* left out: .*\)/  \1/p' "$arbeit/schlicht.log"
weggelassen=$(grep -c "^-- Test .* left out: .* missing" "$arbeit/schlicht.log" || true)
check "tests left out with one line each ($weggelassen)" test "$weggelassen" -ge 1
if [ -f "$arbeit/schlicht/CTestTestfile.cmake" ]; then
  liste=$(cd "$arbeit/schlicht" && ctest -N)
  check "the QtTests stay" grep -q "tst_frmmain" <<<"$liste"
  check "no test of a missing program stays" eval '! grep -qw -e paket -e orca -e desktop_datei <<<"$liste"'
else
  bad "the QtTests stay (no test list was written)"
  tail -n 20 "$arbeit/schlicht.log"
fi

check "asked for every test, the configure stops" \
  eval '! cmake -S "$quelle" -B "$arbeit/alle" "${ohne_werkzeuge[@]}" -DKARDOLIN_ALLE_TESTS=ON >"$arbeit/alle.log" 2>&1'
check "and names what is missing" grep -q "missing (scripts/setup installs it)" "$arbeit/alle.log"

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
