#include "berechnung.h"

#include "normalisierung.h"

#include <charconv>

namespace
{

using Element = Fenster::Element;
using Feld = Fenster::Feld;

const QString abgebrochen = QStringLiteral("Abgebrochen ...");

// What a run locks besides the buttons, in the order it locks and unlocks them.
constexpr Element eingaben[] = {Element::Text1,   Element::Text2,   Element::Text3,
                                Element::Option1, Element::Option2, Element::Option3};

// Numbers have at most five digits, so the fast runs keeping seven characters after a found digit
// loses nothing.
constexpr std::size_t schnellerRest = 7;

} // namespace

Berechnung::Berechnung(Fenster &fenster) : fenster(fenster) {}

void Berechnung::BerechnungStarten()
{
    abbrechen = 0;

    // The fields are cleaned in place so that after a rejection the user sees what was compared.
    fenster.setzeText(Feld::Text1, normalisierung::zahl(fenster.text(Feld::Text1)));
    fenster.setzeText(Feld::Text2, normalisierung::zahl(fenster.text(Feld::Text2)));
    fenster.setzeText(Feld::Text3, normalisierung::ziffer(fenster.text(Feld::Text3)));

    fenster.setzeBalkenMax(100000.0f);
    fenster.setzeBalkenMin(0.0f);
    fenster.setzeBalkenWert(0.0f);

    if (normalisierung::wertVon(fenster.text(Feld::Text1)) >
        normalisierung::wertVon(fenster.text(Feld::Text2))) {
        fenster.meldung(QStringLiteral(
            "Die 'Höchste Zahl' muss gleich oder grösser als die 'Niedrigste Zahl' sein!"));
        fenster.setzeText(Feld::Label5, abgebrochen);
        fenster.setzeText(Feld::Label6, QString());
        return;
    }

    fenster.setzeText(Feld::Label5, QStringLiteral("Wird berechnet ..."));
    fenster.setzeText(Feld::Label6, QString());

    if (fenster.istGewaehlt(Element::Option2))
        BerechnungSchnell();
    else if (fenster.istGewaehlt(Element::Option3))
        BerechnungSehrSchnell();
    else
        BerechnungLangsam();
}

void Berechnung::EingabenSperren()
{
    fenster.setzeAktiv(Element::cmdBerechnen, false);
    fenster.setzeAktiv(Element::cmdHilfe, false);
    fenster.setzeAktiv(Element::cmdAbbrechen, true);
    for (Element eingabe : eingaben)
        fenster.setzeAktiv(eingabe, false);
}

void Berechnung::EingabenFreigeben()
{
    fenster.setzeAktiv(Element::cmdBerechnen, true);
    fenster.fokusAufBerechnen();
    fenster.setzeAktiv(Element::cmdHilfe, true);
    fenster.setzeAktiv(Element::cmdAbbrechen, false);
    for (Element eingabe : eingaben)
        fenster.setzeAktiv(eingabe, true);
}

int Berechnung::gezeigteZahl(Feld feld) const
{
    return fenster.text(feld).toInt();
}

void Berechnung::LaufVorbereiten()
{
    // Max before Min: the start left Max at 100000 and Min at 0, so Min never passes Max.
    fenster.setzeBalkenMax(static_cast<float>(gezeigteZahl(Feld::Text2) + 1));
    fenster.setzeBalkenMin(static_cast<float>(gezeigteZahl(Feld::Text1)));
    x = fenster.text(Feld::Text1);
    y = fenster.text(Feld::Text2);
    z = fenster.text(Feld::Text3);
}

void Berechnung::BalkenFuellen()
{
    fenster.setzeBalkenWert(static_cast<float>(gezeigteZahl(Feld::Text2) + 1));
}

void Berechnung::ZahlUebernehmen()
{
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, i).ptr;
    aktuellezahl.assign(puffer, ende);
}

