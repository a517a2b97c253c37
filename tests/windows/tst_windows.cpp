// Checks of the launcher's Windows layer, one per call, against the registry as wine-test.sh
// seeded it:
//   tst_windows version                          the version record of this program
//   tst_windows installer FILE                   the version record of the installer FILE
//   tst_windows uninstaller FILE                 the version record of the uninstaller FILE
//   tst_windows getkey KEY VALUE true TEXT       GetKeyValue finds TEXT
//   tst_windows getkey KEY VALUE false           GetKeyValue finds nothing, and empties KeyVal
//   tst_windows getkey KEY VALUE throws          the value has no bytes to take
//   tst_windows start Gestartet MARKER           StartSysInfo starts the tool, which leaves MARKER
//   tst_windows start NichtVerfuegbar [MARKER]   StartSysInfo gives up; nothing left MARKER
//   tst_windows shellexec PATH true MARKER       ShellExec opens PATH, a program that leaves MARKER
//   tst_windows shellexec PATH false             ShellExec reports that PATH cannot be opened
// Prints one line and exits 0 when the check holds.
#include "erwartet.h"
#include "shellexec.h"
#include "sysinfo.h"
#include "sysinfoplattform_windows.h"

#include "utf8.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

int ergebnis(bool gut, const std::string &was)
{
    std::printf("%s %s\n", gut ? "ok  " : "FAIL", was.c_str());
    return gut ? 0 : 1;
}

