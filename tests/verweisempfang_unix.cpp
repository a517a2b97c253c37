#include "verweisempfang.h"

#include <QDesktopServices>
#include <QObject>
#include <QtTest>

namespace
{

const char *const schemata[] = {"mailto", "http", "https"};

} // namespace

// Qt calls a handler's slot by name, so it must be a QObject of its own.
class Aufzeichner : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> verweise;
public slots:
    void oeffnen(const QUrl &link) { verweise << link; }
};

struct VerweisEmpfang::Daten {
    Aufzeichner aufzeichner;
    QObject keiner;
};

VerweisEmpfang::VerweisEmpfang() : d(std::make_unique<Daten>())
{
    annehmen();
}

VerweisEmpfang::~VerweisEmpfang()
{
    for (const char *schema : schemata)
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}

QList<QUrl> VerweisEmpfang::verweise(int anzahl)
{
    // Qt hands a link to its handler at once; the wait is for the Windows side's sake.
    if (anzahl > 0)
        static_cast<void>(
            QTest::qWaitFor([&] { return d->aufzeichner.verweise.size() >= anzahl; }));
    return d->aufzeichner.verweise;
}

void VerweisEmpfang::leeren()
{
    d->aufzeichner.verweise.clear();
}

void VerweisEmpfang::ablehnen()
{
    // A handler without the slot: Qt reports the link as not opened.
    for (const char *schema : schemata)
        QDesktopServices::setUrlHandler(QLatin1String(schema), &d->keiner, "gibtEsNicht");
}

void VerweisEmpfang::annehmen()
{
    for (const char *schema : schemata)
        QDesktopServices::setUrlHandler(QLatin1String(schema), &d->aufzeichner, "oeffnen");
}

#include "verweisempfang_unix.moc"
