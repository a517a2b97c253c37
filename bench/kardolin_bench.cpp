// Measures the three counting runs through the real main window against what they cannot avoid:
// the count itself and one event pump per number, and Kardolin's start against a window of the
// same stock Qt controls (a bare window's and a one-label window's starts are shown too).
// Each is paired with its yardstick and the two are timed by turns. Prints the figures and the
// targets; changes nothing.

#include "anwendung.h"
#include "frmmain.h"
#include "listenanzeige.h"
#include "zahlenliste.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{

constexpr int bis = 99999;
// Odd, so that the median is one pair's figure; 15, so that the lower quartile is the fourth.
constexpr int paare = 15;
// A very fast run, the list and a start each last a few milliseconds, about a time slice of a busy
// machine's scheduler, so that many pairs have one half spoilt by a wait; more pairs cost little
// and steady the figures.
constexpr int kurzePaare = 41;
constexpr int startPaare = 31;

struct Messung {
    // viertel: the lower quartile.
    double median, min, max, viertel;
};

Messung auswerten(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return {werte[werte.size() / 2], werte.front(), werte.back(), werte[werte.size() / 4]};
}

// How long a thread has waited for a processor while it could have run, from the kernel's
// figures (the second of an open schedstat file, in ns): of a process's main thread until it is
// reaped, /proc/<pid>/schedstat. Negative when the kernel does not keep them. Read anew each time
// without reopening, a few microseconds.
double wartezeitMs(int schedstat)
{
    char text[128] = {};
    if (schedstat < 0 || pread(schedstat, text, sizeof text - 1, 0) <= 0)
        return -1;
    long long laufend = 0, wartend = -1;
    return std::sscanf(text, "%lld %lld", &laufend, &wartend) == 2 ? wartend / 1e6 : -1;
}

// This thread's, which is the main thread: every figure is taken on it.
const int eigeneWartezeit = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);

// The wall time of lauf less the time this thread waited for a processor that others had, which
// a busy machine adds to one half of a pair more than to the other and the program cannot change.
// A wait for the display server, a reader's question or a sleep still counts. The clock takes in
// both readings of the waits, so that a wait just outside lauf is counted rather than taken off.
double dauerMs(const std::function<void()> &lauf)
{
    QElapsedTimer uhr;
    uhr.start();
    const double gewartetVorher = wartezeitMs(eigeneWartezeit);
    lauf();
    const double gewartet = wartezeitMs(eigeneWartezeit) - gewartetVorher;
    return uhr.nsecsElapsed() / 1e6 - gewartet;
}

struct Paarung {
    Messung basis, lauf, verhaeltnis;
};

// Times basis and lauf by turns (basis, lauf, basis, lauf, ...) and takes the ratio within each
// pair. A busy spell of the machine then slows both halves of a pair instead of one figure, and
// one bad pair moves the median ratio not at all. One pair first, not counted, takes the costs of
// a first run (allocation, caches) out of the figures.
Paarung paarweise(const std::function<void()> &basis, const std::function<void()> &lauf,
                  int anzahl = paare)
{
    basis();
    lauf();
    std::vector<double> basisMs, laufMs, verhaeltnisse;
    for (int k = 0; k < anzahl; ++k) {
        basisMs.push_back(dauerMs(basis));
        laufMs.push_back(dauerMs(lauf));
        verhaeltnisse.push_back(laufMs.back() / basisMs.back());
    }
    return {auswerten(basisMs), auswerten(laufMs), auswerten(verhaeltnisse)};
}

// The same per-number count the runs make, with nothing else around it.
volatile int senke;
void reinesZaehlen()
{
    int summe = 0;
    std::string zahl;
    for (int i = 0; i <= bis; ++i) {
        char puffer[16];
        zahl.assign(puffer, std::to_chars(puffer, puffer + sizeof puffer, i).ptr);
        for (std::size_t p = zahl.find('1'); p != std::string::npos; p = zahl.find('1')) {
            ++summe;
            zahl[p] = 'x';
        }
    }
    senke = summe;
}

struct Start {
    double ms, eigeneMs, spitzeMib;
};

