#include "verweislabel.h"

#include "verweiszugang.h"
#include "zugangsfabrik.h"

#include <QMouseEvent>

VerweisLabel::VerweisLabel(QWidget *parent) : QLabel(parent)
{
    zugangEinrichten<VerweisLabel, VerweisZugang>();
}

void VerweisLabel::betaetigen()
{
    emit geklickt();
}

void VerweisLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        gedrueckt = true;
}

void VerweisLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click's second press comes as this event instead of a press. Qt's default passes it
    // on as a press, and its release would open the link a second time: one mail window or
    // browser tab is what was asked for.
    event->accept();
    gedrueckt = false;
}

void VerweisLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The label holds the mouse from the press on, so a release anywhere comes here: one away
    // from the label takes the click back.
    const bool klick = gedrueckt && rect().contains(event->position().toPoint());
    gedrueckt = false;
    if (klick)
        emit geklickt();
}
