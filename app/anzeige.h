#pragma once

#include <QString>

// Whether the program can open a window here. When it cannot, anzeigeFehlerText() says in one
// line why and how to run the program (started as programm) instead, so that the user sees that
// rather than a crash of the window system.
bool anzeigeVorhanden();
QString anzeigeFehlerText(const QString &programm);