void Berechnung::ZiffernZaehlen(std::size_t rest, Zaehlweise weise)
{
    // The sought digit is one ASCII character; anything else can match nothing.
    const char gesucht = z.size() == 1 && z.at(0).unicode() < 128 ? char(z.at(0).unicode()) : '\0';
    const auto suchen = [&] {
        const std::size_t fund = gesucht ? aktuellezahl.find(gesucht) : std::string::npos;
        position = fund == std::string::npos ? 0 : static_cast<int>(fund) + 1;
    };

    // Each found digit is overwritten with "x", which is what lets the next search from the start
    // move on.
    suchen();
    while (position > 0) {
        ++ergebnis;
        if (weise == Zaehlweise::auchJeZahl)
            ++anzahl;
        const std::size_t fund = static_cast<std::size_t>(position) - 1;
        if (aktuellezahl.size() > fund + 1 + rest)
            aktuellezahl.resize(fund + 1 + rest);
        aktuellezahl[fund] = 'x';
        suchen();
    }
}

bool Berechnung::AbbruchAusfuehren()
{
    if (abbrechen != 1)
        return false;
    // No result is written: the bar and the list label keep what they showed.
    fenster.setzeText(Feld::Label5, abgebrochen);
    EingabenFreigeben();
    return true;
}

void Berechnung::ErgebnisAnzeigen()
{
    const QString zahl = QString::number(ergebnis);
    fenster.setzeText(Feld::Label5, ergebnis == 1 ? zahl + QStringLiteral(" Ziffer")
                                                  : zahl + QStringLiteral(" Ziffern"));
}

void Berechnung::BerechnungLangsam()
{
    EingabenSperren();
    fenster.ereignisseVerarbeiten();
    ergebnis = 0;
    liste.leeren();
    fenster.setzeText(Feld::Label6, QString());
    LaufVorbereiten();

    const int bis = y.toInt();
    for (i = x.toInt(); i <= bis; ++i) {
        ZahlUebernehmen();
        anzahl = 0;
        fenster.setzeBalkenWert(static_cast<float>(i));
        fenster.ereignisseVerarbeiten();
        ZiffernZaehlen(aktuellezahl.size(), Zaehlweise::auchJeZahl);
        if (anzahl > 0) {
            liste.voranstellen(i, anzahl);
            fenster.setzeText(Feld::Label6, liste.kopf());
        }
        if (AbbruchAusfuehren())
            return;
    }

    ErgebnisAnzeigen();
    fenster.setzeText(Feld::Label6, liste.text());
    BalkenFuellen();
    EingabenFreigeben();
}

void Berechnung::BerechnungSchnell()
{
    EingabenSperren();
    fenster.ereignisseVerarbeiten();
    ergebnis = 0;
    liste.leeren();
    fenster.setzeText(Feld::Label6,
                      QStringLiteral("\r\nBei der schnellen Berechnung werden hier keine Zahlen "
                                     "angezeigt!"));
    LaufVorbereiten();

    const int bis = y.toInt();
    for (i = x.toInt(); i <= bis; ++i) {
        ZahlUebernehmen();
        fenster.setzeBalkenWert(static_cast<float>(i));
        fenster.ereignisseVerarbeiten();
        ZiffernZaehlen(schnellerRest, Zaehlweise::nurGesamt);
        if (AbbruchAusfuehren())
            return;
    }

    ErgebnisAnzeigen();
    BalkenFuellen();
    EingabenFreigeben();
}

void Berechnung::BerechnungSehrSchnell()
{
    EingabenSperren();
    // This run never looks at the cancel request, so the button must not invite one.
    fenster.setzeAktiv(Element::cmdAbbrechen, false);
    ergebnis = 0;
    liste.leeren();
    fenster.setzeText(Feld::Label6,
                      QStringLiteral("\r\nBei der sehr schnellen Berechnung werden hier keine "
                                     "Zahlen angezeigt und ein Abbruch der Berechnung ist nicht "
                                     "möglich!"));
    fenster.ereignisseVerarbeiten();
    LaufVorbereiten();

    const int bis = y.toInt();
    for (i = x.toInt(); i <= bis; ++i) {
        ZahlUebernehmen();
        fenster.setzeBalkenWert(static_cast<float>(i));
        ZiffernZaehlen(schnellerRest, Zaehlweise::nurGesamt);
    }

    ErgebnisAnzeigen();
    BalkenFuellen();
    EingabenFreigeben();
}
