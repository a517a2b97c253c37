#pragma once

#include <QAccessibleWidget>

// An accessible widget that is read by the text it shows, as QLabel's own interface reads a
// label, unless the widget was given an accessible name of its own.
class TextZugang : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text art) const override;

protected:
    virtual QString gezeigterText() const = 0;
};
