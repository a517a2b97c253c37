#pragma once

#include <QLabel>

// The dialog's picture of the program's icon. It is in the tab order, and a plain label draws no
// focus, so it marks the focus itself: otherwise a keyboard user who tabbed onto it would see the
// focus vanish and take the default button for the focused one.
class SymbolFeld : public QLabel
{
    Q_OBJECT
public:
    explicit SymbolFeld(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
