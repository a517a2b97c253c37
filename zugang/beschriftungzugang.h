#pragma once

#include "textzugang.h"

#include <QList>

class QLabel;

// A label that names several controls for assistive technology, as "Berechnung:" names the three
// speed options. QLabel's buddy can name only one.
class BeschriftungZugang : public TextZugang
{
public:
    // Makes label the label of each of controls.
    static void benennen(QLabel *label, const QList<QWidget *> &controls);

    explicit BeschriftungZugang(QLabel *label);

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override;

protected:
    QString gezeigterText() const override;
};
