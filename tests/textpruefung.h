/*
 * Walks the labels, push buttons, radio buttons, group boxes and line edits below a window and
 * compares each text's extent in the control's font with the control's size. A failing QVERIFY2
 * leaves the function at once, so the first misfit ends the check, reported by object name. The
 * caller runs on regardless and has to ask for the failure.
 */
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

// Checks with each control's own font that its text fits its place: measured here directly,
// independently of how the window chose its font. Call it, then
// QVERIFY(!QTest::currentTestFailed()).
inline void pruefeTextePassen(const QWidget *fenster)
{
    for (const QLabel *l : fenster->findChildren<QLabel *>()) {
        // A wrapped label can only run out of height; an unwrapped one must fit in both
        // directions.
        if (l->wordWrap())
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->objectName()));
        else
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width() &&
                         l->fontMetrics().height() <= l->height(),
                     qPrintable(l->objectName()));
    }
    for (const QPushButton *b : fenster->findChildren<QPushButton *>()) {
        // The mnemonic mark is not drawn, so "&Hilfe" is measured as "Hilfe".
        const QString text = QString(b->text()).remove(u'&');
        QVERIFY2(b->fontMetrics().horizontalAdvance(text) + 8 <= b->width(),
                 qPrintable(b->objectName()));
    }
    for (const QRadioButton *r : fenster->findChildren<QRadioButton *>()) {
        const int knopf = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r);
        QVERIFY2(knopf + r->fontMetrics().horizontalAdvance(r->text()) + 4 <= r->width(),
                 qPrintable(r->objectName()));
    }
    for (const QGroupBox *g : fenster->findChildren<QGroupBox *>())
        QVERIFY2(g->fontMetrics().horizontalAdvance(g->title()) < g->width(),
                 qPrintable(g->objectName()));
    // Measures the longest entry, not the current text: a limit of 5 needs room for "99999".
    for (const QLineEdit *e : fenster->findChildren<QLineEdit *>())
        QVERIFY2(e->fontMetrics().horizontalAdvance(QString(e->maxLength(), u'9')) < e->width(),
                 qPrintable(e->objectName()));
}
