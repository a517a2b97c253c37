#pragma once

#include <QAccessibleWidget>

class VerweisLabel;

// What assistive technology sees of a link label: a link with its text, and a press action that
// opens it.
class VerweisZugang : public QAccessibleWidget
{
public:
    explicit VerweisZugang(VerweisLabel *verweis);

    // For QAccessible::installFactory.
    static QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt);

    QString text(QAccessible::Text art) const override;
    QStringList actionNames() const override;
    void doAction(const QString &aktion) override;
};
