#pragma once

#include "anwendungsdaten.h"

#include <QIcon>
#include <QImage>
#include <QString>

class QWidget;

namespace anwendung
{

// The application title as shown in captions and message boxes.
QString titelText();

// Gives the running QApplication the program's name, version, icon and desktop entry, Qt's
// German words, and the pace at which assistive technology hears of controls being locked.
void einrichten();
// Installs Qt's German catalogue, when the installation has it.
void qtDeutsch();

// The program's message box: the text, an OK button only, no icon, the application title as its
// caption; modal, returns when it is closed.
void meldung(QWidget *eltern, const QString &text);

// The program's icon: a tile with a digit, drawn at 16 and 32 pixels.
QIcon symbol();
// The icon's picture at any size, for the icon files of an installation.
QImage symbolBild(int groesse);

} // namespace anwendung
