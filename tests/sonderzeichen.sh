# Sourced by the checks of the build values: a publisher's name holding every character that one of
# the formats they go into treats specially (XML, C++, CPack's configuration, a Debian control
# field, an NSIS script, a resource script), and letters beyond ASCII.
sonderzeichen_name='Müller & Söhne <"Fa."> '\''n \ $HOME ;$x'
sonderzeichen_copyright="Copyright © 2026 $sonderzeichen_name"
