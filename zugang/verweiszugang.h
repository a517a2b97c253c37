#pragma once

#include "textzugang.h"

class QLabel;

// What assistive technology sees of a link label: a link with its text, and a press action that
// opens it.
class VerweisZugang : public TextZugang
{
public:
    // verweis is Betaetigbar.
    explicit VerweisZugang(QLabel *verweis);

    QStringList actionNames() const override;
    void doAction(const QString &aktion) override;

protected:
    QString gezeigterText() const override;
};
