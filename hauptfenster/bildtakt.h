#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QWidget;

// Paces a widget's repaints to about one per screen refresh. A run changes the list and the bar
// up to 100,000 times a second; painting more often than the screen shows only costs time, on
// X11 a round trip to the server each. The last change is always painted.
//
// Assistive technology is told of a change at the same pace, through mitteilen, each time a
// repaint is asked for: a screen reader hears what the screen shows, not every step in between.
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

private:
    void neuZeichnen();

    QWidget *widget;
    std::function<void()> mitteilen;
    QTimer takt;
    QElapsedTimer seitZeichnen;
};
