#pragma once

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

// Paces a widget's repaints to about one per screen refresh. A run changes the list and the bar
// up to 100,000 times a second; painting more often than the screen shows only costs time, on
// X11 a round trip to the server each. The last change is always painted.
class Bildtakt
{
public:
    explicit Bildtakt(QWidget *widget);
    Bildtakt(const Bildtakt &) = delete;
    Bildtakt &operator=(const Bildtakt &) = delete;

    // The widget's look has changed: repaint now, or at the next refresh if it was just painted.
    void anfordern();
    // To be called from the widget's paintEvent.
    void gezeichnet() { seitZeichnen.start(); }

private:
    QWidget *widget;
    QTimer takt;
    QElapsedTimer seitZeichnen;
};
