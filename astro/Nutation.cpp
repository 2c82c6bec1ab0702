#include "astro/Nutation.h"

#include "core/Vb.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace Nutation {
namespace {

constexpr double kDegreRadian = 0.0174532925199433;
constexpr double kSecondeRadian = 4.848136811095362e-6;

struct Terme {
    int l, lp, f, d, om;   // multipliers of the five arguments
    double s, st;          // longitude coefficient and rate (0.0001", per Julian century)
    double c, ct;          // obliquity coefficient and rate
};

// Terms 1-106: the IAU 1980 theory of nutation in its published order; 107-110: the four
// further terms.
constexpr Terme kSerie[110] = {
    {0, 0, 0, 0, 1, -171996.0, -174.2, 92025.0, 8.9}, {0, 0, 0, 0, 2, 2062.0, 0.2, -895.0, 0.5},
    {-2, 0, 2, 0, 1, 46.0, 0.0, -24.0, 0.0}, {2, 0, -2, 0, 0, 11.0, 0.0, 0.0, 0.0},
    {-2, 0, 2, 0, 2, -3.0, 0.0, 1.0, 0.0}, {1, -1, 0, -1, 0, -3.0, 0.0, 0.0, 0.0},
    {0, -2, 2, -2, 1, -2.0, 0.0, 1.0, 0.0}, {2, 0, -2, 0, 1, 1.0, 0.0, 0.0, 0.0},
    {0, 0, 2, -2, 2, -13187.0, -1.6, 5736.0, -3.1}, {0, 1, 0, 0, 0, 1426.0, -3.4, 54.0, -0.1},
    {0, 1, 2, -2, 2, -517.0, 1.2, 224.0, -0.6}, {0, -1, 2, -2, 2, 217.0, -0.5, -95.0, 0.3},
    {0, 0, 2, -2, 1, 129.0, 0.1, -70.0, 0.0}, {2, 0, 0, -2, 0, 48.0, 0.0, 1.0, 0.0},
    {0, 0, 2, -2, 0, -22.0, 0.0, 0.0, 0.0}, {0, 2, 0, 0, 0, 17.0, -0.1, 0.0, 0.0},
    {0, 1, 0, 0, 1, -15.0, 0.0, 9.0, 0.0}, {0, 2, 2, -2, 2, -16.0, 0.1, 7.0, 0.0},
    {0, -1, 0, 0, 1, -12.0, 0.0, 6.0, 0.0}, {-2, 0, 0, 2, 1, -6.0, 0.0, 3.0, 0.0},
    {0, -1, 2, -2, 1, -5.0, 0.0, 3.0, 0.0}, {2, 0, 0, -2, 1, 4.0, 0.0, -2.0, 0.0},
    {0, 1, 2, -2, 1, 4.0, 0.0, -2.0, 0.0}, {1, 0, 0, -1, 0, -4.0, 0.0, 0.0, 0.0},
    {2, 1, 0, -2, 0, 1.0, 0.0, 0.0, 0.0}, {0, 0, -2, 2, 1, 1.0, 0.0, 0.0, 0.0},
    {0, 1, -2, 2, 0, -1.0, 0.0, 0.0, 0.0}, {0, 1, 0, 0, 2, 1.0, 0.0, 0.0, 0.0},
    {-1, 0, 0, 1, 1, 1.0, 0.0, 0.0, 0.0}, {0, 1, 2, -2, 0, -1.0, 0.0, 0.0, 0.0},
    {0, 0, 2, 0, 2, -2274.0, -0.2, 977.0, -0.5}, {1, 0, 0, 0, 0, 712.0, 0.1, -7.0, 0.0},
    {0, 0, 2, 0, 1, -386.0, -0.4, 200.0, 0.0}, {1, 0, 2, 0, 2, -301.0, 0.0, 129.0, -0.1},
    {1, 0, 0, -2, 0, -158.0, 0.0, -1.0, 0.0}, {-1, 0, 2, 0, 2, 123.0, 0.0, -53.0, 0.0},
    {0, 0, 0, 2, 0, 63.0, 0.0, -2.0, 0.0}, {1, 0, 0, 0, 1, 63.0, 0.1, -33.0, 0.0},
    {-1, 0, 0, 0, 1, -58.0, -0.1, 32.0, 0.0}, {-1, 0, 2, 2, 2, -59.0, 0.0, 26.0, 0.0},
    {1, 0, 2, 0, 1, -51.0, 0.0, 27.0, 0.0}, {0, 0, 2, 2, 2, -38.0, 0.0, 16.0, 0.0},
    {2, 0, 0, 0, 0, 29.0, 0.0, -1.0, 0.0}, {1, 0, 2, -2, 2, 29.0, 0.0, -12.0, 0.0},
    {2, 0, 2, 0, 2, -31.0, 0.0, 13.0, 0.0}, {0, 0, 2, 0, 0, 26.0, 0.0, -1.0, 0.0},
    {-1, 0, 2, 0, 1, 21.0, 0.0, -10.0, 0.0}, {-1, 0, 0, 2, 1, 16.0, 0.0, -8.0, 0.0},
    {1, 0, 0, -2, 1, -13.0, 0.0, 7.0, 0.0}, {-1, 0, 2, 2, 1, -10.0, 0.0, 5.0, 0.0},
    {1, 1, 0, -2, 0, -7.0, 0.0, 0.0, 0.0}, {0, 1, 2, 0, 2, 7.0, 0.0, -3.0, 0.0},
    {0, -1, 2, 0, 2, -7.0, 0.0, 3.0, 0.0}, {1, 0, 2, 2, 2, -8.0, 0.0, 3.0, 0.0},
    {1, 0, 0, 2, 0, 6.0, 0.0, 0.0, 0.0}, {2, 0, 2, -2, 2, 6.0, 0.0, -3.0, 0.0},
    {0, 0, 0, 2, 1, -6.0, 0.0, 3.0, 0.0}, {0, 0, 2, 2, 1, -7.0, 0.0, 3.0, 0.0},
    {1, 0, 2, -2, 1, 6.0, 0.0, -3.0, 0.0}, {0, 0, 0, -2, 1, -5.0, 0.0, 3.0, 0.0},
    {1, -1, 0, 0, 0, 5.0, 0.0, 0.0, 0.0}, {2, 0, 2, 0, 1, -5.0, 0.0, 3.0, 0.0},
    {0, 1, 0, -2, 0, -4.0, 0.0, 0.0, 0.0}, {1, 0, -2, 0, 0, 4.0, 0.0, 0.0, 0.0},
    {0, 0, 0, 1, 0, -4.0, 0.0, 0.0, 0.0}, {1, 1, 0, 0, 0, -3.0, 0.0, 0.0, 0.0},
    {1, 0, 2, 0, 0, 3.0, 0.0, 0.0, 0.0}, {1, -1, 2, 0, 2, -3.0, 0.0, 1.0, 0.0},
    {-1, -1, 2, 2, 2, -3.0, 0.0, 1.0, 0.0}, {-2, 0, 0, 0, 1, -2.0, 0.0, 1.0, 0.0},
    {3, 0, 2, 0, 2, -3.0, 0.0, 1.0, 0.0}, {0, -1, 2, 2, 2, -3.0, 0.0, 1.0, 0.0},
    {1, 1, 2, 0, 2, 2.0, 0.0, -1.0, 0.0}, {-1, 0, 2, -2, 1, -2.0, 0.0, 1.0, 0.0},
    {2, 0, 0, 0, 1, 2.0, 0.0, -1.0, 0.0}, {1, 0, 0, 0, 2, -2.0, 0.0, 1.0, 0.0},
    {3, 0, 0, 0, 0, 2.0, 0.0, 0.0, 0.0}, {0, 0, 2, 1, 2, 2.0, 0.0, -1.0, 0.0},
    {-1, 0, 0, 0, 2, 1.0, 0.0, -1.0, 0.0}, {1, 0, 0, -4, 0, -1.0, 0.0, 0.0, 0.0},
    {-2, 0, 2, 2, 2, 1.0, 0.0, -1.0, 0.0}, {-1, 0, 2, 4, 2, -2.0, 0.0, 1.0, 0.0},
    {2, 0, 0, -4, 0, -1.0, 0.0, 0.0, 0.0}, {1, 1, 2, -2, 2, 1.0, 0.0, -1.0, 0.0},
    {1, 0, 2, 2, 1, -1.0, 0.0, 1.0, 0.0}, {-2, 0, 2, 4, 2, -1.0, 0.0, 1.0, 0.0},
    {-1, 0, 4, 0, 2, 1.0, 0.0, 0.0, 0.0}, {1, -1, 0, -2, 0, 1.0, 0.0, 0.0, 0.0},
    {2, 0, 2, -2, 1, 1.0, 0.0, -1.0, 0.0}, {2, 0, 2, 2, 2, -1.0, 0.0, 0.0, 0.0},
    {1, 0, 0, 2, 1, -1.0, 0.0, 0.0, 0.0}, {0, 0, 4, -2, 2, 1.0, 0.0, 0.0, 0.0},
    {3, 0, 2, -2, 2, 1.0, 0.0, 0.0, 0.0}, {1, 0, 2, -2, 0, -1.0, 0.0, 0.0, 0.0},
    {0, 1, 2, 0, 1, 1.0, 0.0, 0.0, 0.0}, {-1, -1, 0, 2, 1, 1.0, 0.0, 0.0, 0.0},
    {0, 0, -2, 0, 1, -1.0, 0.0, 0.0, 0.0}, {0, 0, 2, -1, 2, -1.0, 0.0, 0.0, 0.0},
    {0, 1, 0, 2, 0, -1.0, 0.0, 0.0, 0.0}, {1, 0, -2, -2, 0, -1.0, 0.0, 0.0, 0.0},
    {0, -1, 2, 0, 1, -1.0, 0.0, 0.0, 0.0}, {1, 1, 0, -2, 1, -1.0, 0.0, 0.0, 0.0},
    {1, 0, -2, 2, 0, -1.0, 0.0, 0.0, 0.0}, {2, 0, 0, 2, 0, 1.0, 0.0, 0.0, 0.0},
    {0, 0, 2, 4, 2, -1.0, 0.0, 0.0, 0.0}, {0, 1, 0, 1, 0, 1.0, 0.0, 0.0, 0.0},
    // The four further terms.
    {0, 0, 0, 0, 1, -72.5, 41.7, 21.3, 22.4}, {0, 1, 0, 0, 0, 52.3, 6.1, 20.8, -2.4},
    {0, 0, 2, -2, 2, 10.2, -11.8, -4.1, -4.7}, {0, 0, 2, 0, 2, -8.1, 0.0, 3.2, 0.0},
};

constexpr int kTermesIau1980 = 106;

// A fundamental argument in radians from its polynomial in degrees, reduced to one turn.
double Argument(double degres) { return Vb::ModuloPositif(degres, 360.0) * kDegreRadian; }

// The five fundamental arguments (Moon's and Sun's mean anomalies, the Moon's argument of
// latitude, its mean elongation, the longitude of its node) at t Julian centuries from J2000.
struct Arguments {
    double l, lp, f, d, om;
    explicit Arguments(double t)
        : l(Argument(((t / 56250 + 0.0086972) * t + 477198.867398) * t + 134.96298)),
          lp(Argument(((-t / 300000 - 0.0001603) * t + 35999.05034) * t + 357.52772)),
          f(Argument(((t / 327270 - 0.0036825) * t + 483202.017538) * t + 93.27191)),
          d(Argument(((t / 189474 - 0.0019142) * t + 445267.11148) * t + 297.85036)),
          om(Argument(((t / 450000 + 0.0020708) * t - 1934.136261) * t + 125.04452))
    {
    }
    // The argument of one term of the series.
    double De(const Terme& k) const { return k.l * l + k.lp * lp + k.f * f + k.d * d + k.om * om; }
};

// The cosine and sine of every term's argument without a sine per term: each argument's
// multiples -4..4 as points of the unit circle (five sine-cosine pairs, then products), and a
// term's argument as the product of its five multiples.
constexpr bool MultiplesDansLaTable(int max)
{
    for (const Terme& k : kSerie)
        for (int m : {k.l, k.lp, k.f, k.d, k.om})
            if (m < -max || m > max) return false;
    return true;
}

// The nonzero multiples of each term, found when compiling, as places in Phaseurs' table (argument
// i's multiple m at 9 i + 4 + m), in the arguments' order.
struct Facteurs {
    int n = 0;
    std::array<uint8_t, 5> place{};
};
constexpr auto kFacteurs = [] {
    std::array<Facteurs, std::size(kSerie)> f{};
    for (size_t t = 0; t < std::size(kSerie); ++t) {
        const Terme& k = kSerie[t];
        const int multiples[5] = {k.l, k.lp, k.f, k.d, k.om};
        for (int i = 0; i < 5; ++i)
            if (multiples[i] != 0) f[t].place[size_t(f[t].n++)] = static_cast<uint8_t>(9 * i + 4 + multiples[i]);
    }
    return f;
}();

struct Phaseurs {
    struct Point {
        double c = 1, s = 0;
    };
    static constexpr int kMax = 4;
    static_assert(MultiplesDansLaTable(kMax));
    // Argument i's multiples -4..4 at 9 i .. 9 i + 8.
    std::array<Point, 5 * (2 * kMax + 1)> table{};
    explicit Phaseurs(const Arguments& a)
    {
        const double x[5] = {a.l, a.lp, a.f, a.d, a.om};
        for (size_t i = 0; i < 5; ++i) {
            Point* t = table.data() + i * (2 * kMax + 1);
            const Point un{std::cos(x[i]), std::sin(x[i])};
            t[kMax] = Point{};
            for (int k = 1; k <= kMax; ++k) {
                const Point& q = t[kMax + k - 1];
                t[kMax + k] = {q.c * un.c - q.s * un.s, q.s * un.c + q.c * un.s};
                t[kMax - k] = {t[kMax + k].c, -t[kMax + k].s};
            }
        }
    }
    // Term `terme`'s point. A zero multiple is the point (1, 0), whose product leaves a point as it
    // is: a term multiplies only the points of its nonzero multiples, in the arguments' order
    // (most terms hold two or three of the five).
    Point De(size_t terme) const
    {
        const Facteurs& f = kFacteurs[terme];
        if (f.n == 0) return Point{};
        Point r = table[f.place[0]];
        for (int i = 1; i < f.n; ++i) {
            const Point& q = table[f.place[size_t(i)]];
            r = {r.c * q.c - r.s * q.s, r.s * q.c + r.c * q.s};
        }
        return r;
    }
};

}  // namespace

