#include "beschriftungzugang.h"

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
    // Not zugangEinrichten: this interface is for the QLabels that name several controls, told
    // apart by a property, not by their class. Installed every time, as Qt forgets its factories
    // with the application.
    QAccessible::installFactory(fabrik);
    Benannte benannte;
    for (QWidget *control : controls)
        benannte << control;
    label->setProperty(benannteEigenschaft, QVariant::fromValue(benannte));
    // Setting the label's text has already made and cached QLabel's own interface for it.
    if (QAccessibleInterface *alt = QAccessible::queryAccessibleInterface(label);
        alt && !dynamic_cast<BeschriftungZugang *>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

QAccessibleInterface *BeschriftungZugang::fabrik(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("QLabel") && objekt &&
        objekt->property(benannteEigenschaft).isValid())
        return new BeschriftungZugang(static_cast<QLabel *>(objekt));
    return nullptr;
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
    if (welche & QAccessible::Labelled)
        for (const QPointer<QWidget> &control :
             object()->property(benannteEigenschaft).value<Benannte>())
            if (control)
                if (QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(control))
                    ergebnis.append({zugang, QAccessible::Labelled});
    return ergebnis;
}
