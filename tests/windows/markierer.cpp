// Stands in for the system information tool: leaves a file "gelaufen" beside itself when started.
#include <windows.h>

#include <string>

int main()
{
    char pfad[MAX_PATH];
    const DWORD laenge = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    if (laenge == 0 || laenge == MAX_PATH)
        return 1;
    std::string marke(pfad, laenge);
    marke.erase(marke.find_last_of('\\') + 1);
    marke += "gelaufen";
    const HANDLE datei = CreateFileA(marke.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(datei);
    return 0;
}
