#pragma once

#include "fenster.h"
#include "zahlenliste.h"

#include <QString>

#include <cstdint>
#include <string>

// The calculation behind "Berechnen": the start with its normalisation and range check, the three
// counting runs and the state they keep between runs. Everything runs on the window's thread;
// the only way back into it during a run is the window's event pump.
class Berechnung
{
public:
    explicit Berechnung(Fenster &fenster);
    Berechnung(const Berechnung &) = delete;
    Berechnung &operator=(const Berechnung &) = delete;

    // What a click on "Berechnen" does.
    void BerechnungStarten();
    // What a click on "Abbrechen" does: the slow and fast runs stop after the current number.
    void AbbruchAnfordern() { abbrechen = 1; }

    std::int32_t Ergebnis() const { return ergebnis; }
    const ZahlenListe &Liste() const { return liste; }

private:
    // A run relies on fields the start has normalised and tested, so only the start calls one.
    void BerechnungLangsam();
    void BerechnungSchnell();
    void BerechnungSehrSchnell();

    void EingabenSperren();
    void EingabenFreigeben();

    enum class Zaehlweise { nurGesamt, auchJeZahl };

    void ZiffernZaehlen(std::size_t rest, Zaehlweise weise);
    void ErgebnisAnzeigen();
    // Ends the run when a cancel was requested; true if it did.
    bool AbbruchAusfuehren();
    void ZahlUebernehmen();
    void LaufVorbereiten();
    void BalkenFuellen();
    int gezeigteZahl(Fenster::Feld feld) const;

    Fenster &fenster;

    std::int32_t ergebnis = 0;
    int i = 0;
    QString x;
    QString y;
    QString z;
    // Held as a short std::string: it fits the small-string buffer, so the per-number step
    // allocates nothing.
    std::string aktuellezahl;
    int anzahl = 0;
    int position = 0;
    int abbrechen = 0;
    ZahlenListe liste;
};
