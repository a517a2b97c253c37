#pragma once

#include <QString>

#include <vector>

// The slow run's list of counted numbers, newest entry first. Each entry reads
// "Zahl: <number> Zi.: <count>" followed by a carriage return and a line feed.
//
// A full-range run makes some 41,000 entries. Putting each in front of one growing text would
// copy the whole text every time, so the entries are kept as numbers and the head that the run
// shows is kept on its own; the whole text is made only when it is asked for.
class ZahlenListe
{
public:
    // How many characters of the newest entries are shown while a run goes on.
    static constexpr qsizetype kopfLaenge = 300;

    void leeren();
    void voranstellen(int zahl, int anzahl);

    bool istLeer() const { return eintraege.empty(); }
    // The first kopfLaenge characters of text(), or all of it when shorter.
    const QString &kopf() const { return kopfText; }
    QString text() const;

private:
    struct Eintrag {
        int zahl;
        int anzahl;
    };
    static void anhaengen(QString &ziel, const Eintrag &eintrag);

    std::vector<Eintrag> eintraege; // oldest first
    QString kopfText;
    qsizetype gesamtLaenge = 0;
};
