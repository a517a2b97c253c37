/*
 * Checks how the system information tool is looked up through registry entries and started, and
 * what the About dialog does with the result. The first tests run on AttrappenPlattform, which
 * answers from a table and logs key openings and start attempts instead of starting programs. From
 * normaleDateiVorhanden on, real files in a temporary folder are used, and a script that leaves a
 * marker file proves whether a program ran. Tests build their own platform and folder; only the
 * PATH variable is shared by the whole process, so the two tests that change it put it back.
 */
#include "fensterpruefung.h"
#include "frmabout.h"
#include "sysinfo.h"
#include "sysinfoplattform_unix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <system_error>

using Eintrag = TabellenRegistry::Eintrag;
using Wert = TabellenRegistry::Wert;

namespace
{

// The lookup asks this key first: its value PATH names the program itself. Only if that is not
// found does it ask locationKey, whose value MSINFO names a folder that should hold MSINFO32.EXE.
const std::string msinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string locationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr std::uint32_t hklm = SysInfoPlattform::HKEY_LOCAL_MACHINE_ROOT;

// Stores the bytes as given, whereas TextWert adds a closing zero byte. The types used here are 1
// for a string, 2 for an expandable string, 3 for binary data and 4 for a DWORD.
Wert bytes(std::uint32_t type, std::string inhalt)
{
    return Wert{type, std::move(inhalt)};
}

// A registry table with made-up files: records which keys were opened and which programs were
// started, so the launcher's decisions can be checked without touching the system.
class AttrappenPlattform : public TabellenRegistry
{
public:
    using TabellenRegistry::TabellenRegistry;

    // Logs before the table is asked, so attempts on missing keys count too: with an empty table a
    // lookup still logs two openings.
    long SchluesselOeffnen(std::uint32_t root, const std::string &name, std::uint32_t options,
                           std::uint32_t access, KeyHandle &key) override
    {
        geoeffnete.push_back(name);
        zugriffsmasken.push_back(access);
        return TabellenRegistry::SchluesselOeffnen(root, name, options, access, key);
    }
    // The hook runs while the key is open, so an exception thrown from it also shows whether the
    // lookup closes the key on the way out.
    long WertAbfragen(KeyHandle key, const std::string &name, std::uint32_t &type,
                      unsigned char *data, std::uint32_t &size) override
    {
        if (beimLesen)
            beimLesen();
        return TabellenRegistry::WertAbfragen(key, name, type, data, size);
    }
    // Success depends on startfaehig alone, not on vorhanden, so a file can be there and still
    // fail to start.
    bool ProgrammStarten(const std::string &path) override
    {
        startversuche.push_back(path);
        return startfaehig.count(path) == 1;
    }
    bool NormaleDateiVorhanden(const std::string &path) override
    {
        return vorhanden.count(path) == 1;
    }
    // Fixed to the backslash, so that folder and file name join to "C:\Tools\MSINFO32.EXE" on
    // whatever system the test runs.
    char OrdnerTrenner() const override { return '\\'; }

    // This list and zugriffsmasken grow together, one entry per opening, at the same index.
    std::vector<std::string> geoeffnete;
    std::vector<std::uint32_t> zugriffsmasken;
    std::vector<std::string> startversuche;
    // Paths in both sets must match to the letter, including case and separators.
    std::set<std::string> startfaehig;
    std::set<std::string> vorhanden;
    // Left empty, it is skipped; a test sets it to make reading fail.
    std::function<void()> beimLesen;
};

// Keeps the order, so comparing with the expected column also checks the sequence of start
// attempts.
QStringList liste(const std::vector<std::string> &texte)
{
    QStringList ergebnis;
    for (const std::string &text : texte)
        ergebnis << QString::fromStdString(text);
    return ergebnis;
}

} // namespace

// Makes the type known to Qt's meta types, through which addColumn and QFETCH carry the column
// wert.
Q_DECLARE_METATYPE(TabellenRegistry::Wert)
Q_DECLARE_METATYPE(std::string)

