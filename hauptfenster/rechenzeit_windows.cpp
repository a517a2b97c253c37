/*
 * Adds the thread's kernel and user times, or gives 0 if the query fails.
 */
#include "rechenzeit.h"

#include <windows.h>

qint64 rechenzeitMs()
{
    FILETIME entstanden, beendet, kern, benutzer;
    if (!GetThreadTimes(GetCurrentThread(), &entstanden, &beendet, &kern, &benutzer))
        return 0;
    // Both in units of 100 ns.
    const auto wert = [](const FILETIME &zeit) {
        return (quint64(zeit.dwHighDateTime) << 32) | zeit.dwLowDateTime;
    };
    // 10,000 units make a millisecond; the rest is dropped, so 25,000 gives 2.
    return qint64((wert(kern) + wert(benutzer)) / 10000);
}
