#pragma once

#include "berechnung.h"
#include "fenster.h"

#include <QWidget>

#include <array>
#include <variant>

class Ansage;
class FortschrittsBalken;
class ListenAnzeige;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// The start window: three input fields, the speed options, result and list, the progress bar and
// the buttons. It owns the calculation and lends it its controls through Fenster.
class frmMain : public QWidget, public Fenster
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Centred on its screen, shown and made the active window: the program's start, shared with
    // the benchmark that times it.
    void beimStartZeigen();

    // Fenster
    QString text(Feld feld) const override;
    void setzeText(Feld feld, const QString &text) override;
    void setzeAktiv(Element element, bool aktiv) override;
    bool istGewaehlt(Element option) const override;
    void setzeBalkenMax(float wert) override;
    void setzeBalkenMin(float wert) override;
    void setzeBalkenWert(float wert) override;
    void fokusAufBerechnen() override;
    void ereignisseVerarbeiten() override;
    void meldung(const QString &text) override;

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void contextMenuEvent(QContextMenuEvent *ereignis) override;

private:
    // The window's parts, made by the constructor in this order.
    void eingabenAufbauen();
    void ausgabeAufbauen();
    void listeAufbauen();
    void verlaufAufbauen();
    void knoepfeAufbauen();
    void tastaturEinrichten();
    void elementeVerzeichnen();
    void verbinden();

    void cmdBerechnen_Click();
    void cmdAbbrechen_Click();
    void cmdHilfe_Click();
    void ausstehendeAuswahl();
    void fokusGewechselt(QWidget *neu);
    void kopiermenueZeigen(QWidget *anzeige, const QPoint &ort);
    void kopiermenuePerTastaturZeigen();
    QMenu *kopiermenue(QWidget *eltern);
    void kopiereintrag(QMenu *menue, const QString &text, Feld feld);
    void kontextmenueAnfordern(Qt::KeyboardModifiers mods);
    void antwortKopieren(Feld feld);

    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QGroupBox *Frame3;
    QGroupBox *Frame4;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QLabel *Label5;
    ListenAnzeige *Label6;
    FortschrittsBalken *ProgressBar1;
    QPushButton *cmdBerechnen;
    QPushButton *cmdAbbrechen;
    QPushButton *cmdHilfe;
    // Speaks the result to a screen reader when a run ends.
    Ansage *ergebnisAnsage;

    // What a run reaches through Fenster, each at its enum's index; filled once by the
    // constructor. The texts sit in three kinds of control, all read and written whole.
    std::array<QWidget *, elementAnzahl> elemente{};
    std::array<std::variant<QLineEdit *, QLabel *, ListenAnzeige *>, feldAnzahl> texte{};

    QMetaObject::Connection fokusVerbindung;
    // The field just entered by a mouse click, until the button is released.
    QLineEdit *perKlickBetreten = nullptr;
    // The field entered by other means, until its text is selected.
    QLineEdit *auswahlFolgt = nullptr;
    Berechnung berechnung;
};
