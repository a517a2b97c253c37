#include "fensterleiste.h"

// An owned window gets no taskbar button of its own.
void ausDerFensterleiste(QWidget *) {}
