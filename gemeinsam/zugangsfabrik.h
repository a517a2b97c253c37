#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

// The factory QAccessible asks for each widget: Zugang for a widget of class Steuerelement.
template <typename Steuerelement, typename Zugang>
QAccessibleInterface *zugangFuer(const QString &klasse, QObject *objekt)
{
    if (klasse != QLatin1String(Steuerelement::staticMetaObject.className()))
        return nullptr;
    auto *steuerelement = qobject_cast<Steuerelement *>(objekt);
    return steuerelement ? new Zugang(steuerelement) : nullptr;
}

// Gives every widget of class Steuerelement the accessible interface Zugang. Called from
// Steuerelement's constructor, every time: Qt keeps a factory only once, and forgets them all with
// the application, so a later QApplication needs them installed anew.
template <typename Steuerelement, typename Zugang> void zugangEinrichten()
{
    QAccessible::installFactory(zugangFuer<Steuerelement, Zugang>);
}
