/*
 * A QFrame whose constructor calls zugangEinrichten with an accessible interface that has the role
 * Separator.
 */
#include "trennlinie.h"

#include "zugangsfabrik.h"

#include <QAccessibleWidget>

namespace
{

class TrennlinienZugang : public QAccessibleWidget
{
public:
    explicit TrennlinienZugang(Trennlinie *linie) : QAccessibleWidget(linie, QAccessible::Separator)
    {
    }
};

} // namespace

Trennlinie::Trennlinie(QWidget *parent) : QFrame(parent)
{
    zugangEinrichten<Trennlinie, TrennlinienZugang>();
}
