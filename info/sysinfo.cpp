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
class OffenerSchluessel
{
public:
    explicit OffenerSchluessel(SysInfoPlattform &platform) : platform(platform) {}
    ~OffenerSchluessel()
    {
        if (offen)
            platform.SchluesselSchliessen(schluessel);
    }
    OffenerSchluessel(const OffenerSchluessel &) = delete;
    OffenerSchluessel &operator=(const OffenerSchluessel &) = delete;

    long Oeffnen(std::uint32_t wurzel, const std::string &name)
    {
        const long ergebnis = platform.SchluesselOeffnen(wurzel, name, 0, keyRead, schluessel);
        offen = ergebnis == SysInfoPlattform::SUCCESS;
        return ergebnis;
    }
    SysInfoPlattform::KeyHandle Griff() const { return schluessel; }

private:
    SysInfoPlattform &platform;
    SysInfoPlattform::KeyHandle schluessel = 0;
    bool offen = false;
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
    OffenerSchluessel schluessel(platform);
    if (schluessel.Oeffnen(KeyRoot, KeyName) != SysInfoPlattform::SUCCESS) {
        KeyVal.clear();
        return false;
    }

    std::array<unsigned char, bufferSize> buffer{};
    std::uint32_t size = bufferSize;
    std::uint32_t type = 0;
    if (platform.WertAbfragen(schluessel.Griff(), SubKeyRef, type, buffer.data(), size) !=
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

Ausgang StartSysInfo(SysInfoPlattform &platform)
{
    // Every failure on the way ends in the one message. A step fails by std::runtime_error, as
    // GetKeyValue does for a value without bytes; anything else, running out of memory or a
    // broken precondition, is no answer about the tool and goes on to the caller.
    try {
        std::string path;
        if (GetKeyValue(platform, SysInfoPlattform::HKEY_LOCAL_MACHINE_ROOT,
                        "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path))
            return platform.ProgrammStarten(path) ? Ausgang::Gestartet : Ausgang::NichtVerfuegbar;

        if (GetKeyValue(platform, SysInfoPlattform::HKEY_LOCAL_MACHINE_ROOT,
                        "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path)) {
            const std::string program = path + platform.OrdnerTrenner() + "MSINFO32.EXE";
            if (platform.NormaleDateiVorhanden(program))
                return platform.ProgrammStarten(program) ? Ausgang::Gestartet
                                                         : Ausgang::NichtVerfuegbar;
        }
    } catch (const std::runtime_error &) {
    }
    return Ausgang::NichtVerfuegbar;
}

} // namespace sysinfo
