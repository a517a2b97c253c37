#include "frmmain.h"

#include "ansage.h"
#include "anwendung.h"
#include "beschriftungzugang.h"
#include "feldzugang.h"
#include "fensterzugang.h"
#include "festegroesse.h"
#include "fortschrittsbalken.h"
#include "frmabout.h"
#include "listenanzeige.h"
#include "optionzugang.h"
#include "schrift.h"
#include "standardknopf.h"
#include "steuerelement.h"
#include "trennlinie.h"
#include "twips.h"
#include "zentrierer.h"
#include "zugangsfabrik.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <utility>
#include <variant>

namespace
{

// A label's text starts at the top of its box, level with the text of the field beside it.
QLabel *obenbuendigesLabel(QWidget *eltern, const char *name, const QRect &ort, const QString &text,
                           const QString &tipp)
{
    auto *beschriftung = steuerelement<QLabel>(eltern, name, ort);
    beschriftung->setText(text);
    beschriftung->setToolTip(tipp);
    beschriftung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return beschriftung;
}

QLineEdit *textFeld(QWidget *eltern, const char *name, const QRect &ort, const QString &text,
                    int laenge, const QString &tipp, const QString &zugaenglich)
{
    auto *feld = steuerelement<QLineEdit>(eltern, name, ort);
    feld->setMaxLength(laenge);
    feld->setText(text);
    feld->setToolTip(tipp);
    feld->setAccessibleName(zugaenglich);
    FeldZugang::einrichten(feld);
    return feld;
}

QRadioButton *option(QWidget *eltern, const char *name, const QRect &ort, const QString &text,
                     const QString &tipp)
{
    auto *knopf = steuerelement<QRadioButton>(eltern, name, ort);
    knopf->setText(text);
    knopf->setToolTip(tipp);
    return knopf;
}

template <typename Knopf = QPushButton>
Knopf *knopf(QWidget *eltern, const char *name, const QRect &ort, const QString &text,
             const QString &tipp)
{
    auto *schaltflaeche = steuerelement<Knopf>(eltern, name, ort);
    schaltflaeche->setText(text);
    schaltflaeche->setToolTip(tipp);
    // Enter on a focused button presses that button, as on Windows; Qt does so only in dialogs
    // unless asked.
    schaltflaeche->setAutoDefault(true);
    return schaltflaeche;
}

QGroupBox *rahmen(QWidget *eltern, const char *name, const QRect &ort, const QString &titel)
{
    auto *gruppe = steuerelement<QGroupBox>(eltern, name, ort);
    gruppe->setTitle(titel);
    return gruppe;
}

void schattenlinie(QWidget *eltern, const char *name, int links, int oben, int rechts)
{
    auto *strich = steuerelement<Trennlinie>(
        eltern, name, QRect(twips(links), twips(oben), twips(rechts - links), 1));
    strich->setFrameShape(QFrame::HLine);
    strich->setFrameShadow(QFrame::Plain);
    strich->setLineWidth(1);
    QPalette farben = strich->palette();
    farben.setColor(QPalette::WindowText, farben.color(QPalette::Dark));
    strich->setPalette(farben);
}

const QString tippT1 = QStringLiteral(
    "Geben Sie hier die erste Zahl an, die nach der gesuchten Ziffer durchsucht werden soll. "
    "Zahlen von 0 - 99999 sind möglich ...");
const QString tippT2 = QStringLiteral(
    "Geben Sie hier die letzte Zahl an, die nach der gesuchten Ziffer durchsucht werden soll. "
    "Zahlen von 0 - 99999 sind möglich ...");
const QString tippT3 = QStringLiteral("Geben Sie hier die Ziffer an, nach der gesucht werden soll. "
                                      "Zahlen von 0 - 9 sind möglich ...");
const QString ergebnisTitel = QStringLiteral("Ergebnis:");
const QString tippT5 =
    QStringLiteral("Hier steht nach der Berechnung die Anzahl der gefundenen Ziffern ...");

template <typename Enum> constexpr std::size_t platz(Enum wert)
{
    return static_cast<std::size_t>(wert);
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent, FesteGroesse::flaggen(Qt::Window, Qt::WindowMinimizeButtonHint)),
      berechnung(*this)
{
    // Before anything can ask for the window's interface: Qt keeps the first one made.
    zugangEinrichten<frmMain, FensterZugang>();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Häufigkeit von Ziffern berechen"));
    FesteGroesse::einrichten(this, QSize(twips(5055), twips(4830)));

    eingabenAufbauen();
    ausgabeAufbauen();
    listeAufbauen();
    verlaufAufbauen();
    knoepfeAufbauen();
    tastaturEinrichten();
    elementeVerzeichnen();
    verbinden();

    // The result label must also hold the longest text a run writes there.
    Label5->setText(QStringLiteral("Wird berechnet ..."));
    schrift::einpassen(this);
    Label5->clear();
    // The list's place was drawn for a frame whose border runs through the middle of its caption;
    // styles that put the border below the caption would have the first line cross it.
    Label6->setContentsMargins(0, qMax(0, Frame3->contentsRect().top() - Label6->y()), 0, 0);
    ergebnisAnsage = new Ansage(this);
    Text1->setFocus(Qt::OtherFocusReason);
}

// The frame "Eingaben": the three fields with their labels, and the speed options.
void frmMain::eingabenAufbauen()
{
    Frame1 =
        rahmen(this, "Frame1", twipsRechteck(120, 120, 3135, 3015), QStringLiteral("Eingaben"));
    QLabel *Label1 = obenbuendigesLabel(Frame1, "Label1", twipsRechteck(240, 360, 1215, 375),
                                        QStringLiteral("Niedrigste Zahl:"), tippT1);
    Text1 = textFeld(Frame1, "Text1", twipsRechteck(1560, 280, 855, 285), QStringLiteral("0"), 5,
                     tippT1, QStringLiteral("Niedrigste Zahl"));
    QLabel *Label2 = obenbuendigesLabel(Frame1, "Label2", twipsRechteck(240, 840, 1335, 255),
                                        QStringLiteral("Höchste Zahl:"), tippT2);
    Text2 = textFeld(Frame1, "Text2", twipsRechteck(1560, 760, 855, 285), QStringLiteral("100"), 5,
                     tippT2, QStringLiteral("Höchste Zahl"));
    schattenlinie(Frame1, "Line1", 120, 1200, 3000);
    QLabel *Label3 = obenbuendigesLabel(Frame1, "Label3", twipsRechteck(240, 1400, 1215, 255),
                                        QStringLiteral("Gesuchte Ziffer:"), tippT3);
    Text3 = textFeld(Frame1, "Text3", twipsRechteck(1560, 1320, 375, 285), QStringLiteral("1"), 1,
                     tippT3, QStringLiteral("Gesuchte Ziffer"));
    schattenlinie(Frame1, "Line2", 120, 1800, 3000);
    QLabel *Label7 = obenbuendigesLabel(
        Frame1, "Label7", twipsRechteck(240, 1920, 1095, 255), QStringLiteral("Berechnung:"),
        QStringLiteral("Hier können Sie die Geschwindigkeit der Berechnung angeben. Für ältere "
                       "Computer und grössere Zahlenmengen sehr zu empfehlen ..."));
    Option1 =
        option(Frame1, "Option1", twipsRechteck(1560, 1920, 1455, 255), QStringLiteral("langsam"),
               QStringLiteral("Klicken Sie hier für die langsame Berechnung. Hierbei werden "
                              "die einzelnen Ziffern rechts angezeigt ..."));
    Option2 =
        option(Frame1, "Option2", twipsRechteck(1560, 2280, 1455, 255), QStringLiteral("schnell"),
               QStringLiteral("Klicken Sie hier für die schnelle Berechnung. Es werden "
                              "hierbei keine einzelnen Zahlen rechts angezeigt ..."));
    Option3 = option(Frame1, "Option3", twipsRechteck(1560, 2640, 1455, 255),
                     QStringLiteral("sehr schnell"),
                     QStringLiteral("Klicken Sie hier für die sehr schnelle Berechnung. Es werden "
                                    "keine einzelnen Zahlen rechts angezeigt und ein Abbruch ist "
                                    "nicht möglich ..."));
    Option1->setChecked(true);
    // Tab and Shift+Tab enter the options at the chosen one, as on Windows. Qt takes the others
    // out of the tab chain only once an option has had the focus; until then Shift+Tab from
    // "Berechnen" came in at "sehr schnell".
    for (QRadioButton *knopf : {Option2, Option3})
        knopf->setFocusPolicy(Qt::FocusPolicy(knopf->focusPolicy() & ~Qt::TabFocus));
    // Each label names the control beside it for assistive technology (without a mnemonic: the
    // texts stay as they are), and "Berechnung:" names all three options.
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    BeschriftungZugang::benennen(Label7, {Option1, Option2, Option3});
    for (QRadioButton *knopf : {Option1, Option2, Option3})
        OptionZugang::beschriften(knopf, Label7);
}

// The frame "Ausgabe": the result.
void frmMain::ausgabeAufbauen()
{
    Frame2 = rahmen(this, "Frame2", twipsRechteck(120, 3240, 3135, 855), QStringLiteral("Ausgabe"));
    QLabel *Label4 = obenbuendigesLabel(Frame2, "Label4", twipsRechteck(240, 360, 1095, 255),
                                        ergebnisTitel, tippT5);
    Label5 = obenbuendigesLabel(Frame2, "Label5", twipsRechteck(1560, 360, 1335, 255), QString(),
                                tippT5);
    // The result is read as the label's own text, announced at every change; "Ergebnis:" names it.
    Label4->setBuddy(Label5);
}

// The frame "Gezählte Ziffern": the list of counted numbers.
void frmMain::listeAufbauen()
{
    Frame3 = rahmen(this, "Frame3", twipsRechteck(3360, 120, 1575, 3015),
                    QStringLiteral("Gezählte Ziffern"));
    Label6 = steuerelement<ListenAnzeige>(Frame3, "Label6", twipsRechteck(120, 240, 1335, 2715));
    Label6->setToolTip(QStringLiteral("Hier sehen Sie, bei einer langsamen Berechnung, die "
                                      "letzten berechneten Zahlen samt Ziffern ..."));
}

// The frame "Verlauf": the progress bar.
void frmMain::verlaufAufbauen()
{
    Frame4 =
        rahmen(this, "Frame4", twipsRechteck(3360, 3240, 1575, 855), QStringLiteral("Verlauf"));
    ProgressBar1 = steuerelement<FortschrittsBalken>(Frame4, "ProgressBar1",
                                                     twipsRechteck(120, 360, 1335, 255));
    ProgressBar1->setToolTip(
        QStringLiteral("Hier sehen Sie, wie weit die Berechnung vorangeschritten ist ..."));
    ProgressBar1->setAccessibleName(QStringLiteral("Verlauf"));
}

// The three buttons below the frames.
void frmMain::knoepfeAufbauen()
{
    cmdBerechnen = knopf<StandardKnopf>(
        this, "cmdBerechnen", twipsRechteck(120, 4200, 1575, 495), QStringLiteral("Berechnen"),
        QStringLiteral("Hiermit wird die Berechnung gestartet ..."));
    cmdBerechnen->setDefault(true);
    cmdAbbrechen = knopf(
        this, "cmdAbbrechen", twipsRechteck(1800, 4200, 1455, 495), QStringLiteral("Abbrechen"),
        QStringLiteral("Durch diese Schaltfläche wird die Berechnung abgebrochen ..."));
    cmdAbbrechen->setEnabled(false);
    cmdHilfe =
        knopf(this, "cmdHilfe", twipsRechteck(3360, 4200, 1575, 495), QStringLiteral("Hilfe"),
              QStringLiteral("Hiermit bekommen Sie nähere Informationen zu diesem Programm ..."));
}

void frmMain::tastaturEinrichten()
{
    // Labels, frames and the bar never take the focus; only the tab stops below do.
    const QList<QWidget *> reihenfolge{Text1,   Text2,        Text3,        Option1, Option2,
                                       Option3, cmdBerechnen, cmdAbbrechen, cmdHilfe};
    for (qsizetype k = 1; k < reihenfolge.size(); ++k)
        setTabOrder(reihenfolge[k - 1], reihenfolge[k]);
    for (QLineEdit *feld : {Text1, Text2, Text3})
        feld->installEventFilter(this);
}

void frmMain::elementeVerzeichnen()
{
    elemente[platz(Element::cmdBerechnen)] = cmdBerechnen;
    elemente[platz(Element::cmdHilfe)] = cmdHilfe;
    elemente[platz(Element::cmdAbbrechen)] = cmdAbbrechen;
    elemente[platz(Element::Text1)] = Text1;
    elemente[platz(Element::Text2)] = Text2;
    elemente[platz(Element::Text3)] = Text3;
    elemente[platz(Element::Option1)] = Option1;
    elemente[platz(Element::Option2)] = Option2;
    elemente[platz(Element::Option3)] = Option3;
    texte[platz(Feld::Text1)] = Text1;
    texte[platz(Feld::Text2)] = Text2;
    texte[platz(Feld::Text3)] = Text3;
    texte[platz(Feld::Label5)] = Label5;
    texte[platz(Feld::Label6)] = Label6;
}

void frmMain::verbinden()
{
    // The answer can be taken away: a right-click on the result or the list offers to copy it.
    for (QWidget *anzeige : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label6)}) {
        anzeige->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(anzeige, &QWidget::customContextMenuRequested, this,
                [this, anzeige](const QPoint &ort) { kopiermenueZeigen(anzeige, ort); });
    }
    connect(Label6, &ListenAnzeige::kopierenGewuenscht, this,
            [this] { antwortKopieren(Feld::Label6); });

    connect(cmdBerechnen, &QPushButton::clicked, this, &frmMain::cmdBerechnen_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmMain::cmdAbbrechen_Click);
    connect(cmdHilfe, &QPushButton::clicked, this, &frmMain::cmdHilfe_Click);
    fokusVerbindung = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget *, QWidget *neu) { fokusGewechselt(neu); });
}

