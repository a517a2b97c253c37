#pragma once

#include "textzugang.h"

class ListenAnzeige;

// What assistive technology reads of the list label: its text, as a QLabel gives it. A frame that
// paints its own text would otherwise be read as an empty frame.
class ListenZugang : public TextZugang
{
public:
    explicit ListenZugang(ListenAnzeige *liste);

protected:
    QString gezeigterText() const override;
};
