#pragma once

#include <QAccessibleWidget>
#include <QList>

class QLabel;

// A label that names several controls for assistive technology, as "Berechnung:" names the three
// speed options. QLabel's buddy can name only one.
class BeschriftungZugang : public QAccessibleWidget
{
public:
    // Makes label the label of each of controls.
    static void benennen(QLabel *label, const QList<QWidget *> &controls);

    explicit BeschriftungZugang(QLabel *label);

    QString text(QAccessible::Text art) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override;

private:
    static QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt);
};
