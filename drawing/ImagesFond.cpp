// Background pictures, their average colour, linear gradients and random colours.
#include "drawing/GestionCouleurs.h"

#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <QDir>
#include <QImageReader>
#include <cmath>
#include <random>

namespace GestionCouleurs {

namespace {

// The engine is a function-local static, seeded once on the first call, so later draws continue
// one sequence instead of starting again.
std::mt19937& Generateur()
{
    static std::mt19937 g(std::random_device{}());
    return g;
}

// The sampled positions 0, 10, 20 ... below the size: every tenth inside the central band
// (q < v < 3q), only the multiples of 30 outside it.
bool Echantillonne(int v, int q) { return (v > q && v < 3 * q) || v % 30 == 0; }

}  // namespace

void ListerImagesFond()
{
    // Old names are cleared first, since a shorter new list would otherwise leave stale entries
    // behind the count.
    ListeImagesFond.fill(QString());
    NombreListeImagesFond = 0;
    const QDir dossier(DossierDocuments + QStringLiteral("Velmor_Symbols"));
    for (const char* ext : {"jpg", "bmp"}) {
        const QStringList noms = dossier.entryList({QStringLiteral("Fond*.") + QLatin1String(ext)}, QDir::Files,
                                                   QDir::Unsorted);
        for (const QString& nom : noms) {
            // The limit covers both extensions together, and jpg is searched first, so bmp files
            // get only the places left. Entries run from 1 to 100 and entry 0 stays empty, hence
            // the increment before the write.
            if (NombreListeImagesFond >= 100) return;
            ListeImagesFond[size_t(++NombreListeImagesFond)] = dossier.filePath(nom);
        }
    }
}

// Samples are summed in hue, lightness and saturation and their means turned back into one colour.
// On a width of 100 the quarter is 25, so the columns read are 0, 30, 40, 50, 60, 70 and 90. A
// null or empty picture returns false with both outputs untouched.
bool MoyenneImage(const QImage& image, int32_t& moyenne, int* echantillons)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1) return false;
    const int qw = Vb::CInt(image.width() / 4.0), qh = Vb::CInt(image.height() / 4.0);
    double sh = 0, sl = 0, ss = 0;
    int n = 0;
    for (int x = 0; x < image.width(); x += 10) {
        if (!Echantillonne(x, qw)) continue;
        for (int y = 0; y < image.height(); y += 10) {
            if (!Echantillonne(y, qh)) continue;
            const QRgb p = image.pixel(x, y);
            double h = 0, l = 0, s = 0;
            RGBVersHLS(qRed(p), qGreen(p), qBlue(p), h, l, s);
            sh += h;
            sl += l;
            ss += s;
            ++n;
        }
    }
    if (echantillons) *echantillons = n;
    if (n == 0) return false;
    moyenne = CouleurDeHLS(sh / n, sl / n, ss / n);
    return true;
}

void MoyenneImageFond()
{
    // With option 210 at 0 or 2 no picture is read; the window colour becomes the reference that
    // HarmoniserCouleursImage takes from entry 244.
    if (OptInt[210] == 0 || OptInt[210] == 2) {
        OptCouleur[244] = OptCouleur[241];
        return;
    }
    // A picture that is missing or cannot be read (no sample) counts as the window colour.
    int32_t m = OptCouleur[241];
    QImageReader lecteur(OptStr[65]);
    if (!MoyenneImage(lecteur.read(), m)) m = OptCouleur[241];
    OptCouleur[244] = m;
}

// Works in two passes, because every shift depends on the mean hue and lightness of the whole
// group before any colour is replaced. Entry 244 must be up to date beforehand. The palette is
// rewritten in place, so a second call starts from the shifted colours.
void HarmoniserCouleursImage()
{
    double h0 = 0, l0 = 0, s0 = 0;
    CouleurVersHLS(OptCouleur[244], h0, l0, s0);
    h0 = Vb::ArrondiBanquier(h0);
    l0 = Vb::ArrondiBanquier(l0);
    auto classe = [](int i) {
        if (i == 114 || (i >= 135 && i <= 146)) return 1;
        // Entries 241, 242 and 244 belong to neither class, so the window colour and the picture's
        // average are left as they are.
        if ((i >= 147 && i <= 240) || i == 243 || i == 245 || i == 246 || (i >= 247 && i <= 276)) return 2;
        return 0;
    };
    double mh = 0, ml = 0, ms = 0;
    int n = 0;
    for (int i = 0; i <= MaxOptCouleur; ++i) {
        if (!classe(i)) continue;
        double h = 0, l = 0, s = 0;
        CouleurVersHLS(OptCouleur[size_t(i)], h, l, s);
        mh += h;
        ml += l;
        ms += s;
        ++n;
    }
    mh /= n;
    ml /= n;
    for (int i = 0; i <= MaxOptCouleur; ++i) {
        const int c = classe(i);
        if (!c) continue;
        double h = 0, l = 0, s = 0;
        CouleurVersHLS(OptCouleur[size_t(i)], h, l, s);
        // The group's mean hue moves to 96 steps past the picture's, and each colour keeps its
        // distance from that mean. With h0 = 200, mh = 100 and h = 110 the sum is 306, which wraps
        // to 50.
        h = Vb::ArrondiBanquier(FC::ModuloReel(h0 + 96 + h - mh, 256));
        const bool classe2 = c == 2;
        // Class 2 follows the picture's lightness and class 1 goes against it; a colour already on
        // the wanted side, in a group whose mean is there too, stays put. For l0 = 200 and ml =
        // 140, a class 1 lightness of 150 drops to 38 and a class 2 lightness of 60 rises to 172.
        if (!(ml < 128 && l < 112) && (l0 >= 128) != classe2) l -= 112;
        else if (!(ml >= 128 && l >= 112) && (l0 < 128) != classe2) l += 112;
        l = std::clamp(l, 0.0, 255.0);
        OptCouleur[size_t(i)] = CouleurDeHLS(h, l, 255);
    }
}

