#pragma once

#include "betaetigbar.h"

#include <QLabel>

// A label that works as a link: a click with the left button opens it when the button is released
// over the label, and a double-click opens it once. It stays out of the tab order, as the dialog's
// links always have; assistive technology reads it as a link and can open it through its press
// action, exactly as a click does.
class VerweisLabel : public QLabel, public Betaetigbar
{
    Q_OBJECT
public:
    explicit VerweisLabel(QWidget *parent = nullptr);

    // What a click does: emits geklickt.
    void betaetigen() override;

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool gedrueckt = false;
};
