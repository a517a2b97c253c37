#pragma once

#include <QString>

#include <optional>

class QAccessibleEvent;

// What event makes a screen reader speak by itself, without the focus moving, if anything. The
// program tells the result the one way its Qt has, and CMake picks the file by that Qt: a
// notification that appears before Qt 6.8 (vonselbstgesagt_mitteilung.cpp), Qt's announcement
// event from 6.8 on (vonselbstgesagt_ankuendigung.cpp).
std::optional<QString> vonSelbstGesagt(QAccessibleEvent *event);
