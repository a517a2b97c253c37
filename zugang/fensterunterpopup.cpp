/*
 * Installs one event filter on the application that swallows a window's FocusOut when a popup
 * caused it.
 */
#include "fensterunterpopup.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWindow>

void FensterUnterPopup::einrichten()
{
    // The filter is a direct child of qApp, so this search finds it and a second call adds none.
    if (!qApp->findChild<FensterUnterPopup *>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new FensterUnterPopup(qApp));
}

bool FensterUnterPopup::eventFilter(QObject *objekt, QEvent *ereignis)
{
    return ereignis->type() == QEvent::FocusOut && objekt->isWindowType() &&
           static_cast<QFocusEvent *>(ereignis)->reason() == Qt::PopupFocusReason &&
           static_cast<QWindow *>(objekt)->type() != Qt::Popup;
}