class tst_SysInfo : public QObject
{
    Q_OBJECT
private slots:
    void getKeyValue_data();
    void getKeyValue();
    void getKeyValueOhneEintrag_data();
    void getKeyValueOhneEintrag();
    void getKeyValueNullBytes();
    void startSysInfo_data();
    void startSysInfo();
    void startSysInfoAusnahmen_data();
    void startSysInfoAusnahmen();
    void normaleDateiVorhanden_data();
    void normaleDateiVorhanden();
    void startetWirklich_data();
    void startetWirklich();
    void nurEchteProgrammdateien_data();
    void nurEchteProgrammdateien();
    void programmVerschwindetVorStart_data();
    void programmVerschwindetVorStart();
    void systemTabelleFindetWerkzeug_data();
    void systemTabelleFindetWerkzeug();
    void dialogFragtBeiJedemDruck();
};

// The limit is 1024 bytes, a closing zero included: 1023 characters with the zero fit, 1024 with
// it are refused. A refused value empties KeyVal, while a type other than string or DWORD counts
// as found and leaves KeyVal as it was.
void tst_SysInfo::getKeyValue_data()
{
    QTest::addColumn<Wert>("wert");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<QByteArray>("keyVal");

    const std::string lang(1023, 'a');
    QTest::newRow("string with closing zero") << TabellenRegistry::TextWert("C:\\Programme\\x.exe")
                                              << true << QByteArray("C:\\Programme\\x.exe");
    // The closing zero is optional: without one, the last character must not be cut off in its
    // place.
    QTest::newRow("string without closing zero") << bytes(1, "abc") << true << QByteArray("abc");
    QTest::newRow("string of one zero byte")
        << bytes(1, std::string(1, '\0')) << true << QByteArray("");
    QTest::newRow("1024 bytes with closing zero")
        << TabellenRegistry::TextWert(lang) << true << QByteArray::fromStdString(lang);
    // Fills the limit with text alone, so all 1024 characters must come back.
    QTest::newRow("1024 bytes without closing zero")
        << bytes(1, lang + "b") << true << QByteArray::fromStdString(lang + "b");
    QTest::newRow("1025 bytes") << TabellenRegistry::TextWert(lang + "b") << false << QByteArray();
    QTest::newRow("5000 bytes") << TabellenRegistry::TextWert(std::string(4999, 'c')) << false
                                << QByteArray();
    // The single byte e4 is not valid UTF-8 here and has to come back unconverted.
    QTest::newRow("8-bit text") << TabellenRegistry::TextWert("C:\\Tr\xe4ume") << true
                                << QByteArray("C:\\Tr\xe4ume");
    // The length 4 is passed along because a plain C string would end at the first zero byte.
    QTest::newRow("DWORD 42") << bytes(4, std::string("\x2a\0\0\0", 4)) << true << QByteArray("42");
    // The lowest byte comes first: 04 03 02 01 is 0x01020304, which is 16909060.
    QTest::newRow("DWORD with high bytes")
        << bytes(4, std::string("\x04\x03\x02\x01", 4)) << true << QByteArray("16909060");
    // A DWORD is unsigned; read as signed, this would be "-1".
    QTest::newRow("DWORD all ones")
        << bytes(4, std::string("\xff\xff\xff\xff", 4)) << true << QByteArray("4294967295");
    QTest::newRow("binary leaves KeyVal") << bytes(3, "\x01\x02") << true << QByteArray("vorher");
    QTest::newRow("expandable string leaves KeyVal")
        << bytes(2, std::string("%x%\0", 4)) << true << QByteArray("vorher");
}

void tst_SysInfo::getKeyValue()
{
    QFETCH(Wert, wert);
    QFETCH(bool, gefunden);
    QFETCH(QByteArray, keyVal);

    AttrappenPlattform platform({{hklm, msinfoKey, "PATH", wert}});
    // A start value that no row stores shows whether GetKeyValue wrote to the string at all.
    std::string gelesen = "vorher";
    QCOMPARE(sysinfo::GetKeyValue(platform, hklm, msinfoKey, "PATH", gelesen), gefunden);
    QCOMPARE(QByteArray::fromStdString(gelesen), keyVal);
    // Whatever the outcome, a key that was opened must be closed again.
    QCOMPARE(platform.OffeneSchluessel(), std::size_t(0));
    // Reading needs no more than read access, which every user has.
    QCOMPARE(platform.zugriffsmasken, std::vector<std::uint32_t>{0x20019});
}