// One whole process, from its spawning to its end: the wall time, the same less the time its main
// thread waited for a processor that others had and the time this thread waited for one before it
// saw the end (as dauerMs), and the peak resident memory the process reports as it ends. Nothing
// when it could not be started or did not end after painting; fehler then says why.
std::optional<Start> starten(const std::vector<std::string> &aufruf, QString &fehler)
{
    std::vector<char *> argumente;
    for (const std::string &teil : aufruf)
        argumente.push_back(const_cast<char *>(teil.c_str()));
    argumente.push_back(nullptr);
    const QString name = QString::fromStdString(aufruf[0]);
    int rohr[2];
    if (pipe(rohr) != 0) {
        fehler = QStringLiteral("no pipe for %1: %2").arg(name, qt_error_string(errno));
        return std::nullopt;
    }
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_adddup2(&umleitung, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&umleitung, rohr[0]);
    posix_spawn_file_actions_addclose(&umleitung, rohr[1]);

    QElapsedTimer uhr;
    uhr.start();
    pid_t prozess = 0;
    const int gestartet =
        posix_spawn(&prozess, argumente[0], &umleitung, nullptr, argumente.data(), environ);
    int status = 0;
    pid_t beendet = -1;
    double ms = 0, gewartetMs = -1, selbstGewartetMs = 0;
    if (gestartet == 0) {
        // Ended but not yet reaped, so that its figures can still be read.
        const double vorher = wartezeitMs(eigeneWartezeit);
        siginfo_t info;
        int warten;
        do
            warten = waitid(P_PID, id_t(prozess), &info, WEXITED | WNOWAIT);
        while (warten < 0 && errno == EINTR);
        ms = uhr.nsecsElapsed() / 1e6;
        selbstGewartetMs = wartezeitMs(eigeneWartezeit) - vorher;
        const std::string pfad = "/proc/" + std::to_string(prozess) + "/schedstat";
        const int schedstat = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
        gewartetMs = wartezeitMs(schedstat);
        if (schedstat >= 0)
            close(schedstat);
        do
            beendet = waitpid(prozess, &status, 0);
        while (beendet < 0 && errno == EINTR);
    }
    posix_spawn_file_actions_destroy(&umleitung);
    close(rohr[1]);

    // A few dozen bytes, written just before the end: the pipe holds them.
    char ausgabe[256] = {};
    const ssize_t gelesen = read(rohr[0], ausgabe, sizeof ausgabe - 1);
    close(rohr[0]);
    long kib = -1;
    if (gelesen > 0)
        std::sscanf(ausgabe, "VmHWM: %ld kB", &kib);

    if (gestartet != 0)
        fehler =
            QStringLiteral("%1 could not be started: %2").arg(name, qt_error_string(gestartet));
    else if (beendet != prozess)
        fehler = QStringLiteral("%1 could not be waited for: %2").arg(name, qt_error_string(errno));
    else if (WIFSIGNALED(status))
        fehler = QStringLiteral("%1 ended by signal %2").arg(name).arg(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        fehler = QStringLiteral("%1 ended with status %2").arg(name).arg(WEXITSTATUS(status));
    else if (kib < 0)
        fehler = QStringLiteral("%1 did not report its memory").arg(name);
    else if (gewartetMs < 0)
        fehler = QStringLiteral("%1: the kernel did not tell its waits (schedstat)").arg(name);
    else
        return Start{ms, ms - gewartetMs - selbstGewartetMs, kib / 1024.0};
    return std::nullopt;
}

struct StartPaarung {
    // zeit leaves out the waits for a processor, wand is the wall time.
    Paarung zeit, wand, speicher;
};

Paarung paarungAus(const std::vector<Start> &basis, const std::vector<Start> &lauf,
                   double Start::*wert)
{
    std::vector<double> b, l, verhaeltnisse;
    for (std::size_t k = 0; k < basis.size(); ++k) {
        b.push_back(basis[k].*wert);
        l.push_back(lauf[k].*wert);
        verhaeltnisse.push_back(l.back() / b.back());
    }
    return {auswerten(b), auswerten(l), auswerten(verhaeltnisse)};
}

// The same by-turns method for two programs' starts, each a process of its own. Nothing after the
// first start that failed.
std::optional<StartPaarung> startsPaarweise(const std::vector<std::string> &basis,
                                            const std::vector<std::string> &lauf, QString &fehler)
{
    if (!starten(basis, fehler) || !starten(lauf, fehler))
        return std::nullopt;
    std::vector<Start> basisStarts, laufStarts;
    for (int k = 0; k < startPaare; ++k) {
        const std::optional<Start> b = starten(basis, fehler);
        const std::optional<Start> l = b ? starten(lauf, fehler) : std::nullopt;
        if (!l)
            return std::nullopt;
        basisStarts.push_back(*b);
        laufStarts.push_back(*l);
    }
    return StartPaarung{paarungAus(basisStarts, laufStarts, &Start::eigeneMs),
                        paarungAus(basisStarts, laufStarts, &Start::ms),
                        paarungAus(basisStarts, laufStarts, &Start::spitzeMib)};
}

long kibAusStatus(const char *feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string name = std::string(feld) + ":";
    while (std::getline(status, zeile))
        if (zeile.rfind(name, 0) == 0)
            return std::stol(zeile.substr(name.size()));
    return -1;
}

// Lets the peak that the kernel keeps start again from the current size.
bool spitzeZuruecksetzen()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    return bool(clearRefs);
}

