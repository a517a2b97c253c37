#pragma once

#include <QAccessibleWidget>

// What assistive technology sees of a main window built on a plain QWidget: a window, as Qt gives
// QMainWindow. Qt reads a plain top-level widget as a mere client area, so a reader did not take it
// for a window, and positions relative to the window were given relative to the screen instead.
class FensterZugang : public QAccessibleWidget
{
public:
    explicit FensterZugang(QWidget *fenster);
};
