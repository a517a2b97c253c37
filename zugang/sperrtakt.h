#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class QAccessibleEvent;

// Tells assistive technology that controls were enabled or disabled once they have stayed so for
// 50 ms, three frames of the screen, and not at all when they are back as they were by then.
//
// A run locks nine controls and unlocks them at its end; Qt sends two events for each change, and
// a reader asks the program about each before it goes on to the next, waiting for every answer. A
// very fast run lasts a few milliseconds: its 36 events told a reader nothing and cost the program
// more than the count itself while one listened. At a run's end the result goes out ahead of the
// unlocked controls. Everything else goes out at once, and a control's own change goes out before
// anything else about that control, so a reader never meets a control with the focus before it
// has heard that the control is enabled. What a reader asks is answered as the controls are at
// that moment.
//
// A focus on a window itself, which is where a run parks it while it locks the control that had it,
// waits as long, and is not told when it moves on by then: a very fast run hands it back to
// "Berechnen" within milliseconds, and a reader was told of both moves before every result. A
// focus that comes back to where the reader last heard it is then not told either.
//
// Longer did not help: with the lock held for half a second, Orca on a slow machine came to the
// focus that Tab moves to "Abbrechen" as a run starts only after the run in 4 of 20 runs; at
// 50 ms in 2 of 40, as often as with the lock told at once. Held for two seconds, so that Tab's
// focus went out ahead of the other controls, Orca came to it no sooner: it takes in every event
// with questions to the slowed program, and the held ones arrived while it was still behind.
class SperrTakt : public QObject
{
public:
    // Puts itself in front of whatever handles accessibility events until the application ends.
    static void einrichten();
    ~SperrTakt() override;

private:
    explicit SperrTakt(QObject *eltern);
    static void behandeln(QAccessibleEvent *ereignis);
    void annehmen(QAccessibleEvent *ereignis);
    void weitergeben(QAccessibleEvent *ereignis);
    void fokusAnnehmen(QAccessibleEvent *ereignis);
    void nachholen(QObject *quelle);
    void allesNachholen();

    struct Offen {
        QPointer<QObject> quelle;
        // As the control was before its first change that has not been told.
        bool vorherGesperrt;
    };
    std::vector<Offen> offen;
    // The window itself, while the focus waits there; empty when it does not.
    QPointer<QObject> geparkt;
    // Where the reader last heard the focus go.
    QPointer<QObject> gemeldeterFokus;
    int gemeldetesKind = -1;
    QTimer takt;
    QAccessible::UpdateHandler vorheriger = nullptr;
    static SperrTakt *instanz;
};
