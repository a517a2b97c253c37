#include "verweisempfang.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{

const wchar_t *const schemata[] = {L"mailto", L"http", L"https"};

std::wstring befehlsSchluessel(const wchar_t *schema)
{
    return std::wstring(schema) + L"\\shell\\open\\command";
}

bool gibtEs(const std::wstring &schluessel)
{
    HKEY offen = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, schluessel.c_str(), 0, KEY_READ, &offen) != ERROR_SUCCESS)
        return false;
    RegCloseKey(offen);
    return true;
}

// A scheme's registration as the tests found it, so that they leave it exactly so: on a real
// Windows machine it is the user's browser and mail program.
struct Registrierung {
    // The first key of the command's path that was missing; the tests made it and remove it.
    std::wstring fehlenderSchluessel;
    // Otherwise the command's value, as its type and its bytes (none if it had no value).
    DWORD typ = REG_NONE;
    std::vector<BYTE> daten;
    bool mitWert = false;
};

Registrierung vorfinden(const wchar_t *schema)
{
    Registrierung vorher;
    std::wstring pfad = schema;
    for (const wchar_t *teil : {L"", L"\\shell", L"\\open", L"\\command"}) {
        pfad += teil;
        if (!gibtEs(pfad)) {
            vorher.fehlenderSchluessel = pfad;
            return vorher;
        }
    }
    DWORD groesse = 0;
    const auto lesen = [&](BYTE *ziel) {
        return RegGetValueW(HKEY_CLASSES_ROOT, pfad.c_str(), nullptr, RRF_RT_ANY | RRF_NOEXPAND,
                            &vorher.typ, ziel, &groesse);
    };
    if (lesen(nullptr) == ERROR_SUCCESS) {
        vorher.daten.resize(groesse);
        vorher.mitWert = lesen(vorher.daten.data()) == ERROR_SUCCESS;
        vorher.daten.resize(groesse);
    }
    return vorher;
}

// Makes the shell run wert to open schema. Written through HKEY_CLASSES_ROOT, which lands where
// the shell reads it: the machine's registration where there is one (Wine's own prefix has them,
// and the tests run as its administrator), the user's otherwise.
void eintragen(const wchar_t *schema, DWORD typ, const BYTE *daten, DWORD groesse)
{
    HKEY schluessel = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, befehlsSchluessel(schema).c_str(), 0, nullptr, 0,
                        KEY_WRITE, nullptr, &schluessel, nullptr) != ERROR_SUCCESS)
        qFatal("cannot register a handler for %ls links", schema);
    RegSetValueExW(schluessel, nullptr, 0, typ, daten, groesse);
    RegCloseKey(schluessel);
}

void eintragen(const wchar_t *schema, const std::wstring &wert)
{
    eintragen(schema, REG_SZ, reinterpret_cast<const BYTE *>(wert.c_str()),
              DWORD((wert.size() + 1) * sizeof(wchar_t)));
}

void wiederherstellen(const wchar_t *schema, const Registrierung &vorher)
{
    if (!vorher.fehlenderSchluessel.empty())
        RegDeleteTreeW(HKEY_CLASSES_ROOT, vorher.fehlenderSchluessel.c_str());
    else if (vorher.mitWert)
        eintragen(schema, vorher.typ, vorher.daten.data(), DWORD(vorher.daten.size()));
    else
        RegDeleteKeyValueW(HKEY_CLASSES_ROOT, befehlsSchluessel(schema).c_str(), nullptr);
}

} // namespace

struct VerweisEmpfang::Daten {
    QTemporaryDir ordner;
    QString programm;
    QString protokoll;
    Registrierung vorher[std::size(schemata)];
};

VerweisEmpfang::VerweisEmpfang() : d(std::make_unique<Daten>())
{
    // The recording program writes each link it is started with into links.txt beside itself.
    d->programm = QDir::toNativeSeparators(d->ordner.filePath(QStringLiteral("aufzeichner.exe")));
    d->protokoll = d->ordner.filePath(QStringLiteral("links.txt"));
    if (!QFile::copy(QStringLiteral(KARDOLIN_VERWEISAUFZEICHNER), d->programm))
        qFatal("cannot copy the recording program");
    for (std::size_t k = 0; k < std::size(schemata); ++k)
        d->vorher[k] = vorfinden(schemata[k]);
    annehmen();
}

VerweisEmpfang::~VerweisEmpfang()
{
    for (std::size_t k = 0; k < std::size(schemata); ++k)
        wiederherstellen(schemata[k], d->vorher[k]);
}

QList<QUrl> VerweisEmpfang::verweise(int anzahl)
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

void VerweisEmpfang::leeren()
{
    QFile::remove(d->protokoll);
}

void VerweisEmpfang::ablehnen()
{
    // A registration naming a program that is not there: the shell reports failure.
    const QString fehlt = QDir::toNativeSeparators(d->ordner.filePath(QStringLiteral("fehlt.exe")));
    for (const wchar_t *schema : schemata)
        eintragen(schema, L"\"" + fehlt.toStdWString() + L"\" \"%1\"");
}

void VerweisEmpfang::annehmen()
{
    for (const wchar_t *schema : schemata)
        eintragen(schema, L"\"" + d->programm.toStdWString() + L"\" \"%1\"");
}
