#include "ansagesenden.h"

// Orca speaks the notification as it appears; anything more would be spoken twice.
void ansageSenden(QWidget *, const QString &) {}
