#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

// Tells a screen reader a text once, by itself, while the focus stays where it is and nothing a
// sighted user sees changes.
//
// Readers speak a changed text only of the control with the focus; this widget makes them speak a
// text by itself: with Qt's announcement event where Qt has one (6.8), else as a notification that
// appears, which is what it is then (ansageweg.h). It paints nothing and takes neither the focus
// nor the mouse.
//
// A text said while another window of the program is closing (a message box) waits until its own
// window is active again and has its focus back. Readers stop speaking when the window they were in
// goes (Orca) or the focus moves (NVDA), which cut the text off when it came first; told after
// the focus, it is heard after it. Should the window not be active again within a second (a window
// manager that gives the activation elsewhere), the text is told all the same.
class Ansage : public QWidget
{
    Q_OBJECT
public:
    explicit Ansage(QWidget *fenster);

    void sagen(const QString &text);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void wartendeSagen();

    std::optional<QString> wartend;
    QTimer frist;
};
