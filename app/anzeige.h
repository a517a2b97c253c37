#pragma once

#include <QString>

// Whether the program can open a window here. When it cannot, anzeigeFehlerText() says in one
// line why and how to run the program (started as programm) instead, so that the user sees that
// rather than a crash of the window system.
bool anzeigeVorhanden();
QString anzeigeFehlerText(const QString &programm);

// A display that the environment names but that does not answer (a DISPLAY or WAYLAND_DISPLAY with
// nothing behind it) ends Qt with an abort and an English line. While the application is made,
// Qt's messages are held back; should it end so, the program says so in its own line instead and
// exits with status 1. Otherwise the messages held back are passed on.
void anzeigeFehlerAbfangen(const QString &programm);
void anzeigeFehlerFreigeben();

// Chooses X11 over Wayland where the session offers both and the user has chosen no platform:
// Qt's Wayland plugin cannot keep a fixed-size window, which a compositor's maximise request
// spreads over the screen. Returns whether it chose; the choice is then to be taken
// back once the application is made, so that programs started from this one choose for
// themselves.
bool x11Vorziehen();
void x11WahlZuruecknehmen();
