// The yardstick Kardolin's start is judged against: a window of Qt's stock controls at the main
// window's places, with its texts, tooltips and face, and nothing of the program's own code. It
// pays what Qt asks for these controls (the style's pictures, the fonts, the frames' paint), so
// what Kardolin takes beyond it is the program's.

#include "erstemalung.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// The window's places are in twips, as its layout was drawn: 15 make a pixel at 96 dpi.
QRect ort(int links, int oben, int breite, int hoehe)
{
    // Adding 7, just under half of 15, before the integer division rounds to the nearest pixel:
    // 280 twips are 18.67 pixels, and 287 / 15 gives 19, where plain division would give 18. Each
    // of the four values is rounded by itself. The truncation suits values from zero up, which is
    // what the calls below pass.
    const auto px = [](int twips) { return (twips + 7) / 15; };
    return {px(links), px(oben), px(breite), px(hoehe)};
}

// Every control of this window is made here. The parent owns the new widget, so callers may drop
// the pointer. The rectangle counts from the parent's corner: a label at ort(240, 360, ...) in a
// box at ort(120, 120, ...) lies at pixel 16, 24 in the box and 24, 32 in the window. T needs a
// constructor that takes just the parent, so texts are set afterwards by the helpers below.
template <typename T> T *platzieren(QWidget *eltern, const QRect &r, const QString &tipp = {})
{
    auto *w = new T(eltern);
    w->setGeometry(r);
    w->setToolTip(tipp);
    return w;
}

QGroupBox *rahmen(QWidget *eltern, const QString &titel, const QRect &r)
{
    auto *box = platzieren<QGroupBox>(eltern, r);
    box->setTitle(titel);
    return box;
}

QLabel *label(QWidget *eltern, const QString &text, const QRect &r, const QString &tipp)
{
    auto *l = platzieren<QLabel>(eltern, r, tipp);
    l->setText(text);
    return l;
}

// The length counts characters and does not check that they are digits.
void feld(QWidget *eltern, const QString &text, int laenge, const QRect &r, const QString &tipp)
{
    auto *f = platzieren<QLineEdit>(eltern, r, tipp);
    // The limit comes before the text, so a starting text longer than laenge would be cut to it.
    f->setMaxLength(laenge);
    f->setText(text);
}

// oben is the middle of the line, not its top edge. For 1200 the frame starts at 1185 twips, pixel
// 79, and is 2 pixels high, so it covers rows 79 and 80.
void linie(QWidget *eltern, int oben)
{
    auto *l = platzieren<QFrame>(eltern, ort(120, oben - 15, 2880, 30));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
}

// Serves push buttons and radio buttons alike, as both have setText from QAbstractButton. It
// returns the button in its own type so that the caller can chain a setter such as setDefault,
// which radio buttons lack.
template <typename Knopf>
Knopf *knopf(QWidget *eltern, const QString &text, const QRect &r, const QString &tipp)
{
    auto *k = platzieren<Knopf>(eltern, r, tipp);
    k->setText(text);
    return k;
}

