#pragma once

#include "sysinfoplatform.h"

#include <map>
#include <string>
#include <vector>

// The read side of a registry kept as a table, for systems without a registry and for tests.
// Key names compare without regard to ASCII case, as the Windows registry's do.
class TabellenRegistry : public SysInfoPlattform
{
public:
    struct Value {
        std::uint32_t type;
        std::string bytes;
    };
    struct Entry {
        std::uint32_t root;
        std::string keyName;
        std::string valueName;
        Value value;
    };

    // A string value as the registry stores it: its text followed by a zero byte.
    static Value TextWert(const std::string &text);

    explicit TabellenRegistry(std::vector<Entry> entries);

    long OpenKey(std::uint32_t KeyRoot, const std::string &KeyName, std::uint32_t Options,
                 std::uint32_t Access, KeyHandle &Key) override;
    long QueryValue(KeyHandle Key, const std::string &ValueName, std::uint32_t &Type,
                    unsigned char *Data, std::uint32_t &Size) override;
    long CloseKey(KeyHandle Key) override;

    // Keys opened and not yet closed.
    std::size_t OffeneSchluessel() const { return openKeys.size(); }

private:
    using KeyId = std::pair<std::uint32_t, std::string>;

    std::map<KeyId, std::map<std::string, Value>> keys;
    std::map<KeyHandle, KeyId> openKeys;
    KeyHandle nextHandle = 1;
};
