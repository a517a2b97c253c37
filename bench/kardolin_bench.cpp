// Measures the three counting runs through the real main window against what they cannot avoid:
// the count itself and one event pump per number. Prints one table; changes nothing.

#include "frmmain.h"
#include "listenanzeige.h"
#include "zahlenliste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr int bis = 99999;
constexpr int wiederholungen = 5;

struct Messung {
    double median, min, max;
};

Messung messen(const std::function<void()> &lauf, int anzahl = wiederholungen)
{
    std::vector<double> zeiten;
    for (int k = 0; k < anzahl; ++k) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return {zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back()};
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
    std::printf("| %-44s | %9.1f | %9.1f | %9.1f |\n", name, m.median, m.min, m.max);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication programm(argc, argv);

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

    auto *text1 = fenster.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *text2 = fenster.findChild<QLineEdit *>(QStringLiteral("Text2"));
    auto *text3 = fenster.findChild<QLineEdit *>(QStringLiteral("Text3"));
    auto *berechnen = fenster.findChild<QPushButton *>(QStringLiteral("cmdBerechnen"));
    auto *label5 = fenster.findChild<QLabel *>(QStringLiteral("Label5"));
    auto *label6 = fenster.findChild<ListenAnzeige *>(QStringLiteral("Label6"));
    const auto eintippen = [](QLineEdit *feld, const QString &text) {
        feld->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(feld, text);
    };
    eintippen(text1, QStringLiteral("0"));
    eintippen(text2, QStringLiteral("99999"));
    eintippen(text3, QStringLiteral("1"));

    QString ergebnisse;
    const auto lauf = [&](const char *option) {
        fenster.findChild<QRadioButton *>(QLatin1String(option))->click();
        return [&, option] {
            QTest::mouseClick(berechnen, Qt::LeftButton);
            if (label5->text() != QStringLiteral("50000 Ziffern"))
                ergebnisse += QStringLiteral("%1 gave \"%2\"; ").arg(option, label5->text());
        };
    };

    // Peak memory of a full slow run over the idle program.
    const bool spitzeMessbar = spitzeZuruecksetzen();
    lauf("Option1")();
    const long spitzeKib = kibAusStatus("VmHWM");

    const Messung zaehlen = messen(reinesZaehlen);
    const Messung pumpe = messen([] {
        for (int i = 0; i <= bis; ++i)
            QCoreApplication::processEvents();
    });
    const Messung sehrSchnell = messen(lauf("Option3"));
    const Messung schnell = messen(lauf("Option2"));
    const Messung langsam = messen(lauf("Option1"));

    // The whole list as the slow run's end shows it: made from its entries, set, first paint.
    ZahlenListe liste;
    for (int i = 0; i <= bis; ++i) {
        const int anzahl = int(QString::number(i).count(u'1'));
        if (anzahl > 0)
            liste.voranstellen(i, anzahl);
    }
    const Messung ganzeListe = messen([&] {
        label6->setText(QString());
        label6->setText(liste.text());
        label6->repaint();
    });

    std::printf("Kardolin benchmark: 0 to %d, digit 1; platform %s; %d runs each; times in ms\n\n",
                bis, qPrintable(QGuiApplication::platformName()), wiederholungen);
    std::printf("| %-44s | %9s | %9s | %9s |\n", "figure", "median", "min", "max");
    std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str());
    zeile("count alone, plain loop", zaehlen);
    zeile("processEvents x 100000, window idle", pumpe);
    zeile("run \"sehr schnell\"", sehrSchnell);
    zeile("run \"schnell\"", schnell);
    zeile("run \"langsam\"", langsam);
    zeile("whole final list into Label6, first paint", ganzeListe);

    struct Ziel {
        const char *name;
        double wert, grenze;
        const char *einheit;
    };
    const double spitzeMib = spitzeMessbar ? (spitzeKib - ruheKib) / 1024.0 : -1;
    const Ziel ziele[] = {
        {"\"sehr schnell\" / count alone", sehrSchnell.median / zaehlen.median, 3.0, "x"},
        {"\"schnell\" / event pump", schnell.median / pumpe.median, 1.25, "x"},
        {"\"langsam\" / event pump", langsam.median / pumpe.median, 1.5, "x"},
        {"whole final list shown", ganzeListe.median, 10.0, "ms"},
        {"peak memory of a slow run over idle", spitzeMib, 16.0, "MiB"},
    };
    std::printf("\n| %-44s | %9s | %9s | %-4s |\n", "target", "measured", "limit", "met");
    std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(6, '-').c_str());
    bool alle = true;
    for (const Ziel &ziel : ziele) {
        const bool erreicht = ziel.wert >= 0 && ziel.wert <= ziel.grenze;
        alle = alle && erreicht;
        std::printf("| %-44s | %6.2f %-3s| %6.2f %-3s| %-4s |\n", ziel.name, ziel.wert,
                    ziel.einheit, ziel.grenze, ziel.einheit, erreicht ? "yes" : "NO");
    }
    std::printf("\nidle program: %.1f MiB resident%s\n", ruheKib / 1024.0,
                spitzeMessbar ? "" : "; peak reset not supported, memory not measured");
    if (!ergebnisse.isEmpty()) {
        std::printf("WRONG RESULTS: %s\n", qPrintable(ergebnisse));
        return 2;
    }
    return alle ? 0 : 1;
}
