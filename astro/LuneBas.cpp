#include "astro/LuneBas.h"
#include "astro/MultiplesAngles.h"

#include "core/Vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>

namespace LuneBas {
namespace {

constexpr double kDegreRadian = 0.0174532925199433;

struct Temps {
    double t, b, c, e;
    explicit Temps(double jour) : t(jour / 36525), b(0.0001 * t * t), c(0.01 * t * b), e(b * b) {}
};

struct Arguments {
    double d, l, lp, f;
    explicit Arguments(const Temps& x)
        : d(5.198466654 + 7771.3771465 * x.t - 0.284495 * x.b + 0.031975 * x.c - 0.015435 * x.e),
          l(2.355556 + 8328.691426 * x.t + 1.57027 * x.b + 0.25042 * x.c - 0.11863 * x.e),
          lp(6.24006 + 628.301955 * x.t - 0.02681 * x.b + 0.00072 * x.c),
          f(1.627905 + 8433.4661585 * x.t - 0.59392 * x.b - 0.00495 * x.c + 0.002025 * x.e) {}
};

// The rates of the four arguments at a date, radians a day (the derivatives of the polynomials
// above: b' = 2e-4 t, c' = 3e-6 t^2, e' = 4e-8 t^3 per century).
struct Vitesses {
    double d, l, lp, f;
    explicit Vitesses(const Temps& x)
    {
        const double b = 2e-4 * x.t, c = 3e-6 * x.t * x.t, e = 4e-8 * x.t * x.t * x.t;
        d = (7771.3771465 - 0.284495 * b + 0.031975 * c - 0.015435 * e) / 36525;
        l = (8328.691426 + 1.57027 * b + 0.25042 * c - 0.11863 * e) / 36525;
        lp = (628.301955 - 0.02681 * b + 0.00072 * c) / 36525;
        f = (8433.4661585 - 0.59392 * b - 0.00495 * c + 0.002025 * e) / 36525;
    }
};

// sin x by its series, for |x| below a quarter of a radian (the terms left out are below 1e-19 x).
double SinusPetitAngle(double x)
{
    // Multiplied by the inverses rather than divided: a division costs many multiplications.
    constexpr double k6 = 1.0 / 6, k20 = 1.0 / 20, k42 = 1.0 / 42, k72 = 1.0 / 72, k110 = 1.0 / 110;
    const double x2 = x * x;
    return x * (1 - x2 * k6 * (1 - x2 * k20 * (1 - x2 * k42 * (1 - x2 * k72 * (1 - x2 * k110)))));
}

struct Terme { double amplitude; int d, l, lp, f; };

constexpr Terme kNoeud[22] = {
    {-0.026143, 2, 0, 0, -2}, {-0.002618, 0, 0, 1, 0}, {-0.00214, 2, 0, 0, 0}, {0.002053, 0, 0, 0, 2},
    {-0.001398, 0, 2, 0, -2}, {-0.001075, 2, 0, -1, -2}, {0.000855, 2, -1, 0, 0}, {0.000714, 0, 1, 0, -2},
    {0.000571, 0, 1, 0, 0}, {0.000565, 2, 0, 1, -2}, {0.000342, 4, 0, 0, -4}, {0.000314, 2, -1, 0, -2},
    {0.000262, 2, -2, 0, 0}, {-0.000262, 2, 1, 0, -2}, {-0.000136, 2, 0, -1, 0}, {-0.000079, 2, 1, 0, 0},
    {0.000077, 0, 1, 0, 2}, {-0.000073, 1, -1, 0, 0}, {0.000054, 2, -1, -1, 0}, {-0.000054, 0, 0, 1, -2},
    {0.000051, 2, 0, 0, -4}, {0.000049, 0, 0, 1, 2},
};

constexpr Terme kApogee[58] = {
    {-0.26962, 2, -1, 0, 0}, {-0.16828, 2, -2, 0, 0}, {-0.04749, 0, 1, 0, 0}, {0.0455, 4, -3, 0, 0},
    {0.03639, 4, -2, 0, 0}, {0.02578, 2, 1, 0, 0}, {0.01689, 4, -4, 0, 0}, {-0.01656, 2, -1, -1, 0},
    {-0.01227, 6, -4, 0, 0}, {-0.01152, 2, 0, 0, 0}, {-0.01007, 2, -3, 0, 0}, {-0.00915, 0, 2, 0, 0},
    {-0.00841, 6, -5, 0, 0}, {0.00789, 0, 0, 1, 0}, {-0.00665, 6, -3, 0, 0}, {-0.00597, 2, -2, -1, 0},
    {-0.00545, 0, 3, 0, 0}, {0.00492, 1, -1, 0, 0}, {0.00445, 4, -2, -1, 0}, {0.0044, 4, -3, -1, 0},
    {-0.00368, 0, 2, 0, -2}, {0.00337, 8, -5, 0, 0}, {0.00333, 8, -6, 0, 0}, {-0.00321, 2, -4, 0, 0},
    {0.00318, 2, 2, 0, 0}, {-0.00276, 6, -6, 0, 0}, {0.00258, 4, -5, 0, 0}, {-0.00194, 6, -4, -1, 0},
    {0.00176, 2, 1, -1, 0}, {0.00175, 8, -7, 0, 0}, {0.00152, 2, -1, 1, 0}, {0.0014, 0, -1, 1, 0},
    {0.0014, 8, -4, 0, 0}, {0.00134, 4, -4, -1, 0}, {-0.00127, 2, -5, 0, 0}, {-0.00124, 6, -3, -1, 0},
    {-0.0012, 10, -7, 0, 0}, {-0.00117, 6, -5, -1, 0}, {-0.00117, 3, -2, 0, 0}, {0.00096, 0, 1, 0, -2},
    {0.00096, 4, -6, 0, 0}, {-0.00094, 10, -6, 0, 0}, {-0.00091, 0, 4, 0, 0}, {-0.00087, 10, -8, 0, 0},
    {-0.00086, 3, -3, 0, 0}, {-0.00082, 2, -3, 0, 2}, {-0.00077, 1, -1, 1, 0}, {-0.00075, 2, 0, -1, 0},
    {0.00073, 8, -5, -1, 0}, {-0.00073, 0, 1, 1, 0}, {-0.00072, 6, -7, 0, 0}, {-0.0007, 2, -1, -2, 0},
    {0.00066, 8, -6, -1, 0}, {-0.00065, 2, -4, 0, 2}, {0.00063, 4, -1, 0, 0}, {0.00061, 8, -8, 0, 0},
    {-0.00059, 2, -3, -1, 0}, {0.00054, 0, -2, 1, 0},
};

// The least and the greatest multiple of an argument in the tables.
constexpr int PlusGrandMultiple(int Terme::*argument)
{
    int n = 0;
    for (const Terme& k : kNoeud) n = std::max(n, k.*argument);
    for (const Terme& k : kApogee) n = std::max(n, k.*argument);
    return n;
}
constexpr int PlusPetitMultiple(int Terme::*argument)
{
    int n = 0;
    for (const Terme& k : kNoeud) n = std::min(n, k.*argument);
    for (const Terme& k : kApogee) n = std::min(n, k.*argument);
    return n;
}
template <int Terme::*Argument>
using MultiplesDe = MultiplesAngles::Multiples<PlusGrandMultiple(Argument), PlusPetitMultiple(Argument)>;

// The rotations by the multiples of the four arguments at a date (only those the tables hold: D from
// 0 to 10, l from -8 to 4, l' and F a few either side), kept for the last date asked: a chart asks
// the true node, its motion and the true apogee at the same working date. One per thread.
struct MultiplesDuJour {
    double jour = std::numeric_limits<double>::quiet_NaN();
    MultiplesDe<&Terme::d> d{0.0};
    MultiplesDe<&Terme::l> l{0.0};
    MultiplesDe<&Terme::lp> lp{0.0};
    MultiplesDe<&Terme::f> f{0.0};
};

const MultiplesDuJour& Multiples(double jour, const Arguments& a)
{
    thread_local MultiplesDuJour m;
    if (!(m.jour == jour)) {
        m.d.Calculer(a.d);
        m.l.Calculer(a.l);
        m.lp.Calculer(a.lp);
        m.f.Calculer(a.f);
        m.jour = jour;
    }
    return m;
}

// The terms of a table that hold a multiple of l' (or not) and of F (or not): a term's rotation
// skips those by the multiples it has not.
template <const auto& Table, bool AvecLp, bool AvecF>
constexpr auto kPartie = MultiplesAngles::Selection<Table, [](const Terme& k) {
    return (k.lp != 0) == AvecLp && (k.f != 0) == AvecF;
}>();
template <const auto& Table>
constexpr bool kPartiesCompletes = kPartie<Table, false, false>.size() + kPartie<Table, false, true>.size()
                                       + kPartie<Table, true, false>.size() + kPartie<Table, true, true>.size()
                                   == std::size(Table);
static_assert(kPartiesCompletes<kNoeud> && kPartiesCompletes<kApogee>, "every term of a table lies in one part");

// `somme(terme, rotation, avecLp, avecF)` added over the terms of a table, part by part (the last
// two tell, when compiling, whether the part's terms hold l' and F); a term's rotation by its
// argument k.d D + k.l l + k.lp l' + k.f F comes from the rotations of the four arguments'
// multiples (angle addition), instead of a sine per term.
template <const auto& Table, class Fonction>
double SommeParParties(const MultiplesDuJour& m, Fonction somme)
{
    double s = 0;
    const auto partie = [&]<bool AvecLp, bool AvecF>() {
        for (const Terme& k : kPartie<Table, AvecLp, AvecF>) {
            MultiplesAngles::Rotation z = m.d[k.d] * m.l[k.l];
            if constexpr (AvecLp) z = z * m.lp[k.lp];
            if constexpr (AvecF) z = z * m.f[k.f];
            s += somme(k, z, std::bool_constant<AvecLp>{}, std::bool_constant<AvecF>{});
        }
    };
    partie.template operator()<false, false>();
    partie.template operator()<false, true>();
    partie.template operator()<true, false>();
    partie.template operator()<true, true>();
    return s;
}

// The sum of the terms' sines.
template <const auto& Table>
double SommeTermes(const MultiplesDuJour& m)
{
    return SommeParParties<Table>(
        m, [](const Terme& k, const MultiplesAngles::Rotation& z, auto, auto) { return k.amplitude * z.s; });
}

// sin(A(t + h)) - sin(A(t - h)) summed over the terms, A being each term's argument: 2 cos A(t)
// sin(A' h) with the argument's rate A' at t, exact while the arguments' curvature over h is
// negligible (below 1e-14 radian for h up to a day).
double EcartTerme(const Terme& k, const MultiplesAngles::Rotation& z, const Vitesses& v, double h, auto avecLp,
                  auto avecF)
{
    double x = k.d * v.d + k.l * v.l;
    if constexpr (decltype(avecLp)::value) x += k.lp * v.lp;
    if constexpr (decltype(avecF)::value) x += k.f * v.f;
    x *= h;
    return k.amplitude * 2 * z.c * SinusPetitAngle(x);
}

// The factors 2 c sin(A' h) of the node's terms (EcartTerme without the cosine), in the order
// SommeParParties walks them. They depend on the date only through the arguments' rates, which
// change by less than 4e-8 of themselves in a century: made at the nearest multiple of
// kJoursFacteurs days, they differ from the date's own by less than 5e-12 of themselves (the node's
// motion, kept as a single, does not show it). Made for that date rather than for the first date
// asked, every date gets the same factors whatever was computed before it. One per thread.
constexpr double kJoursFacteurs = 8;
struct FacteursEcart {
    double jour = std::numeric_limits<double>::quiet_NaN(), h = 0;
    std::array<double, std::size(kNoeud)> f{};
};

const FacteursEcart& FacteursEcartNoeud(double jour, double h)
{
    thread_local FacteursEcart memo;
    const double jourFacteurs = std::nearbyint(jour / kJoursFacteurs) * kJoursFacteurs;
    if (memo.jour == jourFacteurs && memo.h == h) return memo;
    const Vitesses v{Temps(jourFacteurs)};
    size_t i = 0;
    const auto partie = [&]<bool AvecLp, bool AvecF>() {
        for (const Terme& k : kPartie<kNoeud, AvecLp, AvecF>)
            memo.f[i++] = EcartTerme(k, MultiplesAngles::Rotation{1, 0}, v, h, std::bool_constant<AvecLp>{},
                                     std::bool_constant<AvecF>{});
    };
    // (The parts in SommeParParties' order.)
    partie.template operator()<false, false>();
    partie.template operator()<false, true>();
    partie.template operator()<true, false>();
    partie.template operator()<true, true>();
    memo.jour = jourFacteurs;
    memo.h = h;
    return memo;
}

// c sin(p + q t) at t + h less at t - h (t and h in centuries), by angle addition.
double EcartSinus(double c, double p, double q, double t, double h)
{
    const double x = p + q * t, dx = q * h;
    return c * 2 * std::cos(x) * SinusPetitAngle(dx);
}

}  // namespace

double CalculerNoeudMoyen(double jour)
{
    const Temps x(jour);
    const double omega = 125.0446 - 1934.13618 * x.t + x.b * (20.762 + 2.139 * 0.01 * x.t - 1.65 * x.b);
    return omega * kDegreRadian;
}

double CalculerApogeeMoyen(double jour)
{
    const double t = jour / 36525;
    const double a = (((0.00000005263 * t - 0.000012492) * t - 0.0103238) * t + 4069.0137) * t + 263.353;
    return Vb::ModuloPositif(a, 360.0) * kDegreRadian;
}

namespace {

// The true node (with `Valeur`) and its difference over +-h (with `Ecart`) in one walk over the
// terms, each sum taken in the table's order whichever is asked.
template <bool Valeur, bool Ecart>
NoeudVraiEtEcart NoeudVrai(double jour, double noeudMoyen, double h)
{
    const Temps x(jour);
    const Arguments a(x);
    const double hs = h / 36525;   // in centuries
    double ecartTermes = 0;
    const FacteursEcart* facteurs = Ecart ? &FacteursEcartNoeud(jour, h) : nullptr;
    size_t i = 0;
    const double termes = SommeParParties<kNoeud>(Multiples(jour, a),
                                                  [&](const Terme& k, const MultiplesAngles::Rotation& z, auto, auto) {
                                                      if constexpr (Ecart) ecartTermes += facteurs->f[i++] * z.c;
                                                      return Valeur ? k.amplitude * z.s : 0.0;
                                                  });
    NoeudVraiEtEcart r{0, 0};
    if constexpr (Valeur)
        r.noeud = noeudMoyen + termes + 0.000452 * std::sin(2.182 - 33.756 * x.t) -
                  0.000075 * std::sin(3.843 - 33.781 * x.t) + 0.0000066 * x.t * std::sin(6.24 + 628.303 * x.t);
    if constexpr (Ecart) {
        // The 0.0000066 t term: (t + hs) sin(A+) - (t - hs) sin(A-).
        const double p = 6.24 + 628.303 * x.t, dp = 628.303 * hs;
        const double sp = std::sin(p), cp = std::cos(p), sd = SinusPetitAngle(dp), cd = std::sqrt(1 - sd * sd);
        const double dernier = 0.0000066 * (x.t * 2 * cp * sd + hs * 2 * sp * cd);
        r.ecart = CalculerNoeudMoyen(jour + h) - CalculerNoeudMoyen(jour - h) + ecartTermes +
                  EcartSinus(0.000452, 2.182, -33.756, x.t, hs) - EcartSinus(0.000075, 3.843, -33.781, x.t, hs) +
                  dernier;
    }
    return r;
}

}  // namespace

double CalculerNoeudVrai(double jour, double noeudMoyen) { return NoeudVrai<true, false>(jour, noeudMoyen, 0).noeud; }

double EcartNoeudVrai(double jour, double h) { return NoeudVrai<false, true>(jour, 0, h).ecart; }

NoeudVraiEtEcart CalculerNoeudVraiEtEcart(double jour, double noeudMoyen, double h)
{
    return NoeudVrai<true, true>(jour, noeudMoyen, h);
}

double CalculerApogeeVrai(double jour, double apogeeMoyen)
{
    const Temps x(jour);
    const Arguments a(x);
    return apogeeMoyen + SommeTermes<kApogee>(Multiples(jour, a)) + 0.000042 * x.t * std::sin(1.801 + 6585.761 * x.t);
}

}  // namespace LuneBas