void zeile(const char *name, const Messung &m)
{
    std::printf("| %-52s | %9.2f | %9.2f | %9.2f |\n", name, m.median, m.min, m.max);
}

struct Starts {
    // Kardolin beside a bare window of its size, one showing one label, and one of the same stock
    // controls; nothing after the first that failed.
    std::optional<StartPaarung> leer, mitText, standard;
    QString fehler;
};

Starts startsMessen(const QWidget &fenster)
{
    Starts starts;
    const std::string hier = QCoreApplication::applicationDirPath().toStdString();
    const std::vector<std::string> leer{hier + "/kardolin_start_leer",
                                        std::to_string(fenster.width()),
                                        std::to_string(fenster.height())};
    std::vector<std::string> mitText = leer;
    mitText.push_back("text");
    const std::vector<std::string> standard{hier + "/kardolin_start_standard"};
    const std::vector<std::string> kardolin{hier + "/kardolin_start_kardolin"};
    starts.leer = startsPaarweise(leer, kardolin, starts.fehler);
    if (starts.leer)
        starts.mitText = startsPaarweise(mitText, kardolin, starts.fehler);
    if (starts.mitText)
        starts.standard = startsPaarweise(standard, kardolin, starts.fehler);
    return starts;
}

// Types the range 0 to 99999 and the digit 1 into the window's fields.
bool bereichEingeben(const frmMain &fenster)
{
    const auto eintippen = [&fenster](const char *name, const QString &text) {
        auto *feld = fenster.findChild<QLineEdit *>(QLatin1String(name));
        // On a display without a window manager the window may never become active, so the
        // field's own select-on-focus cannot be relied on.
        feld->setFocus(Qt::TabFocusReason);
        feld->selectAll();
        QTest::keyClicks(feld, text);
        // With a screen reader listening, keys make a round trip through it before they arrive.
        return QTest::qWaitFor([&] { return feld->text() == text; }, 60000);
    };
    return eintippen("Text1", QStringLiteral("0")) && eintippen("Text2", QString::number(bis)) &&
           eintippen("Text3", QStringLiteral("1"));
}

struct Laeufe {
    Paarung sehrSchnell, schnell, langsam;
    Messung ganzeListe;
    // Peak memory of a full slow run over the idle program; negative where it cannot be measured.
    double spitzeMib;
    // Whether Qt's accessibility was on when the runs began, which a bridge may never switch on.
    bool zugangAn;
    QString falscheErgebnisse;
};

Laeufe laeufeMessen(const frmMain &fenster, long ruheKib)
{
    Laeufe laeufe{};
    laeufe.zugangAn = QAccessible::isActive();
    auto *berechnen = fenster.findChild<QPushButton *>(QStringLiteral("cmdBerechnen"));
    auto *label5 = fenster.findChild<QLabel *>(QStringLiteral("Label5"));
    const auto lauf = [&](const char *option) {
        fenster.findChild<QRadioButton *>(QLatin1String(option))->click();
        return [&, option] {
            QTest::mouseClick(berechnen, Qt::LeftButton);
            if (label5->text() != QStringLiteral("50000 Ziffern"))
                laeufe.falscheErgebnisse +=
                    QStringLiteral("%1 gave \"%2\"; ").arg(option, label5->text());
        };
    };

    const bool spitzeMessbar = spitzeZuruecksetzen();
    lauf("Option1")();
    laeufe.spitzeMib = spitzeMessbar ? (kibAusStatus("VmHWM") - ruheKib) / 1024.0 : -1;

    const auto pumpe = [] {
        for (int i = 0; i <= bis; ++i)
            QCoreApplication::processEvents();
    };
    laeufe.sehrSchnell = paarweise(reinesZaehlen, lauf("Option3"), kurzePaare);
    laeufe.schnell = paarweise(pumpe, lauf("Option2"));
    laeufe.langsam = paarweise(pumpe, lauf("Option1"));

    // The whole list as the slow run's end shows it: made from its entries, set, first paint.
    auto *label6 = fenster.findChild<ListenAnzeige *>(QStringLiteral("Label6"));
    ZahlenListe liste;
    for (int i = 0; i <= bis; ++i) {
        const int anzahl = int(QString::number(i).count(u'1'));
        if (anzahl > 0)
            liste.voranstellen(i, anzahl);
    }
    std::vector<double> listeMs;
    for (int k = 0; k < kurzePaare; ++k)
        listeMs.push_back(dauerMs([&] {
            label6->setText(QString());
            label6->setText(liste.text());
            label6->repaint();
        }));
    laeufe.ganzeListe = auswerten(listeMs);
    return laeufe;
}

