#include "sysinfoplattform_windows.h"

#include "sysinfo.h"

#include <windows.h>

namespace
{

HKEY ToHkey(SysInfoPlattform::KeyHandle key)
{
    return reinterpret_cast<HKEY>(key);
}

// The predefined roots are 32-bit values that Windows sign-extends into a handle.
HKEY RootHkey(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

} // namespace

long WindowsPlattform::SchluesselOeffnen(std::uint32_t KeyRoot, const std::string &KeyName,
                                         std::uint32_t Options, std::uint32_t Access,
                                         KeyHandle &Key)
{
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExA(RootHkey(KeyRoot), KeyName.c_str(), Options, Access, &key);
    Key = reinterpret_cast<KeyHandle>(key);
    return result;
}

long WindowsPlattform::WertAbfragen(KeyHandle Key, const std::string &ValueName,
                                    std::uint32_t &Type, unsigned char *Data, std::uint32_t &Size)
{
    DWORD type = 0;
    DWORD size = Size;
    const LONG result =
        RegQueryValueExA(ToHkey(Key), ValueName.c_str(), nullptr, &type, Data, &size);
    Type = type;
    Size = size;
    return result;
}

long WindowsPlattform::SchluesselSchliessen(KeyHandle Key)
{
    return RegCloseKey(ToHkey(Key));
}

bool WindowsPlattform::ProgrammStarten(const std::string &Path)
{
    // The application name is the file itself, so nothing is searched for and no space in the
    // path can split it; the quoted copy only becomes the program's own first argument.
    std::string commandLine = "\"" + Path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(Path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool WindowsPlattform::NormaleDateiVorhanden(const std::string &Path)
{
    const DWORD attributes = GetFileAttributesA(Path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    return (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

namespace sysinfo
{

std::unique_ptr<SysInfoPlattform> systemPlattform()
{
    return std::make_unique<WindowsPlattform>();
}

} // namespace sysinfo
