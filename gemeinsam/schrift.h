#pragma once

class QWidget;

// The windows are laid out in fixed places for a small dialog font. Where the platform's default
// font is larger, the window's font is made smaller until every text fits its control; the places
// stay as they were drawn.
namespace schrift
{

// Gives the window the program's face (see programmschrift). Called before the window's controls
// are made, so that they are measured and laid out in that face only, not first in the system's
// face as well, which would be loaded for nothing.
void waehlen(QWidget *fenster);

// Reduces the window's font size in half points, but never below 6 points, until every text fits.
void einpassen(QWidget *fenster);

} // namespace schrift