void CalculerSerieNutation(double jour)
{
    if (jour == JourNutationMemo && jour != 0) return;
    JourNutationMemo = jour;
    const double t = jour / 36525;
    const Arguments arguments(t);
    const Phaseurs phaseurs(arguments);

    double sommePsi = 0, sommeEps = 0;
    for (size_t i = 0; i < std::size(kSerie); ++i) {
        const Terme& k = kSerie[i];
        const Phaseurs::Point a = phaseurs.De(i);
        const double s = k.s + k.st * t;
        const double c = k.c + k.ct * t;
        if (s != 0) sommePsi += s * a.s;
        if (c != 0) sommeEps += c * a.c;
    }
    const double dpsi = sommePsi / 10000 * kSecondeRadian;
    const double deps = sommeEps / 10000 * kSecondeRadian;
    NutationLongitudeMemo = dpsi;

    // Laskar's mean obliquity, U in units of 10,000 Julian years.
    const double u = t / 100;
    const double arcsec =
        ((((((((((2.45 * u + 5.79) * u + 27.87) * u + 7.12) * u - 39.05) * u - 249.67) * u - 51.38) * u + 1999.25) * u -
           1.55) *
              u -
          4680.93) *
         u);
    const double eps0 = (23.43929111 + arcsec / 3600) * kDegreRadian;
    ObliquiteMoyenneMemo = eps0;
    ObliquiteVraieMemo = eps0 + deps;
}

