/*
 * Takes over QAccessible's update handler and holds back two kinds of event: a change of nothing
 * but a control's disabled state, kept in offen, and a focus on a window itself, kept in geparkt.
 * Either starts the one timer, and allesNachholen() settles what is left when it fires. Other
 * events leave through weitergeben(), after nachholen() has settled what is held for the same
 * object.
 */
#include "sperrtakt.h"

#include <QAccessibleEvent>
#include <QCoreApplication>
#include <QWidget>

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
    if (ereignis->type() == QAccessible::Focus) {
        fokusAnnehmen(ereignis);
        return;
    }
    QObject *quelle = ereignis->object();
    // A child index below 0 means the event is about the object itself. The type is tested first
    // because the cast relies on it.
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
        // The event follows the change, so the earlier state is the opposite of the present one. A
        // control that is locked and unlocked again is stored as false, and nachholen() then finds
        // it enabled and sends nothing.
        offen.push_back({quelle, !(schnittstelle && schnittstelle->state().disabled)});
    }
    // A running timer is not restarted, so steady changes cannot put off the sending.
    if (!takt.isActive())
        takt.start();
}

void SperrTakt::fokusAnnehmen(QAccessibleEvent *ereignis)
{
    QObject *ziel = ereignis->object();
    const auto *widget = qobject_cast<QWidget *>(ziel);
    if (widget && widget->isWindow() && ereignis->child() < 0) {
        geparkt = ziel;
        if (!takt.isActive())
            takt.start();
        return;
    }
    const bool warGeparkt = !geparkt.isNull();
    // Cleared so that the timer does not send the window's focus after this newer one.
    geparkt.clear();
    if (ziel)
        nachholen(ziel);
    if (warGeparkt && ziel && ziel == gemeldeterFokus && ereignis->child() == gemeldetesKind)
        return;
    weitergeben(ereignis);
}

void SperrTakt::weitergeben(QAccessibleEvent *ereignis)
{
    // Noted here, where every focus goes out, so a parked focus leaves the record as it was until
    // it is sent.
    if (ereignis->type() == QAccessible::Focus) {
        gemeldeterFokus = ereignis->object();
        gemeldetesKind = ereignis->child();
    }
    if (vorheriger) {
        vorheriger(ereignis);
        return;
    }
    // Qt hands an event to the platform's bridge only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(ereignis);
    // Without this, later events would bypass the holding.
    QAccessible::installUpdateHandler(&SperrTakt::behandeln);
}

void SperrTakt::nachholen(QObject *quelle)
{
    const auto eintrag = std::find_if(offen.begin(), offen.end(),
                                      [quelle](const Offen &o) { return o.quelle == quelle; });
    if (eintrag == offen.end())
        return;
    const bool vorherGesperrt = eintrag->vorherGesperrt;
    // Erased before anything is sent, so a change that arrives meanwhile gets an entry of its own;
    // the stored state is copied first because erasing invalidates eintrag.
    offen.erase(eintrag);
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(quelle);
    if (!schnittstelle || schnittstelle->state().disabled == vorherGesperrt)
        return;
    QAccessibleStateChangeEvent ereignis(quelle, nurGesperrt());
    weitergeben(&ereignis);
}

void SperrTakt::allesNachholen()
{
    // The focus went to the window before the run locked anything.
    if (QObject *fenster = geparkt.data()) {
        geparkt.clear();
        QAccessibleEvent fokus(fenster, QAccessible::Focus);
        weitergeben(&fokus);
    }
    // In the order of their first change; controls gone since are dropped.
    while (!offen.empty()) {
        QObject *quelle = offen.front().quelle;
        // nachholen() removes the entry even when it sends nothing, so each pass shortens the
        // list.
        if (quelle)
            nachholen(quelle);
        else
            offen.erase(offen.begin());
    }
}
