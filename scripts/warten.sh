# Sourced by the scripts and shell tests that wait for something to happen.
# warte <command…>: runs the command every tenth of a second until it succeeds, for 30 s at most;
# fails when it never did.
warte() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }
