#include "optionzugang.h"

#include "zugangsfabrik.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>

namespace
{

// The label an option is read with, kept on the option itself.
constexpr char beschriftungEigenschaft[] = "kardolin_beschriftung";

} // namespace

void OptionZugang::beschriften(QRadioButton *option, QLabel *label)
{
    option->setProperty(beschriftungEigenschaft, QVariant::fromValue(QPointer<QLabel>(label)));
    zugangEinrichten<QRadioButton, OptionZugang>(option);
}

OptionZugang::OptionZugang(QRadioButton *option) : TextZugang(option, QAccessible::RadioButton) {}

QRadioButton *OptionZugang::option() const
{
    return static_cast<QRadioButton *>(object());
}

QString OptionZugang::gezeigterText() const
{
    // The options have no mnemonics; an ampersand would be one.
    QString text = option()->text();
    return text.remove(u'&');
}

QAccessible::State OptionZugang::state() const
{
    QAccessible::State zustand = TextZugang::state();
    zustand.checkable = true;
    zustand.checked = option()->isChecked();
    zustand.pressed = option()->isDown();
    return zustand;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
OptionZugang::relations(QAccessible::Relation welche) const
{
    auto ergebnis = TextZugang::relations(welche);
    if (welche & QAccessible::Label) {
        const auto label = option()->property(beschriftungEigenschaft).value<QPointer<QLabel>>();
        if (label)
            if (QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(label))
                ergebnis.prepend({zugang, QAccessible::Label});
    }
    return ergebnis;
}

QStringList OptionZugang::actionNames() const
{
    // Choosing an option is pressing it, as a click does; then what every widget can do.
    QStringList namen;
    if (option()->isEnabled())
        namen << pressAction();
    return namen + TextZugang::actionNames();
}

void OptionZugang::doAction(const QString &aktion)
{
    if (aktion == pressAction() || aktion == toggleAction()) {
        if (option()->isEnabled())
            option()->click();
        return;
    }
    TextZugang::doAction(aktion);
}
