#include "zeichensatz.h"

// Windows has no locale character set that Qt checks at start.
bool utf8Vorziehen()
{
    return false;
}

void zeichensatzWahlZuruecknehmen() {}
