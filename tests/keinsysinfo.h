#pragma once

#include "tabellenregistry.h"

// Stands in for the launcher's operating system: an empty registry and no files, so the tool is
// never found and "Systeminfo..." always ends in its message.
class KeinSysInfo : public TabellenRegistry
{
public:
    KeinSysInfo() : TabellenRegistry({}) {}
    bool ProgrammStarten(const std::string &) override { return false; }
    bool NormaleDateiVorhanden(const std::string &) override { return false; }
    char OrdnerTrenner() const override { return '\\'; }
};
