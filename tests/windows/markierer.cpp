// Stands in for the system information tool: leaves a file "gelaufen" beside itself when started.
#include "nebendatei.h"

int main()
{
    const std::string marke = nebenDatei("gelaufen");
    if (marke.empty())
        return 1;
    const HANDLE datei = CreateFileA(marke.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(datei);
    return 0;
}
