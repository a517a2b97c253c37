/*
 * Stores the named controls as a property on the label and turns them into relations each time
 * these are asked for, so the accessible object holds no list itself.
 */
#include "beschriftungzugang.h"

#include "zugangsfabrik.h"

#include <QLabel>
#include <QPointer>

namespace
{

// The controls a label names, kept on the label itself.
constexpr char benannteEigenschaft[] = "kardolin_benannte";
using Benannte = QList<QPointer<QWidget>>;

} // namespace

void BeschriftungZugang::benennen(QLabel *label, const QList<QWidget *> &controls)
{
    Benannte benannte;
    for (QWidget *control : controls)
        benannte << control;
    // Naming again replaces the earlier list instead of adding to it.
    label->setProperty(benannteEigenschaft, QVariant::fromValue(benannte));
    zugangEinrichten<QLabel, BeschriftungZugang>(label);
}

BeschriftungZugang::BeschriftungZugang(QLabel *label) : TextZugang(label, QAccessible::StaticText)
{
}

QString BeschriftungZugang::gezeigterText() const
{
    return static_cast<const QLabel *>(object())->text();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
BeschriftungZugang::relations(QAccessible::Relation welche) const
{
    auto ergebnis = QAccessibleWidget::relations(welche);
    // welche is a set of flags, so it is tested by bit. A control destroyed since leaves a null
    // QPointer and is skipped, as is one without an accessible interface.
    if (welche & QAccessible::Labelled)
        for (const QPointer<QWidget> &control :
             object()->property(benannteEigenschaft).value<Benannte>())
            if (control)
                if (QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(control))
                    ergebnis.append({zugang, QAccessible::Labelled});
    return ergebnis;
}
