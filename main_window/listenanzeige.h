#pragma once

#include "bildtakt.h"

#include <QFrame>
#include <QString>

// A label for long texts that change often: the list of counted numbers.
//
// The text is broken at line ends (carriage return and line feed) and wrapped at the width, and
// cut off at the bottom. Only the lines that fit are laid out, so a text of 800,000 characters
// costs no more to show than a short one, and it repaints at most once per screen refresh while
// its text stays current at every change.
class ListenAnzeige : public QFrame
{
    Q_OBJECT
public:
    explicit ListenAnzeige(QWidget *parent = nullptr);

    const QString &text() const { return inhalt; }
    void setText(const QString &text);
    // The text as assistive technology reads it.
    QString vorlesetext() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString inhalt;
    Bildtakt bildtakt;
};
