// FabriqueImagesTextes: the pictures that the interpretation texts and studies name, drawn at
// build time from the program's own symbol font (Velmor11.ttf and its mapping file Font11.dat):
//   Img-Sol-<sign>.bmp   the drawing of a sign (the "Titre" and "Dessin" pictures of a sign):
//                        its glyph in white on a disc of its element's colour, 240 x 240
//   PICTO-<sign>.bmp     the pictogram of a sign: its glyph in its element's colour, 72 x 72
//   DESSIN-<point>.bmp   the drawing of a point: its glyph in gold on a night-blue disc, 160 x 160
// Signs BEL .. POI, points SOL .. PLU, NLN (node), LIL (black moon), PFO (part of fortune),
// FC (lowest heaven) and DES (descendant): the codes the studies write. The Ascendant and the
// Midheaven have no picture: the text windows write their names in letters instead.
// The study product's pictures, named by its composer ("Ovn" + name + ".bmp"):
//   OvnEntete.bmp        the banner opening a study: the twelve signs along a night-blue band
//   Ovn<sign>.bmp        the sign of a birth or of an Ascendant (the same sign codes), 120 x 120
//   OvnLune.bmp, OvnMercure.bmp, OvnVenus.bmp, OvnMars.bmp
//                        the drawings of the planets the product's chapters open with, 120 x 120
//   OvnAspect.bmp        the aspects' chapter: conjunction, trine and square on one band
//   FabriqueImagesTextes <Velmor11.ttf> <Font11.dat> <output folder>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// Symbol codes of the mapping file: the twelve signs from 264, the Sun to Pluto from 277.
constexpr int kCodeBelier = 264, kCodeSoleil = 277;
const char* const kSignes[12] = {"BEL", "TAU", "GEM", "CAN", "LIO", "VIE", "BAL", "SCO", "SAG", "CAP", "VER", "POI"};
const char* const kPlanetes[10] = {"SOL", "LUN", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU"};
const struct { const char* code; int symbole; } kAutresPoints[] = {
    {"NLN", 309}, {"LIL", 314}, {"PFO", 320}, {"FC", 325}, {"DES", 323}};

// Fire, earth, air, water.
const QColor kElements[4] = {QColor(0xC0, 0x39, 0x2B), QColor(0x2E, 0x7D, 0x32), QColor(0xC8, 0x96, 0x10),
                             QColor(0x1F, 0x5F, 0xA8)};

// Symbol code -> character of the font, from lines "code,character  ' comment".
std::map<int, int> LireCorrespondances(const QString& chemin)
{
    std::map<int, int> table;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return table;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString ligne = in.readLine().section(u'\'', 0, 0).trimmed();
        const QStringList champs = ligne.split(u',');
        if (champs.size() != 2) continue;
        bool ok1 = false, ok2 = false;
        const int code = champs[0].trimmed().toInt(&ok1), car = champs[1].trimmed().toInt(&ok2);
        if (ok1 && ok2 && car > 0) table[code] = car;
    }
    return table;
}

