/*
 * A frame whose constructor registers TrennlinienZugang as its accessible interface.
 */
#include "trennlinie.h"

#include "trennlinienzugang.h"
#include "zugangsfabrik.h"

Trennlinie::Trennlinie(QWidget *parent) : QFrame(parent)
{
    zugangEinrichten<Trennlinie, TrennlinienZugang>();
}