void tst_SysInfo::getKeyValueOhneEintrag_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wertName");
    QTest::addColumn<bool>("gefunden");
    QTest::newRow("missing key") << "SOFTWARE\\Nirgends"
                                 << "PATH" << false;
    QTest::newRow("missing value") << QString::fromStdString(msinfoKey) << "ANDERS" << false;
    // Key and value names are matched without regard to case, as in the Windows registry.
    QTest::newRow("key and value in other case") << "software\\microsoft\\shared tools\\msinfo"
                                                 << "path" << true;
}

void tst_SysInfo::getKeyValueOhneEintrag()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, wertName);
    QFETCH(bool, gefunden);
    AttrappenPlattform platform({{hklm, msinfoKey, "PATH", TabellenRegistry::TextWert("x")}});
    std::string gelesen = "vorher";
    QCOMPARE(sysinfo::GetKeyValue(platform, hklm, schluessel.toStdString(), wertName.toStdString(),
                                  gelesen),
             gefunden);
    // A miss empties the string, so an earlier content can't be mistaken for a value read.
    QCOMPARE(gelesen, std::string(gefunden ? "x" : ""));
    QCOMPARE(platform.OffeneSchluessel(), std::size_t(0));
}

// A string value of zero bytes is neither a miss nor an empty text: it throws. StartSysInfo
// depends on the difference, since a miss leads on to the folder entry and an exception ends the
// lookup.
void tst_SysInfo::getKeyValueNullBytes()
{
    AttrappenPlattform platform({{hklm, msinfoKey, "PATH", bytes(1, "")}});
    std::string gelesen;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             sysinfo::GetKeyValue(platform, hklm, msinfoKey, "PATH", gelesen));
    // The key must be closed even though the call was left by an exception.
    QCOMPARE(platform.OffeneSchluessel(), std::size_t(0));
}

// A row gives the table and the files, then the expected outcome, the start attempts in order and
// the number of keys opened. One key means that the lookup ended with PATH, two that it went on to
// the folder entry.
void tst_SysInfo::startSysInfo_data()
{
    QTest::addColumn<QList<Eintrag>>("tabelle");
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<bool>("gestartet");
    QTest::addColumn<QStringList>("startversuche");
    QTest::addColumn<int>("geoeffneteSchluessel");
    // Whether the vorhanden listed start when asked to; all of them are there.
    QTest::addColumn<bool>("startbar");

    const Eintrag pfad{hklm, msinfoKey, "PATH",
                       TabellenRegistry::TextWert("C:\\Tools\\msinfo.exe")};
    const Eintrag ordner{hklm, locationKey, "MSINFO", TabellenRegistry::TextWert("C:\\Tools")};
    const QString imOrdner = "C:\\Tools\\MSINFO32.EXE";

    QTest::newRow("PATH names the tool")
        << QList<Eintrag>{pfad, ordner} << QStringList{"C:\\Tools\\msinfo.exe"} << true
        << QStringList{"C:\\Tools\\msinfo.exe"} << 1 << true;
    // A path from PATH is tried without asking first whether the file is there, hence the one
    // attempt. Its failure is final, although the folder entry would lead to a program that
    // starts.
    QTest::newRow("PATH names a missing program: no second try")
        << QList<Eintrag>{pfad, ordner} << QStringList{imOrdner} << false
        << QStringList{"C:\\Tools\\msinfo.exe"} << 1 << true;
    QTest::newRow("PATH with zero bytes: no second try")
        << QList<Eintrag>{{hklm, msinfoKey, "PATH", bytes(1, "")}, ordner} << QStringList{imOrdner}
        << false << QStringList{} << 1 << true;
    // The number becomes the text "7" and is tried as a path like any other.
    QTest::newRow("PATH holds a DWORD")
        << QList<Eintrag>{{hklm, msinfoKey, "PATH", bytes(4, "\x07")}} << QStringList{} << false
        << QStringList{"7"} << 1 << true;
    QTest::newRow("no PATH, folder with MSINFO32.EXE")
        << QList<Eintrag>{ordner} << QStringList{imOrdner} << true << QStringList{imOrdner} << 2
        << true;
    // A value over the length limit counts as not found, so the folder entry gets its turn, unlike
    // after a value of zero bytes.
    QTest::newRow("PATH too long, folder with MSINFO32.EXE")
        << QList<Eintrag>{{hklm, msinfoKey, "PATH",
                           TabellenRegistry::TextWert(std::string(2000, 'p'))},
                          ordner}
        << QStringList{imOrdner} << true << QStringList{imOrdner} << 2 << true;
    // Here the file is looked for before the start, so no attempt is logged.
    QTest::newRow("folder without MSINFO32.EXE")
        << QList<Eintrag>{ordner} << QStringList{} << false << QStringList{} << 2 << true;
    // The file is there, so one attempt is made; with startbar false it fails, and so does the
    // lookup.
    QTest::newRow("MSINFO32.EXE does not start") << QList<Eintrag>{ordner} << QStringList{imOrdner}
                                                 << false << QStringList{imOrdner} << 2 << false;
    QTest::newRow("folder entry of zero bytes")
        << QList<Eintrag>{{hklm, locationKey, "MSINFO", bytes(1, "")}} << QStringList{imOrdner}
        << false << QStringList{} << 2 << true;
    QTest::newRow("neither entry")
        << QList<Eintrag>{} << QStringList{} << false << QStringList{} << 2 << true;
}

