#include "sperrtakt.h"

#include <QAccessibleEvent>
#include <QCoreApplication>

#include <algorithm>

SperrTakt *SperrTakt::instanz = nullptr;

namespace
{

// What Qt's change of a control's being enabled carries, and nothing else.
QAccessible::State nurGesperrt()
{
    QAccessible::State zustand;
    zustand.disabled = true;
    return zustand;
}

} // namespace

void SperrTakt::einrichten()
{
    if (!instanz)
        instanz = new SperrTakt(QCoreApplication::instance());
}

SperrTakt::SperrTakt(QObject *eltern) : QObject(eltern)
{
    takt.setSingleShot(true);
    takt.setInterval(50);
    connect(&takt, &QTimer::timeout, this, &SperrTakt::allesNachholen);
    vorheriger = QAccessible::installUpdateHandler(&SperrTakt::behandeln);
}

SperrTakt::~SperrTakt()
{
    QAccessible::installUpdateHandler(vorheriger);
    instanz = nullptr;
}

void SperrTakt::behandeln(QAccessibleEvent *ereignis)
{
    if (instanz)
        instanz->annehmen(ereignis);
}

void SperrTakt::annehmen(QAccessibleEvent *ereignis)
{
    QObject *quelle = ereignis->object();
    const bool nurSperre =
        ereignis->type() == QAccessible::StateChanged && quelle && ereignis->child() < 0 &&
        static_cast<QAccessibleStateChangeEvent *>(ereignis)->changedStates() == nurGesperrt();
    if (!nurSperre) {
        if (quelle)
            nachholen(quelle);
        weitergeben(ereignis);
        return;
    }
    const auto schon = std::find_if(offen.begin(), offen.end(),
                                    [quelle](const Offen &o) { return o.quelle == quelle; });
    if (schon == offen.end()) {
        QAccessibleInterface *schnittstelle = ereignis->accessibleInterface();
        offen.push_back({quelle, !(schnittstelle && schnittstelle->state().disabled)});
    }
    if (!takt.isActive())
        takt.start();
}

void SperrTakt::weitergeben(QAccessibleEvent *ereignis)
{
    if (vorheriger) {
        vorheriger(ereignis);
        return;
    }
    // Qt hands an event to the platform's bridge only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(&SperrTakt::behandeln);
}

void SperrTakt::nachholen(QObject *quelle)
{
    const auto eintrag = std::find_if(offen.begin(), offen.end(),
                                      [quelle](const Offen &o) { return o.quelle == quelle; });
    if (eintrag == offen.end())
        return;
    const bool vorherGesperrt = eintrag->vorherGesperrt;
    offen.erase(eintrag);
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(quelle);
    if (!schnittstelle || schnittstelle->state().disabled == vorherGesperrt)
        return;
    QAccessibleStateChangeEvent ereignis(quelle, nurGesperrt());
    weitergeben(&ereignis);
}

void SperrTakt::allesNachholen()
{
    // In the order of their first change; controls gone since are dropped.
    while (!offen.empty()) {
        QObject *quelle = offen.front().quelle;
        if (quelle)
            nachholen(quelle);
        else
            offen.erase(offen.begin());
    }
}
