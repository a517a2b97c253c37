#include "frmabout.h"

#include "anwendung.h"
#include "farbwahl.h"
#include "fensterleiste.h"
#include "festegroesse.h"
#include "herausgeber.h"
#include "schrift.h"
#include "shellexec.h"
#include "steuerelement.h"
#include "symbolfeld.h"
#include "sysinfo.h"
#include "trennlinie.h"
#include "twips.h"
#include "verweislabel.h"
#include "zentrierer.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{

// Plain text: the publisher's data are build values, and a "<" in them must not start markup.
template <typename T = QLabel>
T *klartextLabel(QWidget *eltern, const char *name, const QRect &ort, const QString &text = {})
{
    auto *control = steuerelement<T>(eltern, name, ort);
    control->setText(text);
    control->setTextFormat(Qt::PlainText);
    // A label's text starts at the top of its box.
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

void faerben(QWidget *control, QPalette::ColorRole rolle, const QColor &farbe)
{
    QPalette farben = control->palette();
    farben.setColor(rolle, farbe);
    control->setPalette(farben);
}

VerweisLabel *verweis(QWidget *eltern, const char *name, const QRect &ort, const QString &text,
                      const QString &tipp)
{
    auto *control = klartextLabel<VerweisLabel>(eltern, name, ort, text);
    QFont unterstrichen = control->font();
    unterstrichen.setUnderline(true);
    control->setFont(unterstrichen);
    control->setCursor(Qt::ArrowCursor);
    control->setToolTip(tipp);
    return control;
}

// A strip filled with one colour; a dark one over a light one gives the engraved separator.
Trennlinie *farbstreifen(QWidget *eltern, int index, int links, int oben, int rechts, int breite)
{
    auto *strich = steuerelement<Trennlinie>(
        eltern, "Line1", QRect(twips(links), twips(oben), twips(rechts - links), breite));
    strich->setProperty("index", index);
    strich->setAutoFillBackground(true);
    return strich;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

frmAbout::frmAbout(QWidget *parent, SysInfoPlattform *platform)
    : QDialog(parent, FesteGroesse::flaggen(Qt::Dialog)), platform(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    FesteGroesse::einrichten(this, QSize(twips(5730), twips(5355)));
    ausDerFensterleiste(this);

    auto *picIcon = klartextLabel<SymbolFeld>(this, "picIcon", twipsRechteck(240, 240, 540, 540));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(anwendung::symbol().pixmap(32, 32));
    picIcon->setAccessibleName(QStringLiteral("Programmsymbol"));

    lblTitle = klartextLabel(this, "lblTitle", twipsRechteck(1050, 240, 3885, 480));
    lblVersion = klartextLabel(this, "lblVersion", twipsRechteck(1050, 780, 3885, 225));
    lblDescription = klartextLabel(this, "lblDescription", twipsRechteck(1050, 1125, 4365, 1290));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    klartextLabel(this, "Label1", twipsRechteck(1080, 2520, 3975, 255), utf8(herausgeber::name));
    klartextLabel(this, "Label2", twipsRechteck(1080, 2760, 3975, 255), utf8(herausgeber::strasse));
    klartextLabel(this, "Label3", twipsRechteck(1080, 3000, 3975, 255), utf8(herausgeber::ort));
    Label4 = verweis(this, "Label4", twipsRechteck(1080, 3360, 3975, 255),
                     QStringLiteral("Email: ") + utf8(herausgeber::email),
                     QStringLiteral("Klicken Sie hier, um dem Programmierer eine Email zu "
                                    "schicken ..."));
    Label5 = verweis(this, "Label5", twipsRechteck(1080, 3600, 3975, 255),
                     QStringLiteral("Internet: ") + utf8(herausgeber::webHost),
                     QStringLiteral("Klicken Sie hier, um auf die Internet-Seite des "
                                    "Programmierers zu gelangen ..."));
    klartextLabel(this, "Label6", twipsRechteck(1080, 3960, 3975, 255),
                  utf8(herausgeber::copyright));

    Line1[1] = farbstreifen(this, 1, 90, 4245, 5654, 1);
    Line1[0] = farbstreifen(this, 0, 105, 4260, 5654, 2);

    lblDisclaimer = klartextLabel(this, "lblDisclaimer", twipsRechteck(255, 4425, 3870, 825));
    lblDisclaimer->setWordWrap(true);
    // It has no text: shown, it would only be read out as an empty label.
    lblDisclaimer->hide();

    cmdOK = steuerelement<QPushButton>(this, "cmdOK", twipsRechteck(4245, 4425, 1260, 345));
    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdSysInfo =
        steuerelement<QPushButton>(this, "cmdSysInfo", twipsRechteck(4260, 4875, 1245, 345));
    cmdSysInfo->setText(QStringLiteral("&Systeminfo..."));

    setTabOrder(cmdOK, picIcon);
    setTabOrder(picIcon, cmdSysInfo);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    connect(Label4, &VerweisLabel::geklickt, this, &frmAbout::Label4_Click);
    connect(Label5, &VerweisLabel::geklickt, this, &frmAbout::Label5_Click);

    farbenSetzen();
    Form_Load();
    schrift::einpassen(this);
    // The font is fitted for the window; the links keep their underline.
    for (QLabel *link : {Label4, Label5}) {
        QFont unterstrichen = font();
        unterstrichen.setUnderline(true);
        link->setFont(unterstrichen);
    }

    Zentrierer::zentrieren(this, parent ? parent->screen() : screen());
    cmdOK->setFocus(Qt::OtherFocusReason);
}

frmAbout::~frmAbout() = default;

void frmAbout::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A theme switched while the dialog is open brings a new palette; the colours follow it.
    const bool neueFarben =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (neueFarben && lblDisclaimer)
        farbenSetzen();
}

void frmAbout::farbenSetzen()
{
    // Decided from the palette the dialog actually gets, whatever the theme is called.
    const QPalette &farben = palette();
    const bool fest = farbwahl::festeFarben(farben);
    const QColor text = fest ? QColor(Qt::black) : farben.color(QPalette::WindowText);
    for (QLabel *label : {lblTitle, lblDescription, lblDisclaimer})
        faerben(label, QPalette::WindowText, text);
    const QColor verweis = fest ? QColor(Qt::blue) : farbwahl::lesbarerVerweis(farben);
    for (QLabel *label : {static_cast<QLabel *>(Label4), static_cast<QLabel *>(Label5)})
        faerben(label, QPalette::WindowText, verweis);
    // Grey over white makes an etched separator on a light window; elsewhere the theme's own
    // shadow and light lines do, which a dark window does not outshine.
    faerben(Line1[1], QPalette::Window,
            fest ? QColor(128, 128, 128) : farben.color(QPalette::Dark));
    faerben(Line1[0], QPalette::Window, fest ? QColor(Qt::white) : farben.color(QPalette::Light));
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("Info zu ") + anwendung::titelText());
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(anwendung::versionMajor)
                            .arg(anwendung::versionMinor)
                            .arg(anwendung::versionRevision));
    lblTitle->setText(QStringLiteral("Kardolin für Quizsendungen"));
    lblDescription->setText(QStringLiteral(
        "Mit diesem Programm können Sie die Anzahl von Ziffern berechen, die in aufeinander "
        "folgenden Zahlenreihen vorkommen. So wird in einigen Quizsendungen z. B. gefragt, wie "
        "häufig die Ziffer '1' in den Zahlen '0' bis '100' vorkommt. Die genaue Berechnung ist mit "
        "diesem Programm sehr einfach möglich."));
    beschreibungSetzen();
}

