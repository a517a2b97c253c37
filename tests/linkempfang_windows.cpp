#include "linkempfang.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <iterator>
#include <string>

namespace
{

const wchar_t *const schemata[] = {L"mailto", L"http", L"https"};

std::wstring befehlsSchluessel(const wchar_t *schema)
{
    return std::wstring(schema) + L"\\shell\\open\\command";
}

// What the shell runs to open schema, as it reads it; empty when there is none.
std::wstring befehl(const wchar_t *schema)
{
    wchar_t puffer[2048] = {};
    DWORD groesse = sizeof puffer - sizeof(wchar_t);
    if (RegGetValueW(HKEY_CLASSES_ROOT, befehlsSchluessel(schema).c_str(), nullptr, RRF_RT_REG_SZ,
                     nullptr, puffer, &groesse) != ERROR_SUCCESS)
        return {};
    return puffer;
}

// Makes the shell run wert to open schema. Written through HKEY_CLASSES_ROOT, which lands where
// the shell reads it: the machine's registration where there is one (Wine's own prefix has them,
// and the tests run as its administrator), the user's otherwise.
void eintragen(const wchar_t *schema, const std::wstring &wert)
{
    HKEY schluessel = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, befehlsSchluessel(schema).c_str(), 0, nullptr, 0,
                        KEY_WRITE, nullptr, &schluessel, nullptr) != ERROR_SUCCESS)
        qFatal("cannot register a handler for %ls links", schema);
    RegSetValueExW(schluessel, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(wert.c_str()),
                   DWORD((wert.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(schluessel);
}

} // namespace

struct LinkEmpfang::Daten {
    QTemporaryDir ordner;
    QString programm;
    QString protokoll;
    std::wstring vorher[std::size(schemata)];
};

LinkEmpfang::LinkEmpfang() : d(std::make_unique<Daten>())
{
    // The recording program writes each link it is started with into links.txt beside itself.
    d->programm = QDir::toNativeSeparators(d->ordner.filePath(QStringLiteral("aufzeichner.exe")));
    d->protokoll = d->ordner.filePath(QStringLiteral("links.txt"));
    if (!QFile::copy(QStringLiteral(KARDOLIN_LINKAUFZEICHNER), d->programm))
        qFatal("cannot copy the recording program");
    for (std::size_t k = 0; k < std::size(schemata); ++k)
        d->vorher[k] = befehl(schemata[k]);
    annehmen();
}

LinkEmpfang::~LinkEmpfang()
{
    // The registrations as they were found.
    for (std::size_t k = 0; k < std::size(schemata); ++k)
        if (d->vorher[k].empty())
            RegDeleteTreeW(HKEY_CLASSES_ROOT, schemata[k]);
        else
            eintragen(schemata[k], d->vorher[k]);
}

QList<QUrl> LinkEmpfang::links(int anzahl)
{
    const auto lesen = [&] {
        QList<QUrl> gelesen;
        QFile datei(d->protokoll);
        if (datei.open(QIODevice::ReadOnly))
            for (const QByteArray &zeile : datei.readAll().split('\n'))
                if (!zeile.trimmed().isEmpty())
                    gelesen << QUrl::fromEncoded(zeile.trimmed());
        return gelesen;
    };
    // The shell starts the program on its own; its lines arrive a moment later.
    if (anzahl > 0)
        static_cast<void>(QTest::qWaitFor([&] { return lesen().size() >= anzahl; }, 10000));
    return lesen();
}

void LinkEmpfang::leeren()
{
    QFile::remove(d->protokoll);
}

void LinkEmpfang::ablehnen()
{
    // A registration naming a program that is not there: the shell reports failure.
    const QString fehlt = QDir::toNativeSeparators(d->ordner.filePath(QStringLiteral("fehlt.exe")));
    for (const wchar_t *schema : schemata)
        eintragen(schema, L"\"" + fehlt.toStdWString() + L"\" \"%1\"");
}

void LinkEmpfang::annehmen()
{
    for (const wchar_t *schema : schemata)
        eintragen(schema, L"\"" + d->programm.toStdWString() + L"\" \"%1\"");
}