double NutationLongitudeIau1980(double jour)
{
    // The last few days asked for: a chart asks for its moment and for moments a few minutes
    // either side (the speeds of the angles) in turn.
    static std::array<double, 4> memoJours{}, memoValeurs{};
    static size_t memoSuivant = 0;
    if (jour != 0)
        for (size_t i = 0; i < memoJours.size(); ++i)
            if (memoJours[i] == jour) return memoValeurs[i];
    const double t = jour / 36525;
    const Arguments arguments(t);
    const Phaseurs phaseurs(arguments);
    double somme = 0;
    for (int i = 0; i < kTermesIau1980; ++i) {
        const Terme& k = kSerie[i];
        somme += (k.s + k.st * t) * phaseurs.De(size_t(i)).s;
    }
    const double valeur = somme / 10000 * kSecondeRadian;
    memoJours[memoSuivant] = jour;
    memoValeurs[memoSuivant] = valeur;
    memoSuivant = (memoSuivant + 1) % memoJours.size();
    return valeur;
}

double ObliquiteMoyenneIau1980(double jour)
{
    const double t = jour / 36525;
    return (84381.448 + ((0.001813 * t - 0.00059) * t - 46.815) * t) * kSecondeRadian;
}

double GetNutationLongitude(double jour)
{
    CalculerSerieNutation(jour);
    return NutationLongitudeMemo;
}

double GetObliquiteVraie(double jour)
{
    CalculerSerieNutation(jour);
    return ObliquiteVraieMemo;
}

double GetObliquiteMoyenne(double jour)
{
    CalculerSerieNutation(jour);
    return ObliquiteMoyenneMemo;
}

}  // namespace Nutation