void tst_SysInfo::startSysInfo()
{
    QFETCH(QList<Eintrag>, tabelle);
    QFETCH(QStringList, dateien);
    QFETCH(bool, gestartet);
    QFETCH(QStringList, startversuche);
    QFETCH(int, geoeffneteSchluessel);
    QFETCH(bool, startbar);

    AttrappenPlattform platform(std::vector<Eintrag>(tabelle.cbegin(), tabelle.cend()));
    // All files listed exist, but they go into startfaehig only if the row says that they start.
    for (const QString &datei : dateien) {
        platform.vorhanden.insert(datei.toStdString());
        if (startbar)
            platform.startfaehig.insert(datei.toStdString());
    }
    const auto ergebnis = sysinfo::StartSysInfo(platform);
    QCOMPARE(ergebnis == sysinfo::Ausgang::Gestartet, gestartet);
    // Compares the whole list, so a further attempt after a failed one would show.
    QCOMPARE(liste(platform.startversuche), startversuche);
    QCOMPARE(int(platform.geoeffnete.size()), geoeffneteSchluessel);
    QCOMPARE(platform.OffeneSchluessel(), std::size_t(0));
}

// The border runs along the exception classes: std::runtime_error and its subclass
// std::system_error mean that the tool is not available, while std::bad_alloc and std::logic_error
// reach the caller.
void tst_SysInfo::startSysInfoAusnahmen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("durchgereicht");
    QTest::newRow("runtime_error is a failed step") << 0 << false;
    QTest::newRow("system_error is a failed step") << 1 << false;
    QTest::newRow("bad_alloc passes through") << 2 << true;
    QTest::newRow("logic_error passes through") << 3 << true;
}

void tst_SysInfo::startSysInfoAusnahmen()
{
    QFETCH(int, art);
    QFETCH(bool, durchgereicht);

    const std::string tool = "C:\\Tools\\msinfo.exe";
    AttrappenPlattform platform({{hklm, msinfoKey, "PATH", TabellenRegistry::TextWert(tool)}});
    // The tool is present and would start, so only the exception can keep it from running.
    platform.vorhanden.insert(tool);
    platform.startfaehig.insert(tool);
    platform.beimLesen = [art] {
        switch (art) {
        case 0:
            throw std::runtime_error("registry unreadable");
        case 1:
            throw std::system_error(std::make_error_code(std::errc::io_error));
        case 2:
            throw std::bad_alloc();
        default:
            throw std::logic_error("broken precondition");
        }
    };

    bool weitergegeben = false;
    // Starts with the outcome that is not expected, so the comparison below can't succeed unless
    // StartSysInfo returned a result.
    auto ergebnis = sysinfo::Ausgang::Gestartet;
    // Only the two kinds that should pass through are caught; a runtime_error that got out would
    // fail the test.
    try {
        ergebnis = sysinfo::StartSysInfo(platform);
    } catch (const std::bad_alloc &) {
        weitergegeben = true;
    } catch (const std::logic_error &) {
        weitergegeben = true;
    }
    QCOMPARE(weitergegeben, durchgereicht);
    if (!durchgereicht)
        QCOMPARE(ergebnis, sysinfo::Ausgang::NichtVerfuegbar);
    // A failed read ends the lookup as a value of zero bytes does: no second key, nothing started.
    QCOMPARE(int(platform.geoeffnete.size()), 1);
    QVERIFY(platform.startversuche.empty());
    QCOMPARE(platform.OffeneSchluessel(), std::size_t(0));
}

