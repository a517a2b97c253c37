/*
 * Answers registry lookups from a map filled once in the constructor. Opening a key hands out a
 * number that stands for its root and folded name; queries go through that number until closing
 * erases it. Names are folded both when stored and when looked up, so the two sides meet.
 */
#include "tabellenregistry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

std::string gefaltet(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c < 128 ? char(std::tolower(c)) : char(c); });
    return name;
}

} // namespace

TabellenRegistry::Wert TabellenRegistry::TextWert(const std::string &text)
{
    return Wert{REG_SZ_TYPE, text + '\0'};
}

TabellenRegistry::TabellenRegistry(std::vector<Eintrag> eintraege)
{
    // Of two entries that differ at most in the case of their names, the later one wins.
    for (Eintrag &eintrag : eintraege)
        schluessel[{eintrag.wurzel, gefaltet(eintrag.schluessel)}][gefaltet(eintrag.name)] =
            std::move(eintrag.wert);
}

long TabellenRegistry::SchluesselOeffnen(std::uint32_t KeyRoot, const std::string &KeyName,
                                         std::uint32_t, std::uint32_t, KeyHandle &Key)
{
    SchluesselId id{KeyRoot, gefaltet(KeyName)};
    if (schluessel.find(id) == schluessel.end())
        return FILE_NOT_FOUND;
    // Numbers are not handed out again, so a closed handle does not reach a key opened later.
    Key = naechster++;
    offene.emplace(Key, std::move(id));
    return SUCCESS;
}

long TabellenRegistry::WertAbfragen(KeyHandle Key, const std::string &ValueName,
                                    std::uint32_t &Type, unsigned char *Data, std::uint32_t &Size)
{
    const auto offen = offene.find(Key);
    if (offen == offene.end())
        return INVALID_HANDLE;
    const auto &werte = schluessel.at(offen->second);
    const auto gefunden = werte.find(gefaltet(ValueName));
    if (gefunden == werte.end())
        return FILE_NOT_FOUND;

    const Wert &wert = gefunden->second;
    const std::uint32_t laenge = std::uint32_t(wert.daten.size());
    Type = wert.typ;
    // Data stays untouched here: 1025 stored bytes against a buffer of 1024 give MORE_DATA, with
    // Size set to 1025.
    if (laenge > Size) {
        Size = laenge;
        return MORE_DATA;
    }
    std::memcpy(Data, wert.daten.data(), laenge);
    Size = laenge;
    return SUCCESS;
}

long TabellenRegistry::SchluesselSchliessen(KeyHandle Key)
{
    return offene.erase(Key) == 1 ? SUCCESS : INVALID_HANDLE;
}