frmMain::~frmMain()
{
    // QWidget's destructor hides the window, which moves the focus once more; by then this is no
    // longer a frmMain and its buttons are being destroyed.
    disconnect(fokusVerbindung);
}

void frmMain::beimStartZeigen()
{
    Zentrierer::zentrieren(this, screen());
    show();
    activateWindow();
}

void frmMain::cmdBerechnen_Click()
{
    berechnung.BerechnungStarten();
    // The run's last steps of the bar and the list go first, so that nothing of the run is told
    // after the result.
    ProgressBar1->mitteilungNachholen();
    Label6->mitteilungNachholen();
    // A reader speaks on its own only what happens to the focused control, and at the end of a run
    // that is "Berechnen", whose name says nothing of the result. Told once the run is over and the
    // focus is back, so that a reader speaks the result after the button, not before it.
    ergebnisAnsage->sagen(ergebnisTitel + u' ' + Label5->text());
}

void frmMain::cmdAbbrechen_Click()
{
    berechnung.AbbruchAnfordern();
}

void frmMain::cmdHilfe_Click()
{
    // Made anew for every showing, so each one starts from freshly loaded texts.
    frmAbout dialog(this);
    dialog.exec();
}

QMenu *frmMain::kopiermenue(QWidget *eltern)
{
    // During a run the texts change under the menu, and the window takes no other input either.
    if (!cmdBerechnen->isEnabled())
        return nullptr;
    auto *menue = new QMenu(eltern);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    return menue;
}

