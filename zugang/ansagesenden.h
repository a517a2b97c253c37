#pragma once

class QString;
class QWidget;

// Tells the screen readers of the platform the text an Ansage has just been shown with, where a
// notification that appears is not enough for them to speak it.
void ansageSenden(QWidget *ansage, const QString &text);