void figurenDrucken(const Laeufe &laeufe, const Starts &starts)
{
    std::printf(
        "Kardolin benchmark: 0 to %d, digit 1; platform %s, accessibility %s; %d pairs each "
        "(\"sehr schnell\" and the list: %d, starts: %d), taken by turns; times in ms "
        "without the waits for a processor that others had\n\n",
        bis, qPrintable(QGuiApplication::platformName()), laeufe.zugangAn ? "on" : "off", paare,
        kurzePaare, startPaare);
    std::printf("| %-52s | %9s | %9s | %9s |\n", "figure", "median", "min", "max");
    std::printf("|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str());
    zeile("count alone, plain loop", laeufe.sehrSchnell.basis);
    zeile("run \"sehr schnell\"", laeufe.sehrSchnell.lauf);
    zeile("processEvents x 100000, beside \"schnell\"", laeufe.schnell.basis);
    zeile("run \"schnell\"", laeufe.schnell.lauf);
    zeile("processEvents x 100000, beside \"langsam\"", laeufe.langsam.basis);
    zeile("run \"langsam\"", laeufe.langsam.lauf);
    zeile("whole final list into Label6, first paint", laeufe.ganzeListe);
    if (!starts.standard)
        return;
    zeile("bare window of the same size, start to first paint", starts.leer->zeit.basis);
    zeile("Kardolin's start, beside the bare window", starts.leer->zeit.lauf);
    zeile("same window with one label, start to first paint", starts.mitText->zeit.basis);
    zeile("Kardolin's start, beside the window with one label", starts.mitText->zeit.lauf);
    zeile("same stock controls, start to first paint", starts.standard->zeit.basis);
    zeile("Kardolin's start, beside the stock controls", starts.standard->zeit.lauf);
    // For information: a bare window draws no text, and one label no frames or buttons.
    zeile("Kardolin / bare window, start (x)", starts.leer->zeit.verhaeltnis);
    zeile("Kardolin / window with one label, start (x)", starts.mitText->zeit.verhaeltnis);
    zeile("Kardolin / stock controls, start (x)", starts.standard->zeit.verhaeltnis);
    // What a user waits for on this machine as it is now.
    zeile("same stock controls, start, wall time", starts.standard->wand.basis);
    zeile("Kardolin's start beside them, wall time", starts.standard->wand.lauf);
    zeile("Kardolin / stock controls, start, wall time (x)", starts.standard->wand.verhaeltnis);
    zeile("bare window, peak memory (MiB)", starts.leer->speicher.basis);
    zeile("window with one label, peak memory (MiB)", starts.mitText->speicher.basis);
    zeile("stock controls, peak memory (MiB)", starts.standard->speicher.basis);
    zeile("Kardolin, peak memory (MiB)", starts.leer->speicher.lauf);
    zeile("Kardolin / bare window, peak memory (x)", starts.leer->speicher.verhaeltnis);
    zeile("Kardolin / stock controls, peak memory (x)", starts.standard->speicher.verhaeltnis);
}

// Prints each target with its figure, limit and whether it was met; true when all that decide
// were.
bool zieleDrucken(const Laeufe &laeufe, const Starts &starts)
{
    struct Ziel {
        const char *name;
        // The figure judged, what it is, and the spread of the pairs or times it comes from.
        double wert;
        const char *wie;
        Messung spanne;
        double grenze;
        const char *einheit;
        // False for a figure printed for information only.
        bool entscheidet = true;
    };
    // Other work on the machine, and the X server and buses it starves, only ever add time: the
    // fastest quarter of each side's times is what the program and its yardstick take, and a
    // cost of the program's own is in every one of its times.
    const auto viertel = [](const Paarung &p) { return p.lauf.viertel / p.basis.viertel; };
    const double spitze = laeufe.spitzeMib;
    std::vector<Ziel> ziele{
        {"\"sehr schnell\" / count alone", viertel(laeufe.sehrSchnell), "lower quartiles",
         laeufe.sehrSchnell.verhaeltnis, 3.0, "x"},
        {"\"schnell\" / event pump", viertel(laeufe.schnell), "lower quartiles",
         laeufe.schnell.verhaeltnis, 1.25, "x"},
        {"\"langsam\" / event pump", viertel(laeufe.langsam), "lower quartiles",
         laeufe.langsam.verhaeltnis, 1.5, "x"},
        {"whole final list shown", laeufe.ganzeListe.viertel, "lower quartile", laeufe.ganzeListe,
         10.0, "ms"},
        {"peak memory of a slow run over idle",
         spitze,
         "one run",
         {spitze, spitze, spitze, spitze},
         16.0,
         "MiB"},
    };
    // The start is judged against what Qt asks for the same controls, whose cost the program
    // cannot avoid. Only offscreen is nothing but the process itself timed: on a display it also
    // waits for the display server and the buses, which other work on the machine delays now for
    // one side and now for the other, and such waits count as its own.
    const bool startEntscheidet = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (starts.standard)
        ziele.push_back({"start: Kardolin / same stock controls", viertel(starts.standard->zeit),
                         "lower quartiles", starts.standard->zeit.verhaeltnis, 1.10, "x",
                         startEntscheidet});
    std::printf("\n| %-38s | %-15s | %10s | %10s | %10s | %10s | %-4s |\n", "target", "judged by",
                "figure", "min", "max", "limit", "met");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(40, '-').c_str(),
                std::string(17, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(6, '-').c_str());
    bool alle = true;
    for (const Ziel &ziel : ziele) {
        const bool erreicht = ziel.wert >= 0 && ziel.wert <= ziel.grenze;
        if (ziel.entscheidet)
            alle = alle && erreicht;
        std::printf(
            "| %-38s | %-15s | %6.2f %-3s | %6.2f %-3s | %6.2f %-3s | %6.2f %-3s | %-4s |\n",
            ziel.name, ziel.wie, ziel.wert, ziel.einheit, ziel.spanne.min, ziel.einheit,
            ziel.spanne.max, ziel.einheit, ziel.grenze, ziel.einheit,
            !ziel.entscheidet ? "info"
            : erreicht        ? "yes"
                              : "NO");
    }
    std::printf("min and max: of the pairs' ratios, of the list's times\n");
    if (!startEntscheidet)
        std::printf("info: the start is judged offscreen only, where it waits for no display "
                    "server\n");
    return alle;
}

// Qt warns in every process without a runtime folder; the started windows would fill the figures
// with it. The folder goes, with what a D-Bus session may have put there, on every way out.
std::unique_ptr<QTemporaryDir> laufzeitOrdnerStellen()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto ordner = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                  QStringLiteral("/kardolin-bench-XXXXXX"));
    if (ordner->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(ordner->path()));
    return ordner;
}

} // namespace

