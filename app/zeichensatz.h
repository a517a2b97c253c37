#pragma once

// Qt 6.8 warns in four lines at start ("Detected locale "C" with character encoding
// "ANSI_X3.4-1968", which is not UTF-8...") when the locale's character set is not UTF-8, as under
// the POSIX locale of a fresh login, and then switches the character set to UTF-8 itself.
// utf8Vorziehen() makes that choice before Qt looks, in the environment Qt reads the locale from,
// and returns whether it changed the environment; the change is then to be taken back with
// zeichensatzWahlZuruecknehmen() once the application is made, so that programs started from this
// one get the user's locale.
bool utf8Vorziehen();
void zeichensatzWahlZuruecknehmen();
