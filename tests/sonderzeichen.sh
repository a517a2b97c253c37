# Sourced by the checks of the build values: a publisher's name holding every character that one of
# the formats they go into treats specially (XML, C++, CPack's configuration, a Debian control
# field, an NSIS script, a resource script), and letters beyond ASCII. The name is kept in
# sonderzeichen.txt, where CMake reads it too.
IFS= read -r sonderzeichen_name <"$(dirname "${BASH_SOURCE[0]}")/sonderzeichen.txt"
sonderzeichen_copyright="Copyright © 2026 $sonderzeichen_name"
