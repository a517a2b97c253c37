#pragma once

#include "anwendungsdaten.h"

#include <QIcon>
#include <QString>

namespace anwendung {

// The application title as shown in captions and message boxes.
QString titelText();

// The program's icon: a tile with a digit, drawn at 16 and 32 pixels.
QIcon symbol();

} // namespace anwendung
