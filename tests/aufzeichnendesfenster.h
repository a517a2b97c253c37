#pragma once

#include "fenster.h"

#include <QMap>
#include <QStringList>

#include <functional>

// A stand-in window for the counting logic: it holds the texts and states that a run reads and
// writes and logs every change in order, so tests can check both outcomes and sequences.
class AufzeichnendesFenster : public Fenster
{
public:
    AufzeichnendesFenster(const QString &von, const QString &bis, const QString &ziffer,
                          Element geschwindigkeit = Element::Option1)
        : gewaehlt(geschwindigkeit)
    {
        texte[Feld::Text1] = von;
        texte[Feld::Text2] = bis;
        texte[Feld::Text3] = ziffer;
    }

    QString text(Feld feld) const override { return texte.value(feld); }
    void setzeText(Feld feld, const QString &text) override
    {
        texte[feld] = text;
        if (feld == Feld::Label6)
            label6Verlauf << text;
        else
            protokoll << QStringLiteral("text %1 %2").arg(name(feld), text);
    }
    void setzeAktiv(Element element, bool aktiv) override
    {
        aktivitaet[element] = aktiv;
        protokoll << QStringLiteral("%1 %2").arg(aktiv ? "an" : "aus", name(element));
    }
    bool istGewaehlt(Element option) const override { return option == gewaehlt; }
    void setzeBalkenMax(float wert) override { balken("Max", balkenMax = wert); }
    void setzeBalkenMin(float wert) override { balken("Min", balkenMin = wert); }
    void setzeBalkenWert(float wert) override
    {
        // Every number sets the value; only the first ones and the last are logged.
        ++wertAufrufe;
        if (wertAufrufe <= 3)
            balken("Value", wert);
        balkenWert = wert;
    }
    void fokusAufBerechnen() override { protokoll << QStringLiteral("fokus cmdBerechnen"); }
    void ereignisseVerarbeiten() override
    {
        ++pumpen;
        if (beimPumpen)
            beimPumpen(pumpen);
    }
    void meldung(const QString &text) override { protokoll << QStringLiteral("meldung ") + text; }

    bool istAktiv(Element element) const { return aktivitaet.value(element, true); }

    static QString name(Feld feld)
    {
        static const char *namen[] = {"Text1", "Text2", "Text3", "Label5", "Label6"};
        return QLatin1String(namen[int(feld)]);
    }
    static QString name(Element element)
    {
        static const char *namen[] = {"cmdBerechnen", "cmdHilfe", "cmdAbbrechen", "Text1",  "Text2",
                                      "Text3",        "Option1",  "Option2",      "Option3"};
        return QLatin1String(namen[int(element)]);
    }

    QMap<Feld, QString> texte;
    QMap<Element, bool> aktivitaet;
    Element gewaehlt;
    QStringList protokoll;
    QStringList label6Verlauf;
    float balkenMax = 0, balkenMin = 0, balkenWert = 0;
    int wertAufrufe = 0;
    int pumpen = 0;
    // Called with the pump's running count, which is where a user's click would land.
    std::function<void(int)> beimPumpen;

private:
    void balken(const char *was, float wert)
    {
        protokoll << QStringLiteral("%1 %2").arg(QLatin1String(was)).arg(double(wert));
    }
};
