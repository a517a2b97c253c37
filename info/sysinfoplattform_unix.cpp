#include "sysinfoplattform_unix.h"

#include "sysinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

std::vector<TabellenRegistry::Eintrag> UnixPlattform::SystemTabelle()
{
    for (const char *tool : {"hardinfo", "kinfocenter", "lshw-gtk"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
        if (!path.isEmpty())
            return {{HKEY_LOCAL_MACHINE_ROOT, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                     TextWert(QFile::encodeName(path).toStdString())}};
    }
    return {};
}

UnixPlattform::UnixPlattform(std::vector<Eintrag> eintraege)
    : TabellenRegistry(std::move(eintraege))
{
}

bool UnixPlattform::ProgrammStarten(const std::string &Path)
{
    const QString program = QFile::decodeName(QByteArray::fromStdString(Path));
    // Only an absolute path names exactly one file; a bare name would be looked up on the PATH.
    if (!QDir::isAbsolutePath(program) || !QFileInfo(program).isFile())
        return false;
    // Started directly, never through a shell, so no character of the path is interpreted.
    return QProcess::startDetached(program, {});
}

bool UnixPlattform::NormaleDateiVorhanden(const std::string &Path)
{
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(Path)));
    return file.isFile() && !file.isHidden();
}

namespace sysinfo
{

std::unique_ptr<SysInfoPlattform> systemPlattform()
{
    return std::make_unique<UnixPlattform>();
}

} // namespace sysinfo
