#pragma once

#include "bildtakt.h"
#include "kopierbar.h"
#include "vorlesbarertext.h"

#include <QFrame>
#include <QString>

#include <functional>

class QTextLayout;

// A label for long texts that change often: the list of counted numbers.
//
// The text is broken at line ends (carriage return and line feed) and wrapped at the width, and
// cut off at the bottom. Only the lines that fit are laid out, so a text of 800,000 characters
// costs no more to show than a short one, and it repaints at most once per screen refresh while
// its text stays current at every change.
class ListenAnzeige : public QFrame, public VorlesbarerText, public Kopierbar
{
    Q_OBJECT
public:
    explicit ListenAnzeige(QWidget *parent = nullptr);

    const QString &text() const { return inhalt; }
    void setText(const QString &text);
    // The text as assistive technology reads it: whole lines only.
    QString vorlesetext() const override;
    // Where in the text vorlesetext() starts.
    qsizetype vorleseAnfang() const override;
    // The place of the character at stelle of the text as painted, below the window when its line
    // is cut off; and the place in the text of the character painted at punkt on a line that is
    // not cut off, -1 if there is none.
    QRect zeichenRechteck(qsizetype stelle) const override;
    qsizetype stelleBei(const QPoint &punkt) const override;

    // A screen reader's "Kopieren": asks the window to copy the list, as its context menu does.
    void kopieren() override { emit kopierenGewuenscht(); }

    QSize sizeHint() const override;
    // The last change, if a screen reader has not yet been told of it, is told now.
    void mitteilungNachholen() { bildtakt.mitteilungNachholen(); }

signals:
    void kopierenGewuenscht();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out as it is painted, paragraph by paragraph from the top, and hands each
    // paragraph with its start in the text and its top to besuchen, until a paragraph would start
    // below the bottom edge or besuchen returns false.
    void absaetzeLegen(const std::function<bool(const QTextLayout &absatz, qsizetype anfang,
                                                qreal oben)> &besuchen) const;
    // Whether the paragraph laid out at oben is shown so that it can be read: to its end, and its
    // last line no more than half cut off by the bottom edge.
    bool lesbarGezeigt(const QTextLayout &absatz, qreal oben) const;
    // Where the character at stelle of a paragraph that is not shown is placed for a reader:
    // below the window, one line per paragraph from erster on.
    QRect unterDemFenster(qsizetype stelle, qsizetype erster) const;

    QString inhalt;
    Bildtakt bildtakt;
};
