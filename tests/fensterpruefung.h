#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <QtTest>

#include <algorithm>
#include <functional>

// Guards a widget test against modal dialogs: one that a test expects is handed to it and then
// closed; any other is closed at once and recorded, so a stray dialog fails the test instead of
// hanging it.
class DialogWaechter : public QObject
{
public:
    DialogWaechter()
    {
        takt.setInterval(10);
        connect(&takt, &QTimer::timeout, this, &DialogWaechter::pruefen);
        takt.start();
    }

    // The next modal dialog goes to behandeln, which may look at it and must leave it open;
    // the watchdog closes it afterwards.
    void erwarten(std::function<void(QWidget *)> behandeln) { erwartet = std::move(behandeln); }
    bool wartetNoch() const { return bool(erwartet); }

    QStringList unerwartete;
    int behandelte = 0;

private:
    void pruefen()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (erwartet) {
            auto behandeln = std::move(erwartet);
            erwartet = nullptr;
            behandeln(modal);
            ++behandelte;
        } else {
            unerwartete << modal->objectName() + QLatin1Char('/') + modal->windowTitle();
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer takt;
    std::function<void(QWidget *)> erwartet;
};

// The control of that object name below fenster; a test cannot go on without it.
template <typename T = QWidget> T *finde(const QWidget *fenster, const char *name)
{
    auto *gefunden = fenster->findChild<T *>(QLatin1String(name));
    if (!gefunden)
        qFatal("control %s missing", name);
    return gefunden;
}

// Shows fenster and makes it the active window, as a user's click would; false when it does not
// become active.
[[nodiscard]] inline bool zeigenUndAktivieren(QWidget *fenster)
{
    fenster->show();
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

// The controls of the window a test drives, by their object names: a test class names that window
// once (fensterUnterTest) and finds its controls with element<T>(name).
class MitSteuerelementen
{
protected:
    virtual ~MitSteuerelementen() = default;
    virtual QWidget *fensterUnterTest() const = 0;

    template <typename T = QWidget> T *element(const char *name) const
    {
        return finde<T>(fensterUnterTest(), name);
    }
};

// After a test: no stray modal dialog came up, none that was expected is still awaited, and no
// window is left on the screen.
inline void pruefeAufgeraeumt(const DialogWaechter &waechter)
{
    QVERIFY2(waechter.unerwartete.isEmpty(), qPrintable(waechter.unerwartete.join(", ")));
    QVERIFY(!waechter.wartetNoch());
    const auto fenster = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(fenster.cbegin(), fenster.cend(),
                         [](const QWidget *w) { return w->isVisible(); }));
}

// What a modal message box showed, read while it was open.
struct Meldungsbild {
    QString text;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::Warning;
    QList<QMessageBox::StandardButton> knoepfe;
    bool knopfMitSymbol = true;
    // How far the text stands from the box's left margin.
    int einzug = -1;
};

inline Meldungsbild meldungsbild(QWidget *modal)
{
    Meldungsbild bild;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        bild.text = box->text();
        bild.titel = box->windowTitle();
        bild.symbol = box->icon();
        bild.knopfMitSymbol = false;
        for (QAbstractButton *knopf : box->buttons()) {
            bild.knoepfe << box->standardButton(knopf);
            bild.knopfMitSymbol = bild.knopfMitSymbol || !knopf->icon().isNull();
        }
        if (const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            bild.einzug = text->geometry().left() - box->layout()->contentsRect().left();
    }
    return bild;
}

// The program's message box: the text, the caption "Kardolin", no icon, an OK button only.
inline void pruefeMeldung(const Meldungsbild &bild, const QString &text)
{
    QCOMPARE(bild.text, text);
    QCOMPARE(bild.titel, QStringLiteral("Kardolin"));
    QCOMPARE(bild.symbol, QMessageBox::NoIcon);
    QCOMPARE(bild.knoepfe, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // A plain box: no icon on the button either, and the text at the left margin.
    QVERIFY(!bild.knopfMitSymbol);
    QCOMPARE(bild.einzug, 0);
}

// The first control that is not as an idle main window has it, or an empty text: every input and
// "Berechnen" and "Hilfe" enabled, "Abbrechen" disabled.
inline QString nichtImLeerlauf(const QWidget *fenster)
{
    for (const char *name :
         {"cmdBerechnen", "cmdHilfe", "Text1", "Text2", "Text3", "Option1", "Option2", "Option3"})
        if (!finde(fenster, name)->isEnabled())
            return QLatin1String(name);
    if (finde(fenster, "cmdAbbrechen")->isEnabled())
        return QStringLiteral("cmdAbbrechen");
    return QString();
}
