#pragma once

#include <QRect>

// The window's measures are kept in twips (1/1440 inch) as its layout was drawn; at 96 dpi
// 15 twips make one device-independent pixel.
constexpr int twips(int wert)
{
    return (wert + 7) / 15;
}

constexpr QRect twipsRechteck(int links, int oben, int breite, int hoehe)
{
    return QRect(twips(links), twips(oben), twips(breite), twips(hoehe));
}
