#pragma once

#include "fortschrittsbalken.h"

#include <QTimer>

#include <functional>

// Does tun once, as soon as balken stands at schwelle or beyond, from the run's event pump, where
// a user's click or key would land; start() arms it. It must live until the run is over.
class BeiBalkenstand : public QTimer
{
public:
    BeiBalkenstand(const FortschrittsBalken *balken, float schwelle, std::function<void()> tun)
    {
        setInterval(0);
        connect(this, &QTimer::timeout, this, [this, balken, schwelle, tun = std::move(tun)] {
            if (balken->wert() < schwelle)
                return;
            stop();
            tun();
        });
    }
};
