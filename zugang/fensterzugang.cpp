/*
 * Gives the widget it is built on the accessible role Window.
 */
#include "fensterzugang.h"

FensterZugang::FensterZugang(QWidget *fenster) : QAccessibleWidget(fenster, QAccessible::Window) {}
