#pragma once

class QString;
class QWidget;

// Tells the screen readers of the platform the text an Ansage has just been shown with as a
// notification, where one that appears is not enough for them to speak it. Built only for a Qt
// without an announcement event (before 6.8), and goes with it.
void ansageSenden(QWidget *ansage, const QString &text);
