#include "ansagesenden.h"

// Orca speaks the notification as it appears; AT-SPI is sent nothing besides.
void ansageSenden(QWidget *, const QString &) {}