void frmAbout::beschreibungSetzen()
{
    // What the dialog shows, line by line as it is read: a reader speaks a dialog's description
    // when it opens (Orca 48). Its labels alone are not enough, as readers pass over the short
    // ones, version and address lines, as if they named a control.
    QList<QLabel *> zeilen;
    for (QLabel *beschriftung : findChildren<QLabel *>())
        if (!beschriftung->isHidden() && !beschriftung->text().isEmpty())
            zeilen << beschriftung;
    std::sort(zeilen.begin(), zeilen.end(), [](const QLabel *a, const QLabel *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList text;
    for (const QLabel *zeile : std::as_const(zeilen))
        text << zeile->text();
    setAccessibleDescription(text.join(QLatin1Char('\n')));
}

QString frmAbout::MailLink() const
{
    // The address and the subject are percent-encoded; "@" stays as a mail address needs it.
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(utf8(herausgeber::email), "@")) +
           QStringLiteral("?Subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Kardolin 1.0")));
}

QString frmAbout::WebLink() const
{
    // A host with letters beyond ASCII goes out in its ASCII (punycode) form.
    const QByteArray host = QUrl::toAce(utf8(herausgeber::webHost));
    return QStringLiteral("http://") +
           QString::fromLatin1(host.isEmpty() ? QUrl::toPercentEncoding(utf8(herausgeber::webHost))
                                              : host);
}

void frmAbout::Label4_Click()
{
    // A link that cannot be opened does nothing visible.
    ShellExec(MailLink().toStdString(), 1, "open");
}

void frmAbout::Label5_Click()
{
    ShellExec(WebLink().toStdString(), 3, "open");
}

void frmAbout::cmdSysInfo_Click()
{
    // The system is asked anew at every press: a tool installed while the dialog is open is found.
    std::unique_ptr<SysInfoPlattform> system;
    if (!platform)
        system = sysinfo::systemPlattform();
    if (sysinfo::StartSysInfo(platform ? *platform : *system) == sysinfo::Ausgang::NichtVerfuegbar)
        anwendung::meldung(this,
                           QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
}