bool dateiDa(const std::string &pfad)
{
    return GetFileAttributesA(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A started program runs on its own; gives it a few seconds to leave its mark.
bool markeAbwarten(const std::string &marke, int zehntel)
{
    for (int versuch = 0; versuch < zehntel; ++versuch) {
        if (dateiDa(marke))
            return true;
        Sleep(100);
    }
    return dateiDa(marke);
}

struct Uebersetzung {
    WORD sprache, codepage;
};

std::wstring versionText(const std::vector<char> &daten, const Uebersetzung &uebersetzung,
                         const wchar_t *name)
{
    wchar_t block[32];
    std::swprintf(block, 32, L"\\StringFileInfo\\%04X%04X\\", uebersetzung.sprache,
                  uebersetzung.codepage);
    std::wstring pfad = block;
    pfad += name;
    void *wert = nullptr;
    UINT laenge = 0;
    if (!VerQueryValueW(daten.data(), pfad.c_str(), &wert, &laenge) || laenge == 0)
        return L"(missing)";
    return std::wstring(static_cast<const wchar_t *>(wert), laenge - 1);
}

// The version record of programm: version 1.0.0.0, in German (code page 1252), and the texts
// expected.
int version(const std::string &programm,
            const std::vector<std::pair<std::wstring, std::string>> &erwartet)
{
    DWORD griff = 0;
    const DWORD groesse = GetFileVersionInfoSizeA(programm.c_str(), &griff);
    std::vector<char> daten(groesse);
    if (groesse == 0 || !GetFileVersionInfoA(programm.c_str(), 0, groesse, daten.data()))
        return ergebnis(false, "version record readable");

    int fehler = 0;
    VS_FIXEDFILEINFO *fest = nullptr;
    UINT laenge = 0;
    VerQueryValueW(daten.data(), L"\\", reinterpret_cast<void **>(&fest), &laenge);
    fehler += ergebnis(fest && fest->dwFileVersionMS == 0x00010000 && fest->dwFileVersionLS == 0 &&
                           fest->dwProductVersionMS == 0x00010000 && fest->dwProductVersionLS == 0,
                       "file and product version 1,0,0,0");

    Uebersetzung *uebersetzung = nullptr;
    VerQueryValueW(daten.data(), L"\\VarFileInfo\\Translation",
                   reinterpret_cast<void **>(&uebersetzung), &laenge);
    if (!uebersetzung || laenge < sizeof(Uebersetzung))
        return ergebnis(false, "version record names its language");
    fehler +=
        ergebnis(uebersetzung->sprache == 0x0407 && uebersetzung->codepage == 1252,
                 "language German, code page 1252 (read " + std::to_string(uebersetzung->sprache) +
                     ", " + std::to_string(uebersetzung->codepage) + ")");

    for (const auto &[name, text] : erwartet) {
        const std::string gelesen = utf8(versionText(daten, *uebersetzung, name.c_str()));
        fehler += ergebnis(gelesen == text,
                           utf8(name) + " = \"" + gelesen + "\" (expected \"" + text + "\")");
    }
    return fehler == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "version") {
        char programm[MAX_PATH];
        GetModuleFileNameA(nullptr, programm, MAX_PATH);
        return version(programm, {{L"FileVersion", "1.00"},
                                  {L"ProductVersion", "1.00"},
                                  {L"ProductName", "Kardolin"},
                                  {L"InternalName", "Kardolin"},
                                  {L"OriginalFilename", "Kardolin.exe"},
                                  {L"FileDescription", erwartet::beschreibung},
                                  {L"CompanyName", erwartet::herausgeber},
                                  {L"LegalCopyright", erwartet::copyright}});
    }
    if (args.size() == 2 && args[0] == "installer") {
        const std::string name = args[1].substr(args[1].find_last_of("\\/") + 1);
        return version(args[1], {{L"FileVersion", "1.00"},
                                 {L"ProductVersion", "1.00"},
                                 {L"ProductName", "Kardolin"},
                                 {L"FileDescription", "Kardolin 1.0.0 Installation"},
                                 {L"OriginalFilename", name},
                                 {L"CompanyName", erwartet::herausgeber},
                                 {L"LegalCopyright", erwartet::copyright}});
    }
    // The uninstaller names itself, not the installer that wrote it out.
    if (args.size() == 2 && args[0] == "uninstaller") {
        return version(args[1], {{L"FileVersion", "1.00"},
                                 {L"ProductVersion", "1.00"},
                                 {L"ProductName", "Kardolin"},
                                 {L"FileDescription", "Kardolin 1.0.0 Deinstallation"},
                                 {L"InternalName", "Uninstall"},
                                 {L"OriginalFilename", "Uninstall.exe"},
                                 {L"CompanyName", erwartet::herausgeber},
                                 {L"LegalCopyright", erwartet::copyright}});
    }

    WindowsPlattform platform;
    if (args.size() >= 4 && args[0] == "getkey") {
        std::string keyVal = "vorher";
        std::string ausgang;
        try {
            ausgang = sysinfo::GetKeyValue(platform, SysInfoPlattform::HKEY_LOCAL_MACHINE_ROOT,
                                           args[1], args[2], keyVal)
                          ? "true"
                          : "false";
        } catch (const std::runtime_error &) {
            ausgang = "throws";
        }
        const std::string erwarteterText = args.size() > 4 ? args[4] : "";
        const bool gut = ausgang == args[3] && (ausgang == "throws" || keyVal == erwarteterText);
        return ergebnis(gut, "GetKeyValue " + args[2] + " gave " + ausgang + " \"" +
                                 keyVal.substr(0, 60) + "\"");
    }
    if (args.size() >= 2 && args[0] == "start") {
        const std::string marke = args.size() > 2 ? args[2] : "";
        const bool gestartet = sysinfo::StartSysInfo(platform) == sysinfo::Ausgang::Gestartet;
        const bool gelaufen = !marke.empty() && markeAbwarten(marke, gestartet ? 100 : 10);
        const bool gut = args[1] == "Gestartet" ? gestartet && gelaufen : !gestartet && !gelaufen;
        return ergebnis(gut, std::string("StartSysInfo ") +
                                 (gestartet ? "Gestartet" : "NichtVerfuegbar") +
                                 (marke.empty() ? ""
                                  : gelaufen    ? ", tool ran"
                                                : ", tool did not run"));
    }
    if (args.size() >= 3 && args[0] == "shellexec") {
        const bool geoeffnet = ShellExec(args[1], 1, "open");
        const bool gelaufen = args.size() > 3 && markeAbwarten(args[3], 100);
        const bool gut = args[2] == "true" ? geoeffnet && gelaufen : !geoeffnet;
        return ergebnis(gut, "ShellExec " + args[1] + (geoeffnet ? " opened" : " refused"));
    }
    std::fprintf(stderr, "usage: see the head of tst_windows.cpp\n");
    return 2;
}
