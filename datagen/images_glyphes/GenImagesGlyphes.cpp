// Makes the glyph pictures of the "picture files" style of the symbols page: one GIF a sign and a
// point, "Symboles/<code>.gif" in the program folder, named by the English picture codes the
// chart drawing asks for (ARI..PIS for the signs, SUN..LNC for the points in the drawing's
// numbering). Each picture is the glyph of the program's own symbol font VelmorSymb (made at build
// time from the Noto Sans Symbols outlines, datagen/fonts), black on white, which the drawing
// lays over the chart with its white left out.
//
// Usage: gen_images_glyphes VelmorSymb.ttf output-folder

#include "core/GestionFontes.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/Gif.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Echec(const QString& message)
{
    std::fprintf(stderr, "gen_images_glyphes: %s\n", qPrintable(message));
    std::exit(1);
}

constexpr char kSignes[] = "ARITAUGEMCANLEOVIRLIBSCOSAGCAPAQUPIS";
constexpr char kPoints[] = "SUNMOOMERVENMARJUPSATURANEPPLUNLNLILLNMPFOCHICERPALJUNVESNLSMH.ASCLNC";
// The chart point of each picture of the drawing's numbering 0..22.
constexpr std::array<int16_t, 23> kPointDuNumero{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14,
                                                 15, 16, 10, 11, 26, 27, 28, 13, 19, 20, 18};
constexpr int kCote = 64;

QImage Image(int16_t glyphe, const QString& famille)
{
    QImage image(kCote, kCote, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int32_t c = GestionFontes::CaractereSymboleFixe(glyphe);
    if (c < 0) Echec(QStringLiteral("no character for glyph %1").arg(glyphe));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont f(famille);
    f.setPixelSize(52);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, kCote, kCote), Qt::AlignCenter, QString(QChar(char16_t(c))));
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) Echec(QStringLiteral("usage: gen_images_glyphes VelmorSymb.ttf output-folder"));
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (id < 0) Echec(QStringLiteral("cannot read the font ") + QString::fromLocal8Bit(argv[1]));
    const QString famille = QFontDatabase::applicationFontFamilies(id).value(0);
    const QString dossier = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/Symboles/");
    if (!QDir().mkpath(dossier)) Echec(QStringLiteral("cannot make ") + dossier);
    CatalogueSymboles::InitNumerosSymboles();
    auto ecrire = [&dossier](const QImage& image, const QString& nom) {
        QString erreur;
        if (!GIF::EnregistrerGIF(image, dossier + nom + QStringLiteral(".gif"), &erreur))
            Echec(nom + QStringLiteral(": ") + erreur);
    };
    for (int s = 0; s < 12; ++s) ecrire(Image(int16_t(264 + s), famille), QString::fromLatin1(kSignes + 3 * s, 3));
    for (size_t i = 0; i < kPointDuNumero.size(); ++i)
        ecrire(Image(NumerosSymbolesPoints[size_t(kPointDuNumero[i])], famille),
               QString::fromLatin1(kPoints + 3 * i, 3));
    return 0;
}
