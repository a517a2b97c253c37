#include "sysinfo.h"

#include <array>
#include <stdexcept>

namespace sysinfo
{

namespace
{

constexpr std::uint32_t bufferSize = 1024;
// KEY_READ. Asking for more, as writing would, fails under HKEY_LOCAL_MACHINE for every user
// without administrator rights, and a lookup needs no more than reading.
constexpr std::uint32_t keyRead = 0x20019;

// Closes the key on every way out of GetKeyValue, the throwing one included.
class OpenKey
{
public:
    explicit OpenKey(SysInfoPlattform &platform) : platform(platform) {}
    ~OpenKey()
    {
        if (open)
            platform.CloseKey(key);
    }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;

    long Open(std::uint32_t root, const std::string &name)
    {
        const long result = platform.OpenKey(root, name, 0, keyRead, key);
        open = result == SysInfoPlattform::SUCCESS;
        return result;
    }
    SysInfoPlattform::KeyHandle Handle() const { return key; }

private:
    SysInfoPlattform &platform;
    SysInfoPlattform::KeyHandle key = 0;
    bool open = false;
};

// A DWORD as an unsigned decimal number; its bytes are stored least significant first.
std::string DwordText(const std::string &bytes)
{
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < bytes.size() && k < 4; ++k)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[k])) << (8 * k);
    return std::to_string(value);
}

} // namespace

bool GetKeyValue(SysInfoPlattform &platform, std::uint32_t KeyRoot, const std::string &KeyName,
                 const std::string &SubKeyRef, std::string &KeyVal)
{
    OpenKey key(platform);
    if (key.Open(KeyRoot, KeyName) != SysInfoPlattform::SUCCESS) {
        KeyVal.clear();
        return false;
    }

    std::array<unsigned char, bufferSize> buffer{};
    std::uint32_t size = bufferSize;
    std::uint32_t type = 0;
    if (platform.QueryValue(key.Handle(), SubKeyRef, type, buffer.data(), size) !=
            SysInfoPlattform::SUCCESS ||
        size > bufferSize) {
        KeyVal.clear();
        return false;
    }

    // A string value usually ends in a zero byte, which is not part of its text.
    if (size == 0)
        throw std::runtime_error("registry value without bytes");
    const std::uint32_t length = buffer[size - 1] == 0 ? size - 1 : size;
    const std::string text(reinterpret_cast<const char *>(buffer.data()), length);

    switch (type) {
    case SysInfoPlattform::REG_SZ_TYPE:
        KeyVal = text;
        break;
    case SysInfoPlattform::REG_DWORD_TYPE:
        KeyVal = DwordText(text);
        break;
    default:
        break;
    }
    return true;
}

Outcome StartSysInfo(SysInfoPlattform &platform)
{
    // Every failure on the way ends in the one message. A step fails by std::runtime_error, as
    // GetKeyValue does for a value without bytes; anything else, running out of memory or a
    // broken precondition, is no answer about the tool and goes on to the caller.
    try {
        std::string path;
        if (GetKeyValue(platform, SysInfoPlattform::HKEY_LOCAL_MACHINE_ROOT,
                        "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path))
            return platform.ProgrammStarten(path) ? Outcome::Started : Outcome::Unavailable;

        if (GetKeyValue(platform, SysInfoPlattform::HKEY_LOCAL_MACHINE_ROOT,
                        "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path)) {
            const std::string program = path + platform.OrdnerTrenner() + "MSINFO32.EXE";
            if (platform.NormaleDateiVorhanden(program))
                return platform.ProgrammStarten(program) ? Outcome::Started : Outcome::Unavailable;
        }
    } catch (const std::runtime_error &) {
    }
    return Outcome::Unavailable;
}

} // namespace sysinfo
