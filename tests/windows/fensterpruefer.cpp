// Looks at the windows of another program as Windows keeps them, for the installer check:
//   fensterpruefer rahmen TITLE   prints the styles of the window TITLE; exits 0 when it has no
//                                 sizing frame and no maximise box, 1 when it has, 2 when there is
//                                 no such window
//   fensterpruefer texte PREFIX   prints the title of the first visible window whose title starts
//                                 with PREFIX, then the texts of its visible controls, one a line
//                                 (UTF-8); exits 2 when there is no such window
//   fensterpruefer uia TITLE      asks the window TITLE for its UI Automation root, as a screen
//                                 reader's first request does; exits 0 when the window answered,
//                                 1 when it did not, 2 when there is no such window
//   fensterpruefer vorne TITLE    exits 0 when the window TITLE is the one that takes the keys
//                                 (the foreground window), else prints the title of the one
//                                 that is and exits 1
#include "utf8.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

// Asked of the window itself, so that controls of another process answer too.
std::wstring text(HWND fenster)
{
    wchar_t puffer[4096] = {};
    DWORD_PTR laenge = 0;
    if (!SendMessageTimeoutW(fenster, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(puffer),
                             SMTO_ABORTIFHUNG, 2000, &laenge))
        return {};
    return std::wstring(puffer, std::min<std::size_t>(laenge, 4095));
}

struct Suche {
    std::wstring anfang;
    HWND gefunden = nullptr;
};

BOOL CALLBACK obersteFenster(HWND fenster, LPARAM daten)
{
    auto *suche = reinterpret_cast<Suche *>(daten);
    if (IsWindowVisible(fenster) && text(fenster).rfind(suche->anfang, 0) == 0) {
        suche->gefunden = fenster;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK steuerelement(HWND fenster, LPARAM)
{
    if (IsWindowVisible(fenster)) {
        const std::wstring inhalt = text(fenster);
        if (!inhalt.empty())
            std::printf("%s\n", utf8(inhalt).c_str());
    }
    return TRUE;
}

// The object id a UI Automation client asks a window for (UiaRootObjectId).
constexpr LPARAM uiaWurzel = -25;

} // namespace

int main()
{
    int anzahl = 0;
    wchar_t **args = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (!args || anzahl != 3) {
        std::fprintf(stderr, "usage: see the head of fensterpruefer.cpp\n");
        return 3;
    }
    const std::wstring was = args[1];
    if (was == L"rahmen") {
        const HWND fenster = FindWindowW(nullptr, args[2]);
        if (!fenster) {
            std::printf("no window \"%s\"\n", utf8(args[2]).c_str());
            return 2;
        }
        const LONG_PTR stil = GetWindowLongPtrW(fenster, GWL_STYLE);
        const LONG_PTR erweitert = GetWindowLongPtrW(fenster, GWL_EXSTYLE);
        const bool rahmen = stil & WS_THICKFRAME;
        const bool maximieren = stil & WS_MAXIMIZEBOX;
        std::printf("\"%s\": style 0x%08llx, extended style 0x%08llx%s%s\n", utf8(args[2]).c_str(),
                    static_cast<unsigned long long>(stil),
                    static_cast<unsigned long long>(erweitert), rahmen ? ", sizing frame" : "",
                    maximieren ? ", maximise box" : "");
        return rahmen || maximieren ? 1 : 0;
    }
    if (was == L"uia") {
        const HWND fenster = FindWindowW(nullptr, args[2]);
        if (!fenster) {
            std::printf("no window \"%s\"\n", utf8(args[2]).c_str());
            return 2;
        }
        DWORD_PTR antwort = 0;
        return SendMessageTimeoutW(fenster, WM_GETOBJECT, 0, uiaWurzel, SMTO_ABORTIFHUNG, 10000,
                                   &antwort)
                   ? 0
                   : 1;
    }
    if (was == L"vorne") {
        const HWND vorne = GetForegroundWindow();
        const std::wstring titel = vorne ? text(vorne) : std::wstring();
        if (titel == args[2])
            return 0;
        std::printf("in front: \"%s\"\n", utf8(titel).c_str());
        return 1;
    }
    if (was == L"texte") {
        Suche suche{args[2]};
        EnumWindows(obersteFenster, reinterpret_cast<LPARAM>(&suche));
        if (!suche.gefunden) {
            std::printf("no window \"%s...\"\n", utf8(args[2]).c_str());
            return 2;
        }
        std::printf("%s\n", utf8(text(suche.gefunden)).c_str());
        EnumChildWindows(suche.gefunden, steuerelement, 0);
        return 0;
    }
    return 3;
}