void frmMain::kopiereintrag(QMenu *menue, const QString &text, Feld feld)
{
    menue->addAction(text, this, [this, feld] { antwortKopieren(feld); });
}

void frmMain::kopiermenueZeigen(QWidget *anzeige, const QPoint &ort)
{
    QMenu *menue = kopiermenue(anzeige);
    if (!menue)
        return;
    kopiereintrag(menue, QStringLiteral("&Kopieren"),
                  anzeige == Label5 ? Feld::Label5 : Feld::Label6);
    menue->popup(anzeige->mapToGlobal(ort));
}

void frmMain::kopiermenuePerTastaturZeigen()
{
    // One menu for both: the keyboard reaches neither the result nor the list, which never take
    // the focus. Two entries both called "Kopieren" could not be told apart, so each names what
    // it copies with the window's own words for it.
    QMenu *menue = kopiermenue(this);
    if (!menue)
        return;
    kopiereintrag(menue, QStringLiteral("&Ergebnis kopieren"), Feld::Label5);
    kopiereintrag(menue, QStringLiteral("&Gezählte Ziffern kopieren"), Feld::Label6);
    // Below the result, whatever the mouse pointer's place: the menu belongs to the answer.
    menue->popup(Label5->mapToGlobal(Label5->rect().bottomLeft()));
    // With its first entry chosen, as a menu opened by key is: Enter takes it, and a screen
    // reader speaks the entry along with the menu.
    menue->setActiveAction(menue->actions().constFirst());
}

