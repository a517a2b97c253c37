#pragma once

#include <windows.h>

#include <string>

// The path of a file named name in the folder of the running program; empty when the program's own
// path cannot be had. The test programs that stand in for others leave their traces there.
inline std::string nebenDatei(const char *name)
{
    char pfad[MAX_PATH];
    const DWORD laenge = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    if (laenge == 0 || laenge == MAX_PATH)
        return {};
    std::string ergebnis(pfad, laenge);
    ergebnis.erase(ergebnis.find_last_of('\\') + 1);
    return ergebnis + name;
}
