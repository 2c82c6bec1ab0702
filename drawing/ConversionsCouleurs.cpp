// Colour conversions of GestionCouleurs: pure functions on colour values.
#include "drawing/GestionCouleurs.h"

#include "core/FC.h"
#include "core/Vb.h"

#include <algorithm>
#include <cmath>

namespace GestionCouleurs {

// The order matters: IndexPalette16 returns positions in this table, and CouleurQBContraste pairs
// entry i with i + 8, which for 1 to 6 is a dark colour and its bright form.
const std::array<int32_t, 16> Palette16 = {
    RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),   RGB(128, 0, 0),   RGB(128, 0, 128),
    RGB(128, 128, 0), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0), RGB(0, 255, 255),
    RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};

namespace {
int Arrondi(double v) { return int(Vb::ArrondiBanquier(v)); }
int Borne(double v) { return std::clamp(Arrondi(v), 0, 255); }
}  // namespace

// All three results are on a 0 to 255 scale, 255 being a full turn of hue. Pure green has rc = 1,
// gc = 0, bc = 1, so its hue of 120 degrees comes out as 85, with l 127.5 and s 255. A grey gets
// hue 0 and saturation 0.
void RGBVersHLS(int r, int g, int b, double& h, double& l, double& s)
{
    const int mn = std::min({r, g, b}), mx = std::max({r, g, b});
    l = (mn + mx) / 510.0;
    if (mx == mn) {
        h = 0;
        s = 0;
    } else {
        const double d = mx - mn;
        s = l <= 0.5 ? d / (mx + mn) : d / (510.0 - mx - mn);
        const double rc = (mx - r) / d, gc = (mx - g) / d, bc = (mx - b) / d;
        // Not an else chain: when two channels share the maximum the later test wins. Yellow first
        // gets 420, then 60.
        if (r == mx) h = (bc + 6 - gc) * 60;
        if (g == mx) h = (rc + 2 - bc) * 60;
        if (b == mx) h = (gc + 4 - rc) * 60;
        if (h >= 360) h -= 360;
    }
    h = h / 360 * 255;
    l *= 255;
    s *= 255;
}

// m1 and m2 are the lowest and highest channel levels, teinte is in degrees. For a hue within one
// turn a single correction is enough, because HLSVersRGB shifts it by 120 at most. From 240 up the
// value stays m1.
double ValeurHLS(double m1, double m2, double teinte)
{
    if (teinte > 360) teinte -= 360;
    else if (teinte < 0) teinte += 360;
    double v = m1;
    if (teinte < 60) v = m1 + (m2 - m1) * teinte / 60;
    else if (teinte < 180) v = m2;
    else if (teinte < 240) v = m1 + (m2 - m1) * (240 - teinte) / 60;
    return v * 255;
}

// The three channels read the same curve 120 degrees apart. With h 0, l 127.5 and s 255, m2 is 1
// and m1 is 0: red reads 120 and gets 255, while green at 0 and blue at 240 get 0.
void HLSVersRGB(double h, double l, double s, int32_t& r, int32_t& g, int32_t& b)
{
    const double hd = h * 360 / 255, ld = l / 255, sd = s / 255;
    if (sd == 0) {
        r = g = b = Arrondi(ld * 255);
        return;
    }
    const double m2 = ld <= 0.5 ? ld * (1 + sd) : ld + sd - ld * sd;
    const double m1 = 2 * ld - m2;
    r = Arrondi(ValeurHLS(m1, m2, hd + 120));
    g = Arrondi(ValeurHLS(m1, m2, hd));
    b = Arrondi(ValeurHLS(m1, m2, hd - 120));
}

void CouleurVersHLS(int32_t c, double& h, double& l, double& s) { RGBVersHLS(Rouge(c), Vert(c), Bleu(c), h, l, s); }

