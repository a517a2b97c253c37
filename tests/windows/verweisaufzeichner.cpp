// Stands in for the desktop's mail and web programs in the tests: appends the link it is started
// with to links.txt beside itself.
#include "nebendatei.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const std::string protokoll = nebenDatei("links.txt");
    std::FILE *datei = protokoll.empty() ? nullptr : std::fopen(protokoll.c_str(), "a");
    if (!datei)
        return 1;
    std::fprintf(datei, "%s\n", argv[1]);
    return std::fclose(datei) == 0 ? 0 : 1;
}
