#pragma once

#include "textzugang.h"

class QLabel;
class QRadioButton;

// What assistive technology reads of a speed option: a radio button labelled first by the label
// that names the options ("Berechnung:"), then by its group, as Qt gives every control in a group.
// Orca takes a radio button's first label for the name of its group of options; Qt's own
// interface for radio buttons (not public, so it cannot be extended) names the group box only.
class OptionZugang : public TextZugang
{
public:
    // Makes label the first label of option, from the option's side.
    static void beschriften(QRadioButton *option, QLabel *label);

    explicit OptionZugang(QRadioButton *option);

    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override;

    QStringList actionNames() const override;
    void doAction(const QString &aktion) override;

protected:
    QString gezeigterText() const override;

private:
    QRadioButton *option() const;
};
