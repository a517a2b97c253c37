#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// What a widget that paints a long text of its own tells ListenZugang: the part a reader may
// read, and where its characters are painted.
class VorlesbarerText
{
public:
    // The text as assistive technology reads it.
    virtual QString vorlesetext() const = 0;
    // Where in the whole text vorlesetext() starts.
    virtual qsizetype vorleseAnfang() const = 0;
    // The place of the character at stelle of the whole text as painted; for a character of a
    // line that is cut off, a place below the window, lines in the order of the text, so that a
    // reader who goes by the places on the screen finds the lines shown and none other; empty
    // for the first character cut off, so that the box of a range that ends before it ends with
    // the last line shown, and when stelle is not in the text. And the place in the whole text of
    // the character painted at punkt on a line that is not cut off, -1 if there is none.
    virtual QRect zeichenRechteck(qsizetype stelle) const = 0;
    virtual qsizetype stelleBei(const QPoint &punkt) const = 0;

protected:
    ~VorlesbarerText() = default;
};
