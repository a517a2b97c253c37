/*
 * Answers registry reads from a table in memory. The constructor files each value under its root,
 * key name and value name; OpenKey then turns a key name into a numbered handle, QueryValue reads
 * through that handle, and CloseKey ends it. Names are folded both when stored and when looked up,
 * so the two sides must keep using the same folding.
 */
#include "tabellenregistry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

std::string Folded(std::string name)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values;
    // bytes from 128 up stay as they are.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c < 128 ? char(std::tolower(c)) : char(c); });
    return name;
}

} // namespace

TabellenRegistry::Value TabellenRegistry::TextWert(const std::string &text)
{
    return Value{REG_SZ_TYPE, text + '\0'};
}

TabellenRegistry::TabellenRegistry(std::vector<Entry> entries)
{
    // Entries for the same key and value name overwrite each other, so the last one counts.
    for (Entry &entry : entries)
        keys[{entry.root, Folded(entry.keyName)}][Folded(entry.valueName)] = std::move(entry.value);
}

long TabellenRegistry::OpenKey(std::uint32_t KeyRoot, const std::string &KeyName, std::uint32_t,
                               std::uint32_t, KeyHandle &Key)
{
    KeyId id{KeyRoot, Folded(KeyName)};
    if (keys.find(id) == keys.end())
        return FILE_NOT_FOUND;
    // Handles count up from 1, so a closed one gets INVALID_HANDLE instead of reaching a key
    // opened later.
    Key = nextHandle++;
    openKeys.emplace(Key, std::move(id));
    return SUCCESS;
}

long TabellenRegistry::QueryValue(KeyHandle Key, const std::string &ValueName, std::uint32_t &Type,
                                  unsigned char *Data, std::uint32_t &Size)
{
    const auto open = openKeys.find(Key);
    if (open == openKeys.end())
        return INVALID_HANDLE;
    // at() finds the key because OpenKey records only names present in keys, which does not change
    // after construction.
    const auto &values = keys.at(open->second);
    const auto value = values.find(Folded(ValueName));
    if (value == values.end())
        return FILE_NOT_FOUND;

    const std::uint32_t needed = std::uint32_t(value->second.bytes.size());
    Type = value->second.type;
    // A value of 1500 bytes asked for with Size 1024 copies nothing and returns with Size 1500, so
    // the caller learns the room it needs.
    if (needed > Size) {
        Size = needed;
        return MORE_DATA;
    }
    std::memcpy(Data, value->second.bytes.data(), needed);
    Size = needed;
    return SUCCESS;
}

long TabellenRegistry::CloseKey(KeyHandle Key)
{
    return openKeys.erase(Key) == 1 ? SUCCESS : INVALID_HANDLE;
}
