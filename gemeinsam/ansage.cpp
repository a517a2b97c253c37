#include "ansage.h"

#include <QAccessibleWidget>

namespace
{

QAccessibleInterface *ansageZugang(const QString &klasse, QObject *objekt)
{
    if (klasse != QLatin1String(Ansage::staticMetaObject.className()))
        return nullptr;
    auto *ansage = qobject_cast<Ansage *>(objekt);
    // Named by its accessible name, as QAccessibleWidget names every widget.
    return ansage ? new QAccessibleWidget(ansage, QAccessible::Notification) : nullptr;
}

} // namespace

Ansage::Ansage(QWidget *fenster) : QWidget(fenster)
{
    // Installed every time, as Qt forgets its factories with the application.
    QAccessible::installFactory(ansageZugang);
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel in the corner; it paints nothing, so the window shows through it.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Ansage::sagen(const QString &text)
{
    hide();
    setAccessibleName(text);
    show();
}
