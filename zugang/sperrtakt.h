#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class QAccessibleEvent;

// Tells assistive technology that controls were enabled or disabled once they have stayed so for a
// moment (50 ms, three frames of the screen), and not at all when they are back as they were by
// then.
//
// A run locks nine controls and unlocks them at its end; Qt sends two events for each change. A
// very fast run lasts a few milliseconds, too short to be seen: its 36 events cost the program
// more than the count itself while a reader listens, and told the reader nothing. At a run's end
// the result now goes out ahead of the nine unlocked controls, each of which costs a reader a
// question to the program and a wait for its answer. Everything else goes out at once, and a
// control's own change goes out before anything else about that control, so a reader never meets
// a control with the focus before it has heard that the control is enabled. What a reader asks is
// answered as the controls are at that moment.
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
    void nachholen(QObject *quelle);
    void allesNachholen();

    struct Offen {
        QPointer<QObject> quelle;
        // As the control was before its first change that has not been told.
        bool vorherGesperrt;
    };
    std::vector<Offen> offen;
    QTimer takt;
    QAccessible::UpdateHandler vorheriger = nullptr;
    static SperrTakt *instanz;
};
