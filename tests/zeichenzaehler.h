#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events a widget receives, the way Qt's own progress bar test counts repaints.
class ZeichenZaehler : public QObject
{
public:
    explicit ZeichenZaehler(QObject *ziel) : ziel(ziel) { ziel->installEventFilter(this); }

    int anzahl = 0;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt == ziel && ereignis->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }

private:
    QObject *ziel;
};
