#pragma once

#include <QString>

#include <cstddef>

// What a counting run uses of the main window. The main window implements it; tests implement it
// with a recorder, which keeps the runs testable without widgets.
class Fenster
{
public:
    // Controls whose enabled state a run switches. Option3 stays last: elementAnzahl counts on it.
    enum class Element {
        cmdBerechnen,
        cmdHilfe,
        cmdAbbrechen,
        Text1,
        Text2,
        Text3,
        Option1,
        Option2,
        Option3
    };
    // Controls whose text a run reads or writes whole. Label6 stays last: feldAnzahl counts on it.
    enum class Feld { Text1, Text2, Text3, Label5, Label6 };

    // For tables indexed by the two enums above.
    static constexpr std::size_t elementAnzahl = static_cast<std::size_t>(Element::Option3) + 1;
    static constexpr std::size_t feldAnzahl = static_cast<std::size_t>(Feld::Label6) + 1;

    virtual ~Fenster() = default;

    virtual QString text(Feld feld) const = 0;
    virtual void setzeText(Feld feld, const QString &text) = 0;
    virtual void setzeAktiv(Element element, bool aktiv) = 0;
    // Only the three speed options are asked.
    virtual bool istGewaehlt(Element option) const = 0;

    virtual void setzeBalkenMax(float wert) = 0;
    virtual void setzeBalkenMin(float wert) = 0;
    virtual void setzeBalkenWert(float wert) = 0;

    virtual void fokusAufBerechnen() = 0;
    // Processes all pending window events once, then returns.
    virtual void ereignisseVerarbeiten() = 0;
    // Modal message box with an OK button only; returns when it is closed.
    virtual void meldung(const QString &text) = 0;

protected:
    Fenster() = default;
    Fenster(const Fenster &) = default;
    Fenster &operator=(const Fenster &) = default;
};