// Only a visible, regular file counts; folders and names with a leading dot do not.
void tst_SysInfo::normaleDateiVorhanden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("normal");
    QTest::newRow("file") << "MSINFO32.EXE" << true;
    QTest::newRow("folder") << "ordner" << false;
    QTest::newRow("hidden file") << ".versteckt" << false;
    QTest::newRow("missing") << "fehlt" << false;
    // The right name is not enough: a folder called MSINFO32.EXE must not be taken for the
    // program.
    QTest::newRow("folder named like the tool") << "ordner/MSINFO32.EXE" << false;
}

void tst_SysInfo::normaleDateiVorhanden()
{
    QFETCH(QString, name);
    QFETCH(bool, normal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Creates both levels as folders, ordner and the MSINFO32.EXE inside it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ordner/MSINFO32.EXE")));
    for (const char *datei : {"MSINFO32.EXE", ".versteckt"}) {
        QFile f(dir.filePath(QLatin1String(datei)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The table stays empty because the question goes to the file system alone.
    UnixPlattform platform(std::vector<Eintrag>{});
    QCOMPARE(platform.NormaleDateiVorhanden(QFile::encodeName(dir.filePath(name)).toStdString()),
             normal);
}

namespace
{

// Writes an executable script that leaves a marker file beside itself when it runs.
QString markerScript(const QString &ordner, const QString &name)
{
    // Succeeds for a folder that already exists, so several tools can be put into the same one.
    QDir().mkpath(ordner);
    const QString pfad = ordner + QLatin1Char('/') + name;
    // If the file can't be opened, the empty result tells the caller so.
    QFile skript(pfad);
    if (!skript.open(QIODevice::WriteOnly))
        return {};
    // Shell built-ins only: it must also run where the PATH holds nothing but its own folder.
    skript.write("#!/bin/sh\n: > \"${0%/*}/gelaufen\"\n");
    // Writes out what is still buffered, so the script is complete before anything can start it.
    skript.close();
    // Without the execute permission the platform would refuse the file, as
    // nurEchteProgrammdateien checks.
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    return pfad;
}

} // namespace

// In the last row the folder name holds a command substitution. A shell that got the path unquoted
// would run it and create a file boese.
void tst_SysInfo::startetWirklich_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<bool>("ueberOrdner");
    QTest::newRow("PATH value") << "tools" << false;
    QTest::newRow("folder entry") << "tools" << true;
    QTest::newRow("path with spaces and shell characters") << "a b;$(touch boese)'\"&|" << false;
}

void tst_SysInfo::startetWirklich()
{
    QFETCH(QString, ordner);
    QFETCH(bool, ueberOrdner);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString toolOrdner = dir.filePath(ordner);
    // The folder entry names only the folder, so the script must bear the name the lookup appends.
    // A PATH value names the file itself, so any name will do.
    const QString programm = markerScript(toolOrdner, ueberOrdner ? "MSINFO32.EXE" : "sysinfo");
    QVERIFY(!programm.isEmpty());

    const Eintrag eintrag =
        ueberOrdner
            ? Eintrag{hklm, locationKey, "MSINFO",
                      TabellenRegistry::TextWert(QFile::encodeName(toolOrdner).toStdString())}
            : Eintrag{hklm, msinfoKey, "PATH",
                      TabellenRegistry::TextWert(QFile::encodeName(programm).toStdString())};
    UnixPlattform platform({eintrag});
    QCOMPARE(sysinfo::StartSysInfo(platform), sysinfo::Ausgang::Gestartet);
    // The script is a process of its own and may not have finished when StartSysInfo returns, so
    // the marker is waited for.
    QTRY_VERIFY(QFile::exists(toolOrdner + QStringLiteral("/gelaufen")));
    // Nothing of the path was run by a shell.
    QVERIFY(!QFile::exists(QStringLiteral("boese")));
    // A stray boese would land in the working directory of whatever ran the command, so the test's
    // own and the temporary folder are both checked.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("boese"))));
}

void tst_SysInfo::nurEchteProgrammdateien_data()
{
    QTest::addColumn<QString>("wert");
    // sh is found on practically any Unix PATH, so this would start if a bare name were searched
    // for there.
    QTest::newRow("bare name looked up nowhere") << "sh";
    QTest::newRow("relative path") << "./tools/sysinfo";
    QTest::newRow("folder") << "@dir";
    QTest::newRow("file that is not executable") << "@dir/nicht-ausfuehrbar";
    QTest::newRow("missing file") << "@dir/fehlt";
    // TextWert stores one zero byte, so the value reads as an empty path and not as the value of
    // zero bytes that throws.
    QTest::newRow("empty") << "";
}

void tst_SysInfo::nurEchteProgrammdateien()
{
    QFETCH(QString, wert);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A new file gets no execute permission from QFile. Its content is a script that would leave
    // the marker, so the missing permission is what has to stop it.
    QFile datei(dir.filePath(QStringLiteral("nicht-ausfuehrbar")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/gelaufen\"\n");
    datei.close();
    // The data function can't know the temporary folder, so its rows carry a placeholder that is
    // filled in here.
    wert.replace(QStringLiteral("@dir"), dir.path());

    UnixPlattform platform(
        {{hklm, msinfoKey, "PATH", TabellenRegistry::TextWert(wert.toStdString())}});
    QCOMPARE(sysinfo::StartSysInfo(platform), sysinfo::Ausgang::NichtVerfuegbar);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("gelaufen"))));
}

namespace
{

// Deletes the program file just before it is started, after every check of the lookup.
class VerschwindendePlattform : public UnixPlattform
{
public:
    // Inside the parentheses program is the parameter, which hides the member of the same name.
    VerschwindendePlattform(std::vector<Eintrag> eintraege, QString program)
        : UnixPlattform(std::move(eintraege)), program(std::move(program))
    {
    }
    // Removing the file here hits the gap between the lookup's check and the start. The inherited
    // start then has to report the failure itself, as no earlier check can.
    bool ProgrammStarten(const std::string &path) override
    {
        QFile::remove(program);
        return UnixPlattform::ProgrammStarten(path);
    }

private:
    QString program;
};

} // namespace

void tst_SysInfo::programmVerschwindetVorStart_data()
{
    QTest::addColumn<bool>("ueberOrdner");
    QTest::newRow("PATH value") << false;
    QTest::newRow("folder entry") << true;
}

void tst_SysInfo::programmVerschwindetVorStart()
{
    QFETCH(bool, ueberOrdner);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString programm = markerScript(dir.path(), ueberOrdner ? "MSINFO32.EXE" : "sysinfo");
    const Eintrag eintrag =
        ueberOrdner
            ? Eintrag{hklm, locationKey, "MSINFO",
                      TabellenRegistry::TextWert(QFile::encodeName(dir.path()).toStdString())}
            : Eintrag{hklm, msinfoKey, "PATH",
                      TabellenRegistry::TextWert(QFile::encodeName(programm).toStdString())};
    // The entry and the second argument lead to the same file, so what is deleted is the program
    // about to be started.
    VerschwindendePlattform platform({eintrag}, programm);
    QCOMPARE(sysinfo::StartSysInfo(platform), sysinfo::Ausgang::NichtVerfuegbar);
    // Shows that the start was reached: had the lookup given up earlier, the file would still be
    // there and the outcome above would look the same.
    QVERIFY(!QFile::exists(programm));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("gelaufen"))));
}

