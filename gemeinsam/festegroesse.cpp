#include "festegroesse.h"

#include "anwendung.h"
#include "schrift.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{

constexpr Qt::WindowStates vergroessert = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

Qt::WindowFlags FesteGroesse::flaggen(Qt::WindowType art, Qt::WindowFlags zusatz)
{
    return art | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | zusatz;
}

void FesteGroesse::einrichten(QWidget *fenster, QSize groesse)
{
    schrift::waehlen(fenster);
    fenster->setWindowIcon(anwendung::symbol());
    fenster->setFixedSize(groesse);
    halten(fenster);
}

void FesteGroesse::halten(QWidget *fenster)
{
    new FesteGroesse(fenster);
}

FesteGroesse::FesteGroesse(QWidget *fenster) : QObject(fenster), fenster(fenster)
{
    fenster->installEventFilter(this);
}

bool FesteGroesse::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The widget keeps its fixed size whatever happens; what the window manager did shows on the
    // window system's side, which exists once the widget is shown.
    if (objekt == fenster) {
        if (ereignis->type() == QEvent::Show && fenster->windowHandle())
            fenster->windowHandle()->installEventFilter(this);
        return false;
    }
    const auto *seite = qobject_cast<QWindow *>(objekt);
    if (seite && !angefragt &&
        ((ereignis->type() == QEvent::Resize && seite->size() != fenster->maximumSize()) ||
         (ereignis->type() == QEvent::WindowStateChange && seite->windowStates() & vergroessert))) {
        // Asked back once the window system has finished the change it is reporting.
        angefragt = true;
        QTimer::singleShot(0, this, &FesteGroesse::zurueck);
    }
    return false;
}

void FesteGroesse::zurueck()
{
    angefragt = false;
    QWindow *seite = fenster->windowHandle();
    if (!seite)
        return;
    if (seite->windowStates() & vergroessert)
        seite->setWindowStates(seite->windowStates() & ~vergroessert);
    if (seite->size() != fenster->maximumSize())
        seite->resize(fenster->maximumSize());
}
