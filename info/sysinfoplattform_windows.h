/*
 * Carries the launcher's registry lookups, program starts and file tests over to the Win32 calls,
 * keeping no state of its own between them.
 */
#pragma once

#include "sysinfoplattform.h"

// The launcher's platform on Windows: the real registry, CreateProcess and file attributes.
class WindowsPlattform : public SysInfoPlattform
{
public:
    // Key is written on failure too, so only the result tells whether there is a key to close.
    long SchluesselOeffnen(std::uint32_t KeyRoot, const std::string &KeyName, std::uint32_t Options,
                           std::uint32_t Access, KeyHandle &Key) override;
    long WertAbfragen(KeyHandle Key, const std::string &ValueName, std::uint32_t &Type,
                      unsigned char *Data, std::uint32_t &Size) override;
    long SchluesselSchliessen(KeyHandle Key) override;
    bool ProgrammStarten(const std::string &Path) override;
    bool NormaleDateiVorhanden(const std::string &Path) override;
    char OrdnerTrenner() const override { return '\\'; }
};
