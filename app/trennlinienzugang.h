#pragma once

#include <QAccessibleWidget>

class Trennlinie;

// What assistive technology sees of a separator line: a separator, not a frame to be read.
class TrennlinienZugang : public QAccessibleWidget
{
public:
    explicit TrennlinienZugang(Trennlinie *linie);
};
