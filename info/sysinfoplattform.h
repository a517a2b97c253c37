#pragma once

#include <cstdint>
#include <string>

// What the system information launcher needs of the operating system: the read side of the
// registry, in the shape of the Windows calls it stands for, starting a program and testing for a
// file. Plain C++ so that the Windows implementation builds without Qt.
class SysInfoPlattform
{
public:
    using KeyHandle = std::uintptr_t;

    // Predefined root of the registry, as Windows numbers it.
    static constexpr std::uint32_t HKEY_LOCAL_MACHINE_ROOT = 0x80000002u;
    static constexpr std::uint32_t REG_SZ_TYPE = 1;
    static constexpr std::uint32_t REG_DWORD_TYPE = 4;
    static constexpr long SUCCESS = 0;
    static constexpr long FILE_NOT_FOUND = 2;
    static constexpr long INVALID_HANDLE = 6;
    static constexpr long MORE_DATA = 234;

    virtual ~SysInfoPlattform() = default;

    // As RegOpenKeyExA: 0 on success, with the key in Key.
    virtual long SchluesselOeffnen(std::uint32_t KeyRoot, const std::string &KeyName,
                                   std::uint32_t Options, std::uint32_t Access, KeyHandle &Key) = 0;
    // As RegQueryValueExA: Size holds the buffer's size on entry and the bytes stored on return;
    // a value longer than the buffer gives MORE_DATA.
    virtual long WertAbfragen(KeyHandle Key, const std::string &ValueName, std::uint32_t &Type,
                              unsigned char *Data, std::uint32_t &Size) = 0;
    // As RegCloseKey.
    virtual long SchluesselSchliessen(KeyHandle Key) = 0;

    // Starts exactly the program file at Path, with no arguments, in a normal window that gets
    // the focus. False when it could not be started.
    virtual bool ProgrammStarten(const std::string &Path) = 0;
    // True for an existing normal file: folders, hidden and system files count as missing.
    virtual bool NormaleDateiVorhanden(const std::string &Path) = 0;
    // What goes between a folder and a file name in a path.
    virtual char OrdnerTrenner() const = 0;

protected:
    SysInfoPlattform() = default;
    SysInfoPlattform(const SysInfoPlattform &) = default;
    SysInfoPlattform &operator=(const SysInfoPlattform &) = default;
};
