#include "shellexec.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellExec(const std::string &Path, int WindowStyle, const std::string &Operation)
{
    // The desktop's default handler decides how its window is shown; opening is all it offers.
    static_cast<void>(WindowStyle);
    if (Operation != "open")
        return false;
    const QUrl link(QString::fromStdString(Path), QUrl::StrictMode);
    return link.isValid() && QDesktopServices::openUrl(link);
}
