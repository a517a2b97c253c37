# The checks' common words for the shell tests, sourced by each: a PASS or FAIL line per check,
# counted in passed and failed, and a wait on a condition instead of a fixed sleep.
passed=0
failed=0
ok() { echo "PASS: $*"; passed=$((passed + 1)); }
bad() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else bad "$what"; fi; }
# Waits up to 30 s for a condition.
warte() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }
