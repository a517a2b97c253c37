#pragma once

#include "tabellenregistry.h"

// The stand-in for Windows on Linux: a registry table whose one entry names the system
// information program found on this machine, and real program starts and file tests.
class LinuxPlattform : public TabellenRegistry
{
public:
    // The registry as a Windows system with a system information tool would answer, pointing at
    // the first of a few Linux tools that is on the PATH; empty when none is.
    static std::vector<Entry> SystemTable();

    explicit LinuxPlattform(std::vector<Entry> entries = SystemTable());

    bool StartProgram(const std::string &Path) override;
    bool NormalFileExists(const std::string &Path) override;
    char FolderSeparator() const override { return '/'; }
};
