/*
 * Cuts the thread's CPU clock down to whole milliseconds, 0 on failure.
 */
#include "rechenzeit.h"

#include <ctime>

qint64 rechenzeitMs()
{
    timespec zeit{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &zeit) != 0)
        return 0;
    return qint64(zeit.tv_sec) * 1000 + zeit.tv_nsec / 1000000;
}