// Each pixel's position is projected on the gradient's direction and looked up in a ramp of n
// colours. For 300 x 400 at 90 degrees, r is 0, the ramp has 400 entries and the colour runs from
// a on the bottom row to b on the top one.
QImage Degrade(int largeur, int hauteur, int32_t a, int32_t b, float angle)
{
    if (largeur < 1 || hauteur < 1) return {};
    int ad = Vb::CInt(90 - angle) % 360;
    if (ad < 0) ad += 360;
    const int q = ad / 90, r = ad % 90;
    const double t = q % 2 == 0 ? double(largeur) / hauteur : double(hauteur) / largeur;
    const double tp = std::atan(t) * 180 / M_PI;
    // This is the diagonal projected on the gradient's direction, so that the ramp ends at the
    // corner opposite its start.
    const int n = std::max<int>(1, Vb::CLng(std::sqrt(double(largeur) * largeur + double(hauteur) * hauteur)
                                       * std::sin((90 - std::fabs(r - tp)) * M_PI / 180)));
    // A half turn is the same gradient with its ends exchanged, which leaves only two quadrants to
    // draw.
    if (q == 2 || q == 3) std::swap(a, b);
    std::vector<QRgb> rampe(static_cast<size_t>(n));
    auto composante = [n](int ca, int cb, int i) { return ca + (cb - ca) * i / (n - 1); };
    for (int i = 0; i < n; ++i) {
        // A single entry takes the middle colour, as composante would divide by n - 1 = 0.
        if (n == 1) {
            rampe[0] = qRgb(Rouge(a) / 2 + Rouge(b) / 2, Vert(a) / 2 + Vert(b) / 2, Bleu(a) / 2 + Bleu(b) / 2);
        } else {
            rampe[size_t(i)] = qRgb(composante(Rouge(a), Rouge(b), i), composante(Vert(a), Vert(b), i),
                                    composante(Bleu(a), Bleu(b), i));
        }
    }
    const double w = (q % 2 == 0 ? r : 90 - r) * M_PI / 180;
    const int dx = Vb::CInt(std::sin(w) * 1000), dy = Vb::CInt(std::cos(w) * 1000);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // Rows are counted in the stored order, bottom row first.
    for (int i = 0; i < hauteur; ++i) {
        // Odd quadrants lean the other way: their rows are counted from the top.
        const int ligneStockee = q % 2 == 0 ? i : hauteur - 1 - i;
        const int yImage = hauteur - 1 - ligneStockee;
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(yImage));
        for (int j = 0; j < largeur; ++j) {
            // The ramp index stays inside the ramp (the last entry serves beyond it).
            const int k = std::clamp((i * dy + j * dx) / 1000, 0, n - 1);
            ligne[j] = rampe[size_t(k)];
        }
    }
    return image;
}

int32_t EntierAleatoire(int16_t n)
{
    std::uniform_real_distribution<double> rnd(0.0, 1.0);
    return int32_t(std::floor(rnd(Generateur()) * (n + 1)));
}

// Tries up to seven colours for one unlike the window colour; the seventh is returned even if it
// is too close, so the loop always ends.
int32_t CouleurAleatoire()
{
    int32_t c = 0;
    for (int essai = 0; essai < 7; ++essai) {
        const int r = EntierAleatoire(255), g = EntierAleatoire(255), b = EntierAleatoire(255);
        c = RGB(r, g, b);
        if (!SontCouleursSemblables(c, OptCouleur[241], 64)) return c;
    }
    return c;
}

}  // namespace GestionCouleurs
