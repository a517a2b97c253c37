# The checks' common words for the shell tests, sourced by each: a PASS or FAIL line per check,
# counted in passed and failed, and warte, the wait on a condition instead of a fixed sleep.
passed=0
failed=0
ok() { echo "PASS: $*"; passed=$((passed + 1)); }
bad() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else bad "$what"; fi; }
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/warten.sh"
