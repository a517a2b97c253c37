#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QWidget;

// Paces a widget's repaints to about one per screen refresh: a run changes the list and the bar up
// to 100,000 times a second, and painting more often than the screen shows only costs time. The
// last change is always painted.
// Assistive technology is told of a change through mitteilen about twice a second: a reader hears
// what the screen shows, and one flooded with events prunes its queue, the result with it. Half a
// second counts once the program has had most of it for itself (at the latest after ten): a reader
// asks about every event and waits, so a program held to a few per cent of the processor would
// otherwise keep it behind and its result late.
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

    // How long the next announcement waits, vergangenMs after the last one, in which the program
    // has had gerechnetMs of the processor; 0 when it is due.
    static qint64 mitteilungsWartezeit(qint64 vergangenMs, qint64 gerechnetMs);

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
