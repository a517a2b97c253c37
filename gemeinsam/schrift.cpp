/*
 * Fits a window's texts to controls of fixed size by measuring them and shrinking the font.
 * waehlen sets the face first; once the controls hold their texts, einpassen lowers the size in
 * steps and measures the descendants again after each. Only the window's own font is set, and Qt
 * hands it down, so a control with a font size of its own does not shrink.
 */
#include "schrift.h"

#include "schriftwahl.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace schrift
{

namespace
{

bool passt(const QWidget *control)
{
    const QFontMetrics masse = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return true;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        const QSize noetig = masse.size(0, label->text());
        return noetig.width() <= label->contentsRect().width() && masse.height() <= label->height();
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return masse.horizontalAdvance(box->title()) + 2 * masse.averageCharWidth() <= box->width();
    // The size hint includes the style's padding, so an excess of up to two average characters is
    // tolerated.
    if (const auto *knopf = qobject_cast<const QAbstractButton *>(control))
        return knopf->sizeHint().width() <= knopf->width() + 2 * masse.averageCharWidth() &&
               masse.height() <= knopf->height();
    if (const auto *feld = qobject_cast<const QLineEdit *>(control)) {
        // A full field must show all its characters; digits are the widest it holds.
        const int zeichen = qMin(feld->maxLength(), 5);
        // Without a limit (Qt's default is 32767) five nines are measured, with a limit of 3
        // three, plus one average character.
        return masse.horizontalAdvance(QString(zeichen, u'9')) + masse.averageCharWidth() <=
                   feld->width() &&
               masse.height() <= feld->height();
    }
    return true;
}

bool allesPasst(const QWidget *fenster)
{
    const auto controls = fenster->findChildren<QWidget *>();
    return std::all_of(controls.cbegin(), controls.cend(), [](const QWidget *control) {
        // Child windows do not hold the size back.
        return control->isWindow() || passt(control);
    });
}

} // namespace

void waehlen(QWidget *fenster)
{
    fenster->setFont(programmschrift(fenster->font()));
}

void einpassen(QWidget *fenster)
{
    QFont font = fenster->font();
    // Pixel-sized fonts are left alone: the platform chose them for a reason we cannot see.
    while (font.pointSizeF() > 6.0 && !allesPasst(fenster)) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        fenster->setFont(font);
    }
}

} // namespace schrift
