#pragma once

#include <QAccessibleWidget>

class ListenAnzeige;

// What assistive technology reads of the list label: its text, as a QLabel gives it. A frame that
// paints its own text would otherwise be read as an empty frame.
class ListenZugang : public QAccessibleWidget
{
public:
    explicit ListenZugang(ListenAnzeige *liste);

    // For QAccessible::installFactory.
    static QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt);

    QString text(QAccessible::Text art) const override;
};