void tst_SysInfo::systemTabelleFindetWerkzeug_data()
{
    // Each PATH folder as "folder:tool,tool"; the folders go on the PATH in this order.
    QTest::addColumn<QStringList>("ordner");
    // Relative to the temporary folder; an empty text means that no tool is found.
    QTest::addColumn<QString>("erwartet");
    // Together the rows fix the ranking hardinfo, kinfocenter, lshw-gtk.
    QTest::newRow("kinfocenter alone") << QStringList{"a:kinfocenter"} << "a/kinfocenter";
    QTest::newRow("lshw-gtk alone") << QStringList{"a:lshw-gtk"} << "a/lshw-gtk";
    QTest::newRow("all three in one folder")
        << QStringList{"a:lshw-gtk,kinfocenter,hardinfo"} << "a/hardinfo";
    // The tools' order decides, not the PATH's.
    QTest::newRow("hardinfo later on the PATH")
        << QStringList{"a:kinfocenter", "b:hardinfo"} << "b/hardinfo";
    QTest::newRow("kinfocenter later on the PATH")
        << QStringList{"a:lshw-gtk", "b:kinfocenter"} << "b/kinfocenter";
    // A program that is there under another name must not be picked up.
    QTest::newRow("none") << QStringList{"a:sysinfo"} << QString();
}

