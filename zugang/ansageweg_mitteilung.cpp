#include "ansageweg.h"

#include "ansage.h"
#include "ansagesenden.h"
#include "ansagezugang.h"
#include "zugangsfabrik.h"

// Qt 6.4 has no announcement event (it came with Qt 6.8), and readers speak a changed text only of
// the control with the focus. What Orca does speak at once is a notification that appears: the
// Ansage is one. Each text hides it, gives it the text as its name and shows it again; it stays
// shown in between, so that hiding it cannot overtake the text in a reader's queue. Where readers
// need more than that (Windows), the platform's part is sent with it (ansagesenden.h). This file
// goes when no supported Qt is older than 6.8.

void ansageEinrichten(QWidget *)
{
    zugangEinrichten<Ansage, AnsageZugang>();
}

void ansageWeitergeben(QWidget *ansage, const QString &text)
{
    ansage->hide();
    ansage->setAccessibleName(text);
    ansage->show();
    ansageSenden(ansage, text);
}
