// FabriqueFonds: the background pictures that the graphic themes name, made procedurally at
// build time (no picture is copied from anywhere):
//   Fond1.jpg                    parchment: a warm beige with a soft vignette and fibres
//   Fond5.jpg                    mauve: a radial gradient from pale pink to mauve
//   Fond0-Hubble2010-13-2.jpg    starry sky: a deep blue field with a faint band and stars
// Every picture is 1024 x 768 pixels, JPEG quality 90, from fixed seeds (the same files each run).
//   FabriqueFonds <output folder>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kLargeur = 1024, kHauteur = 768;

int Borne(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

bool Ecrire(const QImage& image, const QString& chemin)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || !image.save(&f, "JPG", 90) || !f.commit()) {
        std::fprintf(stderr, "FabriqueFonds: cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

QImage Parchemin()
{
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    std::mt19937 g(1);
    std::normal_distribution<double> bruit(0, 4);
    std::vector<double> fibres(static_cast<size_t>(kHauteur));
    for (double& v : fibres) v = bruit(g);
    for (int y = 0; y < kHauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kLargeur; ++x) {
            const double dx = (x - kLargeur / 2.0) / (kLargeur / 2.0), dy = (y - kHauteur / 2.0) / (kHauteur / 2.0);
            const double vignette = 1 - 0.22 * (dx * dx + dy * dy);
            const double grain = bruit(g) + fibres[size_t(y)] + 3 * std::sin(x * 0.021 + y * 0.003);
            ligne[x] =
                qRgb(Borne(235 * vignette + grain), Borne(209 * vignette + grain), Borne(175 * vignette + grain * 0.8));
        }
    }
    return image;
}

QImage Mauve()
{
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    for (int y = 0; y < kHauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kLargeur; ++x) {
            const double d =
                std::hypot(x - kLargeur / 2.0, y - kHauteur / 2.0) / std::hypot(kLargeur / 2.0, kHauteur / 2.0);
            ligne[x] = qRgb(Borne(245 - 70 * d), Borne(215 - 90 * d), Borne(228 - 50 * d));
        }
    }
    return image;
}

QImage Etoiles()
{
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    for (int y = 0; y < kHauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kLargeur; ++x) {
            // A faint band across the field, like the plane of a galaxy.
            const double bande = std::exp(-std::pow((y - 0.55 * kHauteur - 0.25 * (x - kLargeur / 2.0)) / 120.0, 2));
            ligne[x] = qRgb(Borne(6 + 30 * bande), Borne(8 + 22 * bande), Borne(28 + 45 * bande));
        }
    }
    std::mt19937 g(2010);
    std::uniform_int_distribution<int> px(0, kLargeur - 1), py(0, kHauteur - 1);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 2600; ++i) {
        const int x = px(g), y = py(g);
        const double eclat = std::pow(u(g), 3);
        const double r = 0.6 + 2.2 * eclat;
        const double teinte = u(g);
        for (int yy = int(y - r - 1); yy <= int(y + r + 1); ++yy) {
            for (int xx = int(x - r - 1); xx <= int(x + r + 1); ++xx) {
                if (xx < 0 || yy < 0 || xx >= kLargeur || yy >= kHauteur) continue;
                const double a =
                    std::exp(-((xx - x) * (xx - x) + (yy - y) * (yy - y)) / (r * r)) * (0.35 + 0.65 * eclat);
                const QRgb p = image.pixel(xx, yy);
                const double cr = teinte < 0.3 ? 255 : 230, cb = teinte > 0.7 ? 255 : 225;
                image.setPixel(xx, yy,
                               qRgb(Borne(qRed(p) + a * cr), Borne(qGreen(p) + a * 235), Borne(qBlue(p) + a * cb)));
            }
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: FabriqueFonds <output folder>\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dossier.path())) return 1;
    const bool ok = Ecrire(Parchemin(), dossier.filePath(QStringLiteral("Fond1.jpg")))
                    && Ecrire(Mauve(), dossier.filePath(QStringLiteral("Fond5.jpg")))
                    && Ecrire(Etoiles(), dossier.filePath(QStringLiteral("Fond0-Hubble2010-13-2.jpg")));
    return ok ? 0 : 1;
}