void tst_SysInfo::systemTabelleFindetWerkzeug()
{
    QFETCH(QStringList, ordner);
    QFETCH(QString, erwartet);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList pfad;
    // Takes "a:lshw-gtk,kinfocenter" apart at the colon into folder a and its tools, then writes a
    // script for each tool.
    for (const QString &eintrag : ordner) {
        const QString name = eintrag.section(QLatin1Char(':'), 0, 0);
        for (const QString &tool : eintrag.section(QLatin1Char(':'), 1).split(QLatin1Char(',')))
            QVERIFY(!markerScript(dir.filePath(name), tool).isEmpty());
        pfad << dir.filePath(name);
    }
    const QByteArray altPath = qgetenv("PATH");
    // A guard, because the early return below and a failing QCOMPARE both leave the function
    // before its end; later tests would otherwise run with the changed PATH.
    const auto zurueck = qScopeGuard([&] { qputenv("PATH", altPath); });
    // Replaces the whole PATH, so tools installed on the machine can't influence the result.
    qputenv("PATH", QFile::encodeName(pfad.join(QLatin1Char(':'))));
    const auto tabelle = UnixPlattform::SystemTabelle();

    if (erwartet.isEmpty()) {
        QVERIFY(tabelle.empty());
        return;
    }
    // Only the best tool gets an entry, placed under the key that the lookup asks first.
    // StartSysInfo therefore needs no route of its own for it.
    QCOMPARE(tabelle.size(), std::size_t(1));
    QCOMPARE(tabelle[0].schluessel, msinfoKey);
    QCOMPARE(tabelle[0].name, std::string("PATH"));
    // The closing zero belongs to the stored data, as with TextWert.
    QCOMPARE(tabelle[0].wert.daten, QFile::encodeName(dir.filePath(erwartet)).toStdString() + '\0');
}

void tst_SysInfo::dialogFragtBeiJedemDruck()
{
    // The real About dialog over the real stand-in: a tool installed while the dialog is open is
    // found at the next press.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray altPath = qgetenv("PATH");
    // The folder is still empty, so the first press can find no tool, whatever the machine has
    // installed.
    qputenv("PATH", QFile::encodeName(dir.path()));
    const auto zurueck = qScopeGuard([&] { qputenv("PATH", altPath); });

    // Declared outside the block, so it outlives the dialog and can still be checked after the
    // dialog is destroyed.
    DialogWaechter waechter;
    {
        frmAbout dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QString meldung;
        // Set up before the click, because the message box appears during it and its text has to
        // be in meldung when mouseClick returns.
        waechter.erwarten(
            [&](QWidget *modal) { meldung = qobject_cast<QMessageBox *>(modal)->text(); });
        QTest::mouseClick(finde(&dialog, "cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(meldung, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));

        // PATH stays as it is and only the folder's content changes, so a result remembered from
        // the first press would miss the tool.
        markerScript(dir.path(), QStringLiteral("hardinfo"));
        // No message is expected this time, so nothing is announced to waechter.
        QTest::mouseClick(finde(&dialog, "cmdSysInfo"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("gelaufen"))));
    }
    pruefeAufgeraeumt(waechter);
}

// Creates the application object, which the dialog test needs for its widgets.
QTEST_MAIN(tst_SysInfo)
#include "tst_sysinfo.moc"