void aufbauen(QWidget *fenster)
{
    fenster->setWindowTitle(QStringLiteral("Häufigkeit von Ziffern berechen"));
    // Only the size of the rectangle counts here: 5055 by 4830 twips make 337 by 322 pixels.
    fenster->setFixedSize(ort(0, 0, 5055, 4830).size());
    // Texts held in a variable are used twice, for a label and for the field or result beside it.
    const QString t1 = QStringLiteral(
        "Geben Sie hier die erste Zahl an, die nach der gesuchten Ziffer durchsucht werden soll. "
        "Zahlen von 0 - 99999 sind möglich ...");
    const QString t2 = QStringLiteral(
        "Geben Sie hier die letzte Zahl an, die nach der gesuchten Ziffer durchsucht werden soll. "
        "Zahlen von 0 - 99999 sind möglich ...");
    const QString t3 = QStringLiteral("Geben Sie hier die Ziffer an, nach der gesucht werden soll. "
                                      "Zahlen von 0 - 9 sind möglich ...");
    const QString t5 =
        QStringLiteral("Hier steht nach der Berechnung die Anzahl der gefundenen Ziffern ...");

    auto *eingaben = rahmen(fenster, QStringLiteral("Eingaben"), ort(120, 120, 3135, 3015));
    label(eingaben, QStringLiteral("Niedrigste Zahl:"), ort(240, 360, 1215, 375), t1);
    feld(eingaben, QStringLiteral("0"), 5, ort(1560, 280, 855, 285), t1);
    label(eingaben, QStringLiteral("Höchste Zahl:"), ort(240, 840, 1335, 255), t2);
    feld(eingaben, QStringLiteral("100"), 5, ort(1560, 760, 855, 285), t2);
    linie(eingaben, 1200);
    label(eingaben, QStringLiteral("Gesuchte Ziffer:"), ort(240, 1400, 1215, 255), t3);
    feld(eingaben, QStringLiteral("1"), 1, ort(1560, 1320, 375, 285), t3);
    linie(eingaben, 1800);
    label(eingaben, QStringLiteral("Berechnung:"), ort(240, 1920, 1095, 255),
          QStringLiteral("Hier können Sie die Geschwindigkeit der Berechnung angeben. Für ältere "
                         "Computer und grössere Zahlenmengen sehr zu empfehlen ..."));
    // The three radio buttons exclude each other because they share the parent eingaben; moved to
    // different parents, they would no longer form one group.
    knopf<QRadioButton>(eingaben, QStringLiteral("langsam"), ort(1560, 1920, 1455, 255),
                        QStringLiteral("Klicken Sie hier für die langsame Berechnung. Hierbei "
                                       "werden die einzelnen Ziffern rechts angezeigt ..."))
        ->setChecked(true);
    knopf<QRadioButton>(eingaben, QStringLiteral("schnell"), ort(1560, 2280, 1455, 255),
                        QStringLiteral("Klicken Sie hier für die schnelle Berechnung. Es werden "
                                       "hierbei keine einzelnen Zahlen rechts angezeigt ..."));
    knopf<QRadioButton>(eingaben, QStringLiteral("sehr schnell"), ort(1560, 2640, 1455, 255),
                        QStringLiteral("Klicken Sie hier für die sehr schnelle Berechnung. Es "
                                       "werden keine einzelnen Zahlen rechts angezeigt und ein "
                                       "Abbruch ist nicht möglich ..."));

    auto *ausgabe = rahmen(fenster, QStringLiteral("Ausgabe"), ort(120, 3240, 3135, 855));
    label(ausgabe, QStringLiteral("Ergebnis:"), ort(240, 360, 1095, 255), t5);
    // The result label stays empty, yet it is still created, placed and given its tooltip like the
    // others.
    label(ausgabe, QString(), ort(1560, 360, 1335, 255), t5);

    auto *gezaehlt =
        rahmen(fenster, QStringLiteral("Gezählte Ziffern"), ort(3360, 120, 1575, 3015));
    label(gezaehlt, QString(), ort(120, 240, 1335, 2715),
          QStringLiteral("Hier sehen Sie, bei einer langsamen Berechnung, die letzten berechneten "
                         "Zahlen samt Ziffern ..."))
        ->setWordWrap(true);

    auto *verlauf = rahmen(fenster, QStringLiteral("Verlauf"), ort(3360, 3240, 1575, 855));
    // No value is set, so the bar is painted without progress.
    platzieren<QProgressBar>(verlauf, ort(120, 360, 1335, 255),
                             QStringLiteral("Hier sehen Sie, wie weit die Berechnung "
                                            "vorangeschritten ist ..."))
        ->setTextVisible(false);

    knopf<QPushButton>(fenster, QStringLiteral("Berechnen"), ort(120, 4200, 1575, 495),
                       QStringLiteral("Hiermit wird die Berechnung gestartet ..."))
        ->setDefault(true);
    // Disabled before the window is shown, so the first paint draws it greyed. No button here is
    // connected to anything.
    knopf<QPushButton>(fenster, QStringLiteral("Abbrechen"), ort(1800, 4200, 1455, 495),
                       QStringLiteral("Durch diese Schaltfläche wird die Berechnung "
                                      "abgebrochen ..."))
        ->setEnabled(false);
    knopf<QPushButton>(fenster, QStringLiteral("Hilfe"), ort(3360, 4200, 1575, 495),
                       QStringLiteral("Hiermit bekommen Sie nähere Informationen zu diesem "
                                      "Programm ..."));
}

} // namespace

int main(int argc, char *argv[])
{
    // Called ahead of QApplication, as in the other two benches; keep the order alike in all three
    // so that their times stay comparable.
    wachhundStellen();
    QApplication programm(argc, argv);
    QWidget fenster;
    // The face the program asks for where it is installed; the system's otherwise, as there.
    QFont schrift = fenster.font();
    // The font database may be asked only once the QApplication exists.
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        schrift.setFamily(QStringLiteral("Liberation Sans"));
    // The controls inherit this font from their parent. Set before aufbauen, it is there when they
    // are created, and none of them has to be changed afterwards.
    fenster.setFont(schrift);
    aufbauen(&fenster);
    // Made after the window is built and before it is shown, so it is in place for the first
    // paint. Being declared after fenster, it is also destroyed before the window it was given.
    ErsteMalung ende(&fenster);
    fenster.show();
    fenster.activateWindow();
    return programm.exec();
}
