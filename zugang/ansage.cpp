#include "ansage.h"

#include "ansagesenden.h"
#include "ansagezugang.h"
#include "zugangsfabrik.h"

Ansage::Ansage(QWidget *fenster) : QWidget(fenster)
{
    zugangEinrichten<Ansage, AnsageZugang>();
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
    ansageSenden(this, text);
}
