#include "zeichensatz.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <strings.h>

extern char **environ;

namespace
{

// The locale variables as they were before utf8Vorziehen(): name, value.
QList<QPair<QByteArray, QByteArray>> vorher;

bool utf8Gewaehlt()
{
    const char *zeichensatz = nl_langinfo(CODESET);
    return strcasecmp(zeichensatz, "UTF-8") == 0 || strcasecmp(zeichensatz, "utf8") == 0;
}

} // namespace

bool utf8Vorziehen()
{
    std::setlocale(LC_ALL, "");
    if (utf8Gewaehlt())
        return false;
    // The same locale with UTF-8 where the system has it (de_DE.UTF-8 for de_DE), else C.UTF-8,
    // as Qt would choose.
    QByteArray utf8 = std::setlocale(LC_CTYPE, nullptr);
    for (const char ende : {'@', '.'}) {
        if (const qsizetype stelle = utf8.indexOf(ende); stelle >= 0)
            utf8.truncate(stelle);
    }
    utf8 += ".UTF-8";
    if (!std::setlocale(LC_CTYPE, utf8.constData()))
        utf8 = "C.UTF-8";
    if (!std::setlocale(LC_CTYPE, utf8.constData()))
        return false;

    // LC_ALL would name the character set too: its locale goes to LANG, with no LC_ variable left
    // to override it, which gives every other category the locale LC_ALL gave it.
    for (char **eintrag = environ; *eintrag; ++eintrag) {
        const QByteArray variable(*eintrag);
        const qsizetype gleich = variable.indexOf('=');
        const QByteArray name = variable.left(gleich);
        if (name.startsWith("LC_") || name == "LANG")
            vorher.append({name, variable.mid(gleich + 1)});
    }
    const QByteArray alle = qgetenv("LC_ALL");
    if (!alle.isEmpty()) {
        for (const auto &[variable, wert] : vorher)
            unsetenv(variable.constData());
        setenv("LANG", alle.constData(), 1);
    }
    setenv("LC_CTYPE", utf8.constData(), 1);
    return true;
}

void zeichensatzWahlZuruecknehmen()
{
    unsetenv("LANG");
    unsetenv("LC_CTYPE");
    for (const auto &[variable, wert] : vorher)
        setenv(variable.constData(), wert.constData(), 1);
    vorher.clear();
}