bool Ecrire(const QImage& image, const QString& chemin)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || !image.save(&f, "BMP") || !f.commit()) {
        std::fprintf(stderr, "FabriqueImagesTextes: cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

// A white picture, and a painter over it that smooths shapes and letters.
QImage Blanche(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Lisser(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A glyph centred in a square picture, on a disc when `fond` is valid.
QImage Dessin(const QString& famille, int caractere, int cote, const QColor& encre, const QColor& fond)
{
    QImage image = Blanche(cote, cote);
    QPainter p(&image);
    Lisser(p);
    const QRectF cadre(0, 0, cote, cote);
    if (fond.isValid()) {
        const double marge = cote * 0.04;
        p.setPen(Qt::NoPen);
        p.setBrush(fond);
        p.drawEllipse(cadre.adjusted(marge, marge, -marge, -marge));
        p.setPen(QPen(encre, cote * 0.015));
        p.setBrush(Qt::NoBrush);
        const double anneau = cote * 0.10;
        p.drawEllipse(cadre.adjusted(anneau, anneau, -anneau, -anneau));
    }
    QFont police(famille);
    police.setPixelSize(int(cote * (fond.isValid() ? 0.52 : 0.80)));
    police.setStyleStrategy(QFont::NoFontMerging);
    p.setFont(police);
    p.setPen(encre);
    p.drawText(cadre, Qt::AlignCenter, QString(QChar(caractere)));
    p.end();
    return image;
}

// A band of glyphs in a row on a rounded night-blue background, each in its own colour.
QImage Bandeau(const QString& famille, const std::vector<std::pair<int, QColor>>& glyphes, int largeur, int hauteur)
{
    QImage image = Blanche(largeur, hauteur);
    QPainter p(&image);
    Lisser(p);
    const QRectF cadre(0, 0, largeur, hauteur);
    const double marge = hauteur * 0.06;
    p.setPen(QPen(QColor(0xE8, 0xC1, 0x5A), hauteur * 0.02));
    p.setBrush(QColor(0x1B, 0x2A, 0x4A));
    p.drawRoundedRect(cadre.adjusted(marge, marge, -marge, -marge), hauteur * 0.18, hauteur * 0.18);
    QFont police(famille);
    police.setStyleStrategy(QFont::NoFontMerging);
    const double pas = (largeur - 4 * marge) / double(glyphes.size());
    police.setPixelSize(int(std::min(pas * 0.85, hauteur * 0.55)));
    p.setFont(police);
    for (size_t i = 0; i < glyphes.size(); ++i) {
        p.setPen(glyphes[i].second);
        p.drawText(QRectF(2 * marge + pas * double(i), 0, pas, hauteur), Qt::AlignCenter,
                   QString(QChar(glyphes[i].first)));
    }
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: FabriqueImagesTextes <Velmor11.ttf> <Font11.dat> <output folder>\n");
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    const QStringList familles = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || familles.isEmpty()) {
        std::fprintf(stderr, "FabriqueImagesTextes: cannot load the font %s\n", argv[1]);
        return 1;
    }
    const std::map<int, int> car = LireCorrespondances(QString::fromLocal8Bit(argv[2]));
    const QDir sortie(QString::fromLocal8Bit(argv[3]));
    if (!QDir().mkpath(sortie.path())) {
        std::fprintf(stderr, "FabriqueImagesTextes: cannot make %s\n", argv[3]);
        return 1;
    }
    const auto caractere = [&](int symbole) {
        const auto it = car.find(symbole);
        if (it == car.end()) {
            std::fprintf(stderr, "FabriqueImagesTextes: symbol %d has no character in %s\n", symbole, argv[2]);
            std::exit(1);
        }
        return it->second;
    };
    const QString famille = familles.first();
    bool ok = true;
    for (int s = 0; s < 12; ++s) {
        const QString code = QLatin1String(kSignes[s]);
        const QColor element = kElements[s % 4];
        const int c = caractere(kCodeBelier + s);
        ok &= Ecrire(Dessin(famille, c, 240, Qt::white, element),
                     sortie.filePath(QStringLiteral("Img-Sol-") + code + ".bmp"));
        ok &= Ecrire(Dessin(famille, c, 72, element, QColor()),
                     sortie.filePath(QStringLiteral("PICTO-") + code + ".bmp"));
    }
    const QColor nuit(0x1B, 0x2A, 0x4A), or_(0xE8, 0xC1, 0x5A);
    for (int p = 0; p < 10; ++p)
        ok &= Ecrire(Dessin(famille, caractere(kCodeSoleil + p), 160, or_, nuit),
                     sortie.filePath(QStringLiteral("DESSIN-") + QLatin1String(kPlanetes[p]) + ".bmp"));
    for (const auto& a : kAutresPoints)
        ok &= Ecrire(Dessin(famille, caractere(a.symbole), 160, or_, nuit),
                     sortie.filePath(QStringLiteral("DESSIN-") + QLatin1String(a.code) + ".bmp"));

    // The study product's pictures.
    std::vector<std::pair<int, QColor>> signes;
    for (int s = 0; s < 12; ++s) {
        const QColor element = kElements[s % 4];
        signes.emplace_back(caractere(kCodeBelier + s), element.lighter(150));
        ok &= Ecrire(Dessin(famille, caractere(kCodeBelier + s), 120, Qt::white, element),
                     sortie.filePath(QStringLiteral("Ovn") + QLatin1String(kSignes[s]) + ".bmp"));
    }
    ok &= Ecrire(Bandeau(famille, signes, 600, 75), sortie.filePath(QStringLiteral("OvnEntete.bmp")));
    const struct { const char* nom; int planete; } kPlanetesProduit[] = {
        {"Lune", 1}, {"Mercure", 2}, {"Venus", 3}, {"Mars", 4}};
    for (const auto& pl : kPlanetesProduit)
        ok &= Ecrire(Dessin(famille, caractere(kCodeSoleil + pl.planete), 120, or_, nuit),
                     sortie.filePath(QStringLiteral("Ovn") + QLatin1String(pl.nom) + ".bmp"));
    const QColor bleu(0x6F, 0xA8, 0xDC), rouge(0xE0, 0x6C, 0x5A);
    ok &= Ecrire(Bandeau(famille, {{caractere(335), or_}, {caractere(342), bleu}, {caractere(341), rouge}}, 240, 80),
                 sortie.filePath(QStringLiteral("OvnAspect.bmp")));
    return ok ? 0 : 1;
}
