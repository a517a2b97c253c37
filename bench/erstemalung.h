#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

// Called first in main(): a start that never gets as far as painting, in the event loop or before
// it, must not hang the benchmark. The alarm's default action ends the process, which the
// benchmark reports.
inline void wachhundStellen()
{
    alarm(15);
}

// Ends the process as soon as the window it watches has been painted for the first time, so that
// a process's whole life is its start-up. The exit is queued behind the paint: Qt paints the whole
// window, children included, before it takes the next event. On its way out the process prints its
// peak resident memory ("VmHWM: <n> kB"): the kernel's figure for a spawned child would include
// the memory of the parent it was spawned from.
class ErsteMalung : public QObject
{
public:
    explicit ErsteMalung(QObject *fenster) { fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                std::ifstream status("/proc/self/status");
                for (std::string zeile; std::getline(status, zeile);)
                    if (zeile.rfind("VmHWM:", 0) == 0)
                        std::printf("%s\n", zeile.c_str());
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }
};
