#pragma once

#include <QFrame>

// A separator line of the fixed layouts. It is a class of its own so that assistive technology
// is told it is a separator, not a frame to be read.
class Trennlinie : public QFrame
{
    Q_OBJECT
public:
    explicit Trennlinie(QWidget *parent = nullptr);
};
