#pragma once

#include "tabellenregistry.h"

// The stand-in for Windows on Linux and other Unix systems: a registry table whose one entry names
// the system information program found on this machine, and real program starts and file tests.
class UnixPlattform : public TabellenRegistry
{
public:
    // The registry as a Windows system with a system information tool would answer, pointing at
    // the first of a few Linux tools that is on the PATH; empty when none is.
    static std::vector<Eintrag> SystemTabelle();

    explicit UnixPlattform(std::vector<Eintrag> eintraege = SystemTabelle());

    bool ProgrammStarten(const std::string &Path) override;
    bool NormaleDateiVorhanden(const std::string &Path) override;
    char OrdnerTrenner() const override { return '/'; }
};
