/*
 * Each insertion updates the entries, the running total length and the head together, so the head
 * always matches the start of what text() would build.
 */
#include "zahlenliste.h"

void ZahlenListe::leeren()
{
    eintraege.clear();
    kopfText.clear();
    gesamtLaenge = 0;
}

void ZahlenListe::anhaengen(QString &ziel, const Eintrag &eintrag)
{
    ziel += QLatin1String("Zahl: ");
    ziel += QString::number(eintrag.zahl);
    ziel += QLatin1String(" Zi.: ");
    ziel += QString::number(eintrag.anzahl);
    ziel += QLatin1String("\r\n");
}

void ZahlenListe::voranstellen(int zahl, int anzahl)
{
    const Eintrag neu{zahl, anzahl};
    eintraege.push_back(neu);

    QString kopf;
    kopf.reserve(kopfLaenge + 32);
    anhaengen(kopf, neu);
    // Added before the old head joins kopf, so only the new entry's characters count.
    gesamtLaenge += kopf.size();
    // A 16-character entry leaves room for 284 old ones.
    kopf += QStringView(kopfText).left(qMax<qsizetype>(0, kopfLaenge - kopf.size()));
    kopf.truncate(kopfLaenge);
    kopfText = kopf;
}

QString ZahlenListe::text() const
{
    QString ganz;
    ganz.reserve(gesamtLaenge);
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
        anhaengen(ganz, *it);
    return ganz;
}
