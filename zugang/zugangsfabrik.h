#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QWidget>

#include <typeinfo>

// How every accessible interface of the program comes to its widgets: the factory QAccessible
// asks for each widget makes Zugang for a widget of class Steuerelement. Qt keeps a factory only
// once and forgets them all with the application, so they are installed every time a widget asks
// for one: a later QApplication needs them anew.

// The property that marks a single widget of one of Qt's classes for an interface of the program's.
constexpr char zugangsMarke[] = "kardolin_zugang";

template <typename Steuerelement, typename Zugang, bool nurMarkierte>
QAccessibleInterface *zugangFuer(const QString &klasse, QObject *objekt)
{
    if (klasse != QLatin1String(Steuerelement::staticMetaObject.className()))
        return nullptr;
    auto *steuerelement = qobject_cast<Steuerelement *>(objekt);
    if (!steuerelement)
        return nullptr;
    if (nurMarkierte &&
        steuerelement->property(zugangsMarke).toByteArray() != typeid(Zugang).name())
        return nullptr;
    return new Zugang(steuerelement);
}

// Gives every widget of the program's own class Steuerelement the interface Zugang; called from
// Steuerelement's constructor.
template <typename Steuerelement, typename Zugang> void zugangEinrichten()
{
    QAccessible::installFactory(zugangFuer<Steuerelement, Zugang, false>);
}

// Gives the one widget steuerelement, of one of Qt's classes, the interface Zugang in place of
// Qt's own; the other widgets of its class keep Qt's.
template <typename Steuerelement, typename Zugang>
void zugangEinrichten(Steuerelement *steuerelement)
{
    QAccessible::installFactory(zugangFuer<Steuerelement, Zugang, true>);
    steuerelement->setProperty(zugangsMarke, QByteArray(typeid(Zugang).name()));
    // Setting the widget's text has already made and cached Qt's own interface for it.
    if (QAccessibleInterface *alt = QAccessible::queryAccessibleInterface(steuerelement);
        alt && !dynamic_cast<Zugang *>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}
