#pragma once

class QString;
class QWidget;

// How an Ansage makes the screen readers speak its text. CMake picks one of two files by the Qt it
// builds with: Qt 6.8 has an announcement event (ansageweg_ankuendigung.cpp); before it a
// notification that appears is what makes a reader speak (ansageweg_mitteilung.cpp).

// Called once from the constructor of ansage.
void ansageEinrichten(QWidget *ansage);

// Makes the readers speak text once, for ansage.
void ansageWeitergeben(QWidget *ansage, const QString &text);
