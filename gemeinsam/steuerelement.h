#pragma once

#include <QLatin1String>
#include <QRect>
#include <QWidget>

// A control of the windows' fixed layouts: made in its parent, named, and put in its place.
template <typename T> T *steuerelement(QWidget *eltern, const char *name, const QRect &ort)
{
    auto *control = new T(eltern);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(ort);
    return control;
}
