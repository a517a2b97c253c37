// Stands in for the desktop's mail and web programs in the tests: appends the link it is started
// with to links.txt beside itself.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    char pfad[MAX_PATH];
    const DWORD laenge = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    if (laenge == 0 || laenge == MAX_PATH)
        return 1;
    std::string protokoll(pfad, laenge);
    protokoll.erase(protokoll.find_last_of('\\') + 1);
    protokoll += "links.txt";
    std::FILE *datei = std::fopen(protokoll.c_str(), "a");
    if (!datei)
        return 1;
    std::fprintf(datei, "%s\n", argv[1]);
    return std::fclose(datei) == 0 ? 0 : 1;
}