void frmMain::kontextmenueAnfordern(Qt::KeyboardModifiers mods)
{
    // What Windows does for both keys and X11 for the menu key, before the key itself arrives (so
    // the key then goes to the menu already open): ask the control with the focus for its menu,
    // at its caret or its middle. A field opens its own; anything else leaves the request to the
    // window.
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    const QPoint ort = ziel->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent anfrage(QContextMenuEvent::Keyboard, ort, ziel->mapToGlobal(ort), mods);
    QApplication::sendEvent(ziel, &anfrage);
}

void frmMain::contextMenuEvent(QContextMenuEvent *ereignis)
{
    // A right-click on the window, a button or an option still offers nothing.
    if (ereignis->reason() != QContextMenuEvent::Keyboard) {
        QWidget::contextMenuEvent(ereignis);
        return;
    }
    kopiermenuePerTastaturZeigen();
}

void frmMain::antwortKopieren(Feld feld)
{
    // Not during a run, however asked: the menu is not offered then either.
    if (cmdBerechnen->isEnabled())
        QGuiApplication::clipboard()->setText(text(feld));
}

bool frmMain::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // GotFocus of the three fields: typing replaces the whole value, however the focus came. A
    // click places the cursor after the focus has arrived, so a field entered by the mouse is
    // selected once the button is released, unless the user has dragged a selection of their own.
    auto *feld = qobject_cast<QLineEdit *>(objekt);
    if (!feld)
        return QWidget::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        // A key that came together with the one that moved the focus here replaces the value too.
        if (auswahlFolgt == feld)
            ausstehendeAuswahl();
        // Alt with a letter is a mnemonic or nothing, never text: a native field does not take
        // it either. Ctrl+Alt stays, as Windows reports AltGr so.
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        const Qt::KeyboardModifiers mods = taste->modifiers();
        if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) &&
            !taste->text().isEmpty() && taste->text().front().isPrint())
            return true;
        break;
    }
    case QEvent::FocusIn: {
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(ereignis)->reason();
        if (grund == Qt::MouseFocusReason) {
            feld->selectAll();
            perKlickBetreten = feld;
            break;
        }
        // Selected once readers have heard of the focus, which Qt tells them after the FocusIn:
        // Orca speaks a selection that comes first on its own, before the field's name, and then
        // the value again with it. QLineEdit selects at once for Tab and shortcuts, so it takes
        // this focus as any other.
        auswahlFolgt = feld;
        QMetaObject::invokeMethod(this, &frmMain::ausstehendeAuswahl, Qt::QueuedConnection);
        if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
            grund == Qt::ShortcutFocusReason) {
            QFocusEvent ohneAuswahl(QEvent::FocusIn, Qt::OtherFocusReason);
            static_cast<QObject *>(feld)->event(&ohneAuswahl);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (perKlickBetreten == feld && !feld->hasSelectedText())
            feld->selectAll();
        perKlickBetreten = nullptr;
        break;
    case QEvent::FocusOut:
        perKlickBetreten = nullptr;
        auswahlFolgt = nullptr;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void frmMain::ausstehendeAuswahl()
{
    if (QLineEdit *feld = std::exchange(auswahlFolgt, nullptr))
        feld->selectAll();
}

void frmMain::fokusGewechselt(QWidget *neu)
{
    // "Berechnen" is the window's default button: it looks it whenever no other push button has
    // the focus, as in a dialog. Qt keeps that look only in dialogs and drops it for good the
    // first time the button loses the focus.
    const auto *knopf = qobject_cast<QPushButton *>(neu);
    const bool andererKnopf = knopf && knopf != cmdBerechnen && isAncestorOf(knopf);
    cmdBerechnen->setDefault(!andererKnopf);
}

void frmMain::keyPressEvent(QKeyEvent *ereignis)
{
    // Fields and options leave Enter and Escape to their window. Enter presses the default button;
    // the window has no cancel button, so Escape does nothing at all.
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (cmdBerechnen->isEnabled())
            cmdBerechnen->click();
        ereignis->accept();
        return;
    case Qt::Key_Escape:
        ereignis->accept();
        return;
    default:
        // The menu key and Shift+F10 that no menu has taken yet.
        if (ereignis->key() == Qt::Key_Menu ||
            ereignis->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
            kontextmenueAnfordern(ereignis->modifiers());
            ereignis->accept();
            return;
        }
        QWidget::keyPressEvent(ereignis);
    }
}

