#pragma once

#include <windows.h>

#include <string>

// Windows hands out its texts as UTF-16; the checks print them for shell scripts, as UTF-8.
inline std::string utf8(const std::wstring &text)
{
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string ergebnis(std::size_t(laenge), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), ergebnis.data(), laenge,
                        nullptr, nullptr);
    return ergebnis;
}