int32_t CouleurDeHLS(double h, double l, double s)
{
    int32_t r = 0, g = 0, b = 0;
    HLSVersRGB(h, l, s, r, g, b);
    // Lightness or saturation outside 0 to 255 can push a channel out of range, so each is clamped
    // before packing.
    return RGB(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

int32_t CouleurDeTeinte(double h, double l) { return CouleurDeHLS(h, l, 255); }

int32_t ModifierCouleurHLS(int32_t couleur, int16_t teinte, int16_t decalage)
{
    double h = 0, l = 0, s = 0;
    CouleurVersHLS(couleur, h, l, s);
    // A negative teinte keeps the hue. On a grey a new hue changes nothing, since the saturation
    // stays 0.
    if (teinte >= 0) h = teinte;
    l = std::clamp(l + decalage, 0.0, 255.0);
    return CouleurDeHLS(h, l, s);
}

int32_t TournerTeinte(int32_t couleur, float angle)
{
    double h = 0, l = 0, s = 0;
    CouleurVersHLS(couleur, h, l, s);
    h += angle / 360.0 * 256;
    if (h >= 256) h -= 256;
    return CouleurDeHLS(h, l, s);
}

// A positive facteur works on the distance to 255, so above 1 lightens and below 1 darkens; a
// negative one divides the channel itself; 0 gives black. For a channel of 100, facteur 2 gives
// 177.5 before rounding and -2 gives 50.
int32_t NuancerCouleur(int32_t couleur, float facteur)
{
    auto nuance = [facteur](int c) {
        float v = 0;
        if (facteur >= 0) v = facteur == 0 ? 0.0f : 255.0f - (255.0f - float(c)) / facteur;
        else v = float(c) / -facteur;
        // The clamp is needed for factors between 0 and 1: a channel of 0 with 0.75 gives -85.
        return Borne(v);
    };
    return RGB(nuance(Rouge(couleur)), nuance(Vert(couleur)), nuance(Bleu(couleur)));
}

int32_t InverserComposantes(int32_t couleur, int16_t r, int16_t g, int16_t b)
{
    const int cr = r ? 255 - Rouge(couleur) : Rouge(couleur);
    const int cg = g ? 255 - Vert(couleur) : Vert(couleur);
    const int cb = b ? 255 - Bleu(couleur) : Bleu(couleur);
    return RGB(cr, cg, cb);
}

int32_t CouleurInverseDistincte(int32_t couleur)
{
    // Tried in this order: red becomes green at once, as hues 0 and 85 are further apart than 8.
    // Black is returned if all three are similar.
    const int32_t candidats[3] = {InverserComposantes(couleur, 1, 1, 0), InverserComposantes(couleur, 1, 0, 1),
                                  InverserComposantes(couleur, 0, 1, 1)};
    for (int32_t c : candidats)
        if (!SontCouleursSemblables(couleur, c, 8)) return c;
    return 0;
}

int32_t CouleurGrise(int32_t c)
{
    // The weights add up to 1, so white stays at 255.
    const int y = Arrondi(0.222 * Rouge(c) + 0.707 * Vert(c) + 0.071 * Bleu(c));
    return RGB(y, y, y);
}

// Compares only the lengths of the two colours as vectors, so pure red and pure blue, both 255
// long, count as close for a positive seuil.
bool SontCouleursProches(int32_t c1, int32_t c2, int16_t seuil)
{
    auto longueur = [](int32_t c) {
        return std::sqrt(double(Rouge(c)) * Rouge(c) + double(Vert(c)) * Vert(c) + double(Bleu(c)) * Bleu(c));
    };
    return std::fabs(longueur(c1) - longueur(c2)) < seuil;
}

bool ComparerCouleursHLS(bool sansTeinte, int32_t c1, int32_t c2, int16_t seuilTeinte)
{
    double h1 = 0, l1 = 0, s1 = 0, h2 = 0, l2 = 0, s2 = 0;
    CouleurVersHLS(c1, h1, l1, s1);
    CouleurVersHLS(c2, h2, l2, s2);
    const double dh = FC::NormaliserCentre(h2 - h1, 256);
    // The limits are strict, so a seuilTeinte of 0 matches nothing unless sansTeinte is set. Black
    // and white fail on their lightness gap of 255.
    return (sansTeinte || std::fabs(dh) < seuilTeinte) && std::fabs(l2 - l1) < 160 && std::fabs(s2 - s1) < 200;
}

bool SontCouleursSemblables(int32_t c1, int32_t c2, int16_t seuilTeinte)
{
    return ComparerCouleursHLS(false, c1, c2, seuilTeinte);
}

bool ContrasteInsuffisant(int32_t c1, int32_t c2, int16_t marge, int16_t tolerance)
{
    // tolerance serves twice: here in channel steps, inclusive, and in the last test in hue units,
    // exclusive.
    if (std::abs(Rouge(c1) - Rouge(c2)) <= tolerance && std::abs(Vert(c1) - Vert(c2)) <= tolerance
        && std::abs(Bleu(c1) - Bleu(c2)) <= tolerance)
        return true;
    double h1 = 0, l1 = 0, s1 = 0, h2 = 0, l2 = 0, s2 = 0;
    CouleurVersHLS(c1, h1, l1, s1);
    CouleurVersHLS(c2, h2, l2, s2);
    if (l1 < marge && l2 < marge) return true;
    if (l1 > 255 - marge && l2 > 255 - marge) return true;
    return std::fabs(FC::NormaliserCentre(h2 - h1, 256)) < tolerance;
}

int16_t IndexPalette16(int32_t c)
{
    // 0 low (below 64), 1 mid (64..159), 2 high (160 and up).
    auto niveau = [](int v) { return v / 32 > 4 ? 2 : (v / 32 > 1 ? 1 : 0); };
    const int r = niveau(Rouge(c)), g = niveau(Vert(c)), b = niveau(Bleu(c));
    if (r == 0 && g == 0 && b == 0) return 0;
    if (r == 1 && g == 1 && b == 1) return 8;
    auto clair = [](int v) { return v >= 160 && v <= 223; };
    // Has to precede the final return, which takes the other colours with three high channels: a
    // grey of 192 gives 7, one of 224 gives 15.
    if (clair(Rouge(c)) && clair(Vert(c)) && clair(Bleu(c))) return 7;
    if (r == 0 && g == 0 && b == 1) return 1;
    if (r == 0 && g == 1 && b == 0) return 2;
    if (r == 0 && g == 1 && b == 1) return 3;
    if (r < 2 && g < 2 && b == 2) return 9;
    if (r < 2 && g == 2 && b < 2) return 10;
    if (r < 2 && g == 2 && b == 2) return 11;
    if (r == 1 && g == 0 && b == 0) return 4;
    if (r == 1 && g == 0 && b == 1) return 5;
    if (r == 1 && g == 1 && b == 0) return 6;
    if (r == 2 && g < 2 && b < 2) return 12;
    if (r == 2 && g < 2 && b == 2) return 13;
    if (r == 2 && g == 2 && b < 2) return 14;
    return 15;
}

int32_t CouleurQBContraste(int32_t couleur)
{
    const int i = IndexPalette16(couleur);
    // (200, 0, 0) is entry 12 and so yields entry 4, the dark red.
    return i + 8 < 16 ? Palette16[size_t(i + 8)] : Palette16[size_t(i - 8)];
}

// Red comes first, with two padded digits a channel and no prefix: (255, 10, 0) gives FF0A00.
QString CouleurVersHexa(int32_t c)
{
    return QStringLiteral("%1%2%3")
        .arg(Rouge(c), 2, 16, QLatin1Char('0'))
        .arg(Vert(c), 2, 16, QLatin1Char('0'))
        .arg(Bleu(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

}  // namespace GestionCouleurs
