#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

// Tells a screen reader a text once, by itself, while the focus stays where it is and nothing a
// sighted user sees changes: readers speak a changed text only of the control with the focus. It
// uses Qt's announcement event where Qt has one (6.8), else a notification that appears
// (ansageweg.h); it paints nothing and takes neither the focus nor the mouse.
class Ansage : public QWidget
{
    Q_OBJECT
public:
    explicit Ansage(QWidget *fenster);

    // A text said while another window of the program closes (a message box) waits until this
    // window is active again with its focus back: Orca stops speaking when its window goes, NVDA
    // when the focus moves, which cut the text off when it came first. After a second without that
    // (a window manager that activates another window) it is told all the same.
    void sagen(const QString &text);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void wartendeSagen();

    std::optional<QString> wartend;
    QTimer frist;
};
