# What every run of Wine in the tests shares, sourced by each: Wine's own messages off, no Mono or
# Gecko installer prompts in a prefix made without a display, and wine and wineserver found where
# Debian puts them (its wine64 package keeps its programs out of the PATH). WINEPREFIX is the
# caller's.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
[ -x "$wine" ] || { echo "$(basename "$0"): no wine64 (apt-get install wine64)" >&2; exit 1; }
