// Development tool (scripts/symbole): writes the program's icon as PNG files for the Linux icon
// theme and as an .ico file for the Windows resource. Usage: kardolin_symbolzeichner <folder>
#include "anwendung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

#include <cstdio>

namespace
{

// An .ico file whose images are PNG data, which Windows reads since Vista.
bool icoSchreiben(const QString &pfad, const QList<int> &groessen)
{
    QByteArray kopf(6, '\0');
    qToLittleEndian<quint16>(1, kopf.data() + 2);
    qToLittleEndian<quint16>(quint16(groessen.size()), kopf.data() + 4);
    QByteArray verzeichnis;
    QByteArray bilder;
    quint32 versatz = quint32(6 + 16 * groessen.size());
    for (int groesse : groessen) {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        if (!anwendung::symbolBild(groesse).save(&puffer, "PNG"))
            return false;
        QByteArray eintrag(16, '\0');
        eintrag[0] = char(groesse >= 256 ? 0 : groesse);
        eintrag[1] = char(groesse >= 256 ? 0 : groesse);
        qToLittleEndian<quint16>(1, eintrag.data() + 4);  // colour planes
        qToLittleEndian<quint16>(32, eintrag.data() + 6); // bits per pixel
        qToLittleEndian<quint32>(quint32(png.size()), eintrag.data() + 8);
        qToLittleEndian<quint32>(versatz, eintrag.data() + 12);
        versatz += quint32(png.size());
        verzeichnis += eintrag;
        bilder += png;
    }
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(kopf + verzeichnis + bilder) > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication programm(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kardolin_symbolzeichner <folder>\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral(".")))
        return 1;
    for (int groesse : {16, 32, 48, 64, 128, 256})
        if (!anwendung::symbolBild(groesse).save(
                ziel.filePath(QStringLiteral("kardolin-%1.png").arg(groesse))))
            return 1;
    return icoSchreiben(ziel.filePath(QStringLiteral("kardolin.ico")), {16, 32, 48, 256}) ? 0 : 1;
}
