/*
 * Computes precession for dates counted in days from the year 2000, in two separate ways. One
 * gives a single angle in radians along the ecliptic, from a polynomial or from the longitude of
 * Spica, depending on the zodiac. The other finds the poles of the equator and of the ecliptic at
 * the date, builds a rotation matrix from them, adds a small fixed frame correction and turns star
 * vectors with the result. The last Spica angle and the last matrix are kept in shared variables
 * with their dates, so repeated calls for one date skip the work.
 */
#include "astro/Precession.h"

#include "core/CartesSlots.h"
#include "astro/DeltaT.h"
#include "core/LigneCommande.h"
#include "options/Options.h"

#include <cmath>

namespace Precession {
namespace {

constexpr double kSecondeRadian = 4.848136811095362e-6;
constexpr double kDeuxPi = 6.28318530717959;
constexpr double kAnneeTropique = 365.24219647;

// Periodic terms: period (Julian centuries), cosine coefficients of both coordinates, sine
// coefficients of both coordinates, in arcseconds.
struct Periodique { double periode, c1, c2, s1, s2; };

constexpr Periodique kEcliptique[8] = {
    {708.15, -5486.751211, -684.661560, 667.666730, -5523.863691},
    {2309.00, -17.127623, 2446.283880, -2354.886252, -549.747450},
    {1620.00, -617.517403, 399.671049, -428.152441, -310.998056},
    {492.20, 413.442940, -356.652376, 376.202861, 421.535876},
    {1183.00, 78.614193, -186.387003, 184.778874, -36.776172},
    {622.00, -180.732815, -316.800070, 335.321713, -145.278396},
    {882.00, -87.676083, 198.296701, -185.138669, -34.744450},
    {547.00, 46.140315, 101.135679, -120.972830, 22.885731},
};

constexpr Periodique kEquateur[14] = {
    {256.75, -819.940624, 75004.344875, 81491.287984, 1558.515853},
    {708.15, -8444.676815, 624.033993, 787.163481, 7774.939698},
    {274.20, 2600.009459, 1251.136893, 1251.296102, -2219.534038},
    {241.45, 2755.175630, -1102.212834, -1257.950837, -2523.969396},
    {2309.00, -167.659835, -2660.664980, -2966.799730, 247.850422},
    {492.20, 871.855056, 699.291817, 639.744522, -846.485643},
    {396.10, 44.769698, 153.167220, 131.600209, -1393.124055},
    {288.90, -512.313065, -950.865637, -445.040117, 368.526116},
    {231.10, -819.415595, 499.754645, 584.522874, 749.045012},
    {1610.00, -538.071099, -145.188210, -89.756563, 444.704518},
    {620.00, -189.793622, 558.116553, 524.429630, 235.934465},
    {157.87, -402.922932, -23.923029, -13.549067, 374.049623},
    {220.30, 179.516345, -165.405086, -210.157124, -171.330180},
    {1200.00, -9.814756, 9.344131, -44.919798, -22.899655},
};

// While this is empty, zodiac 12 falls through to the polynomials of CalculerPrecessionLongitude.
LongitudeSpica g_spica;
ZodiaqueDeLaCarte g_zodiaque;

Vecteur3 Produit(const Vecteur3& a, const Vecteur3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double PrecessionSpica(double d)
{
    if (d == JourPrecessionSpicaMemo) return PrecessionSpicaMemo;
    // Date passed to the Spica function. With option 31 at 1 it gains Delta T, turned from seconds
    // into days; the year for Delta T comes from d, so d = 3652.42 gives 2010.
    double dd = d;
    if (OptInt[31] == 1)
        dd = d + DELTAT::CalculerDeltaT(static_cast<float>(2000 + d / kAnneeTropique)) / 86400.0;
    // The slot's date is set to the day for the Sun and star computations and given back.
    const double ancien = JourJulienSlot[SlotCourant];
    JourJulienSlot[SlotCourant] = d;
    const double lambda = g_spica(dd);
    JourJulienSlot[SlotCourant] = ancien;
    // The angle is counted from a Spica longitude of 3.557677535 rad, about 203.84 degrees, where
    // the result is 0.
    PrecessionSpicaMemo = lambda - 3.557677535;
    JourPrecessionSpicaMemo = d;
    return PrecessionSpicaMemo;
}

}  // namespace

void InstallerLongitudeSpica(LongitudeSpica f) { g_spica = std::move(f); }
void InstallerZodiaqueDeLaCarte(ZodiaqueDeLaCarte f) { g_zodiaque = std::move(f); }

double CalculerPrecessionLongitude(double d)
{
    // Zodiac 12 keeps Spica at 180 deg 51'.
    if (OptInt[6] == 12 && g_spica) return PrecessionSpica(d);

    // The installed callback decides for the current slot; the global option is read only when
    // none is installed.
    const bool krushna = g_zodiaque ? g_zodiaque(SlotCourant, 9) : OptInt[6] == 9;
    double p;
    if (krushna && CodeDemarrage != 351) {
        // Arcseconds from a quadratic in years: y = 100 gives 5100 + 1.75 = 5101.75, and y = -100
        // gives -5100 + 2.352 = -5097.648. The two values of k meet without a jump because both
        // terms vanish at y = 0.
        const double y = d / kAnneeTropique;
        const double k = d > 0 ? 0.000175 : 0.0002352;
        p = 51 * y + k * y * y;
    } else {
        // Here t is in thousands of years; t = 1 gives about 50402 arcseconds, or 14 degrees. The
        // higher powers join only beyond one thousand years either way, where they start at about
        // 0.0016 arcseconds.
        const double t = d / 365241.99;
        p = 50290.966 * t + 111.1971 * t * t + 0.07732 * t * t * t - 0.235316 * t * t * t * t;
        if (std::fabs(t) > 1)
            p += -0.0018055 * std::pow(t, 5) + 0.00017451 * std::pow(t, 6) + 0.000013095 * std::pow(t, 7);
    }
    return p * kSecondeRadian;
}

void CalculerPolynomesPQ(double jour, Vecteur3& pole)
{
    const double t = jour / 36525;
    double p = 0, q = 0;
    for (const Periodique& k : kEcliptique) {
        // One full turn per period: for the 492.20 term, t = 123.05 centuries is a quarter turn,
        // so only its sine coefficients count.
        const double a = kDeuxPi * t / k.periode;
        p += k.c1 * std::cos(a) + k.s1 * std::sin(a);
        q += k.c2 * std::cos(a) + k.s2 * std::sin(a);
    }
    p += 5851.607687 - 0.1189 * t - 0.00028913 * t * t + 0.000000101 * t * t * t;
    q += -1600.8863 + 1.1689818 * t - 0.0000002 * t * t - 0.000000437 * t * t * t;
    p *= kSecondeRadian;
    q *= kSecondeRadian;
    // p and q are two components of a unit vector, so the third follows from them; a negative
    // remainder is clamped to 0 to keep the square root defined.
    const double w = 1 - p * p - q * q;
    const double z = w < 0 ? 0 : std::sqrt(w);
    constexpr double eps0 = 0.4090926006005831;
    // Tilts the ecliptic pole by eps0, about 23.44 degrees, into the equatorial axes used by
    // CalculerPolynomesXY, so that the two poles can be combined.
    pole = {p, -q * std::cos(eps0) - z * std::sin(eps0), -q * std::sin(eps0) + z * std::cos(eps0)};
}

void CalculerPolynomesXY(double jour, Vecteur3& pole)
{
    const double t = jour / 36525;
    double x = 5453.282155 + 0.4252841 * t - 0.00037173 * t * t - 0.000000152 * t * t * t;
    double y = -73750.93035 - 0.7675452 * t - 0.00018725 * t * t + 0.000000231 * t * t * t;
    for (const Periodique& k : kEquateur) {
        const double a = kDeuxPi * t / k.periode;
        x += k.c1 * std::cos(a) + k.s1 * std::sin(a);
        y += k.c2 * std::cos(a) + k.s2 * std::sin(a);
    }
    x *= kSecondeRadian;
    y *= kSecondeRadian;
    const double w = x * x + y * y;
    // The third component completes a unit vector and is taken as positive, or 0 when x and y
    // already reach length 1.
    pole = {x, y, w >= 1 ? 0 : std::sqrt(1 - w)};
}

void CalculerMatricePrecession(double jour, Matrice3& m)
{
    Vecteur3 e, k;
    CalculerPolynomesXY(jour, e);
    CalculerPolynomesPQ(jour, k);
    // The equator pole crossed with the ecliptic pole points to the equinox. The order matters:
    // swapping the factors would reverse the first two rows of the matrix.
    const Vecteur3 w = Produit(e, k);
    const double n = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    // Parallel poles define no equinox; the zero vector avoids a division by 0 but leaves the
    // first two rows null.
    const Vecteur3 q = n == 0 ? Vecteur3{0, 0, 0} : Vecteur3{w[0] / n, w[1] / n, w[2] / n};
    const Vecteur3 mm = Produit(e, q);
    // Rows are the equinox, the axis 90 degrees from it on the equator, and the equator pole. With
    // e = (0, 0, 1) and k = (0, -0.398, 0.917), w is (0.398, 0, 0) and the matrix is the identity.
    m = {q[0], q[1], q[2], mm[0], mm[1], mm[2], e[0], e[1], e[2]};
}

void AppliquerMatricePrecession(double jour, Matrice3& m)
{
    Matrice3 r;
    CalculerMatricePrecession(jour, r);
    // Frame bias angles in radians, each below 0.02 arcseconds. They are so small that the
    // products below keep first-order terms only.
    constexpr double dx = -8.056148938997164e-8;
    constexpr double de = -3.3060414542221496e-8;
    constexpr double dr = -7.07827974419923e-8;
    for (int i = 0; i < 3; ++i) {
        // The bias multiplies on the right, so a vector is corrected for the frame first and
        // precessed afterwards.
        const double r1 = r[3 * i], r2 = r[3 * i + 1], r3 = r[3 * i + 2];
        m[3 * i] = r1 - r2 * dr + r3 * dx;
        m[3 * i + 1] = r1 * dr + r2 + r3 * de;
        m[3 * i + 2] = -r1 * dx - r2 * de + r3;
    }
}

VecteurEtoile PrecesserEtoile(int mode, double jour, const VecteurEtoile& v)
{
    // Date 0 is never taken as a match, so a memo holding 0 cannot pass for a computed matrix.
    if (!(jour == JourMatricePrecessionMemo && jour != 0)) {
        JourMatricePrecessionMemo = jour;
        if (mode == 3) AppliquerMatricePrecession(jour, MatricePrecession);
    }
    const Matrice3& m = MatricePrecession;
    VecteurEtoile r{};
    for (int i = 0; i < 3; ++i) {
        // Both triples of the star vector turn by the same matrix, with no term added for the
        // matrix's own change over time.
        r[i] = m[3 * i] * v[0] + m[3 * i + 1] * v[1] + m[3 * i + 2] * v[2];
        r[3 + i] = m[3 * i] * v[3] + m[3 * i + 1] * v[4] + m[3 * i + 2] * v[5];
    }
    return r;
}

}  // namespace Precession
