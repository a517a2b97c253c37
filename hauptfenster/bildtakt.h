#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QWidget;

// Paces a widget's repaints to about one per screen refresh. A run changes the list and the bar
// up to 100,000 times a second; painting more often than the screen shows only costs time, on
// X11 a round trip to the server each. The last change is always painted.
//
// Assistive technology is told of a change through mitteilen at a pace of its own, about twice a
// second: a screen reader hears what the screen shows, not every step in between. A reader takes
// each event through a queue that it prunes when it floods, and with it what it was about to say;
// on a slow machine a run's events at the screen's pace filled it, and the result was lost. A
// reader asks the program about every event before it speaks, and waits for each answer: when the
// program gets little of the processor, each event costs the reader many times as long. So half a
// second counts once the program has had most of it for itself, or at the latest after ten.
class Bildtakt
{
public:
    explicit Bildtakt(QWidget *widget, std::function<void()> mitteilen = {});
    Bildtakt(const Bildtakt &) = delete;
    Bildtakt &operator=(const Bildtakt &) = delete;

    // The widget's look has changed: repaint now, or at the next refresh if it was just painted.
    void anfordern();
    // To be called from the widget's paintEvent.
    void gezeichnet() { seitZeichnen.start(); }
    // A change not yet told is told now: before what must come after it, such as the result.
    void mitteilungNachholen();

private:
    void neuZeichnen();
    void mitteilungAnfordern();
    void mitteilungSenden();

    QWidget *widget;
    std::function<void()> mitteilen;
    QTimer takt;
    QElapsedTimer seitZeichnen;
    QTimer mitteilungsTakt;
    QElapsedTimer seitMitteilung;
    qint64 rechenzeitBeiMitteilung = 0;
    // A change has been asked for that no mitteilen has told yet, whether its repaint is still
    // waiting for the next refresh or its announcement for the next half second.
    bool ungesagt = false;
};
