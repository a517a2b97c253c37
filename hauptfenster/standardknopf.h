#pragma once

#include <QPushButton>

// The window's default button ("Berechnen"), which marks the keyboard focus itself with a dotted
// frame inside its border, as Windows draws one. In Fusion the focused default button is drawn
// exactly as the unfocused one, and adwaita-qt6 marks only the focus, not the default; after
// every run the focus sits on this button unseen.
class StandardKnopf : public QPushButton
{
    Q_OBJECT
public:
    explicit StandardKnopf(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