int main(int argc, char *argv[])
{
    if (wartezeitMs(eigeneWartezeit) < 0) {
        std::fprintf(stderr, "bench: the kernel does not tell a thread's waits for a processor "
                             "(/proc/thread-self/schedstat)\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto laufzeitOrdner = laufzeitOrdnerStellen();
    QApplication programm(argc, argv);
    // As the program sets itself up, which also decides what a listening reader is told.
    anwendung::einrichten();

    frmMain fenster;
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowExposed(&fenster)) {
        std::fprintf(stderr, "bench: the window was not shown\n");
        return 1;
    }
    for (int k = 0; k < 50; ++k)
        QCoreApplication::processEvents();
    const long ruheKib = kibAusStatus("VmRSS");

    const Starts starts = startsMessen(fenster);
    if (!bereichEingeben(fenster)) {
        std::fprintf(stderr, "bench: the fields did not take the typed numbers\n");
        return 1;
    }
    const Laeufe laeufe = laeufeMessen(fenster, ruheKib);

    figurenDrucken(laeufe, starts);
    const bool alle = zieleDrucken(laeufe, starts);
    std::printf("\nidle program: %.1f MiB resident%s\n", ruheKib / 1024.0,
                laeufe.spitzeMib >= 0 ? "" : "; peak reset not supported, memory not measured");
    if (!laeufe.falscheErgebnisse.isEmpty()) {
        std::printf("WRONG RESULTS: %s\n", qPrintable(laeufe.falscheErgebnisse));
        return 2;
    }
    if (!starts.fehler.isEmpty()) {
        std::printf("START FAILED: %s\n", qPrintable(starts.fehler));
        return 2;
    }
    return alle ? 0 : 1;
}
