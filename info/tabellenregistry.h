#pragma once

#include "sysinfoplattform.h"

#include <map>
#include <string>
#include <vector>

// The read side of a registry kept as a table, for systems without a registry and for tests.
// Key names compare without regard to ASCII case, as the Windows registry's do.
class TabellenRegistry : public SysInfoPlattform
{
public:
    struct Wert {
        std::uint32_t typ;
        std::string daten;
    };
    struct Eintrag {
        std::uint32_t wurzel;
        std::string schluessel;
        std::string name;
        Wert wert;
    };

    // A string value as the registry stores it: its text followed by a zero byte.
    static Wert TextWert(const std::string &text);

    explicit TabellenRegistry(std::vector<Eintrag> eintraege);

    long SchluesselOeffnen(std::uint32_t KeyRoot, const std::string &KeyName, std::uint32_t Options,
                           std::uint32_t Access, KeyHandle &Key) override;
    long WertAbfragen(KeyHandle Key, const std::string &ValueName, std::uint32_t &Type,
                      unsigned char *Data, std::uint32_t &Size) override;
    long SchluesselSchliessen(KeyHandle Key) override;

    // Keys opened and not yet closed.
    std::size_t OffeneSchluessel() const { return offene.size(); }

private:
    using SchluesselId = std::pair<std::uint32_t, std::string>;

    std::map<SchluesselId, std::map<std::string, Wert>> schluessel;
    std::map<KeyHandle, SchluesselId> offene;
    KeyHandle naechster = 1;
};