void frmMain::closeEvent(QCloseEvent *ereignis)
{
    // A run holds the window's thread; closing under it would pull the controls from beneath it.
    if (!cmdBerechnen->isEnabled()) {
        ereignis->ignore();
        return;
    }
    QWidget::closeEvent(ereignis);
}

QString frmMain::text(Feld feld) const
{
    return std::visit([](const auto *halter) { return QString(halter->text()); },
                      texte[platz(feld)]);
}

void frmMain::setzeText(Feld feld, const QString &text)
{
    // A field given the text it already holds would tell a screen reader that its text was
    // deleted and typed anew, at every start of a run. Labels ignore an unchanged text themselves.
    std::visit(
        [&text](auto *halter) {
            if (halter->text() != text)
                halter->setText(text);
        },
        texte[platz(feld)]);
}

void frmMain::setzeAktiv(Element element, bool aktiv)
{
    QWidget *bedienelement = elemente[platz(element)];
    // A control that is disabled while it has the focus hands it to the window. Qt would pass it
    // on to the next control in the tab order, and as a run disables one after the other, the
    // focus would hop along them and come to rest on "Abbrechen", where a second Enter or a Space
    // cancels the run just started. The window ignores keys until the run ends; Tab still
    // reaches "Abbrechen". Clearing the focus would do as much for the keys, but Qt then tells a
    // screen reader that the control losing the focus has it.
    if (!aktiv && bedienelement->hasFocus())
        setFocus(Qt::OtherFocusReason);
    bedienelement->setEnabled(aktiv);
}

bool frmMain::istGewaehlt(Element option) const
{
    const auto *knopf = qobject_cast<const QRadioButton *>(elemente[platz(option)]);
    return knopf && knopf->isChecked();
}

void frmMain::setzeBalkenMax(float wert)
{
    ProgressBar1->setzeMax(wert);
}

void frmMain::setzeBalkenMin(float wert)
{
    ProgressBar1->setzeMin(wert);
}

void frmMain::setzeBalkenWert(float wert)
{
    ProgressBar1->setzeWert(wert);
}

void frmMain::fokusAufBerechnen()
{
    cmdBerechnen->setFocus(Qt::OtherFocusReason);
}

void frmMain::ereignisseVerarbeiten()
{
    QCoreApplication::processEvents();
}

void frmMain::meldung(const QString &text)
{
    anwendung::meldung(this, text);
}
