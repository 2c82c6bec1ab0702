#include "astro/Lune.h"
#include "astro/ConstantesCalcul.h"

#include "astro/Analytique.h"
#include "astro/LuneBas.h"
#include "astro/MultiplesAngles.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>

namespace CANEW {
namespace {

constexpr double kDemiGrandAxeMoyen = 383397.6;   // km
constexpr double kExcentriciteMoyenne = 0.055544;
constexpr double kInclinaisonMoyenne = 0.09000197;
// Gravitational parameter of the Earth and the Moon, km^3 a day^2.
constexpr double kMuTerreLune = 403503.2418 * 86400.0 * 86400.0;


// Periodic terms of the Moon's longitude (1e-6 degree) and distance (1e-3 km): multiples of
// D, M, M', F.
struct Terme { int8_t d, m, mp, f; int32_t l, r; };
constexpr std::array<Terme, 60> kTermes{{
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},       {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},      {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},       {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},           {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},      {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},        {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},        {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},           {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},        {1, 0, -2, 0, -487, -1739},       {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},       {1, 1, 1, 0, 351, 0},             {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},            {2, -1, 2, 0, 327, 0},            {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},            {2, 0, 3, 0, 294, 0},             {2, 0, -1, -2, 0, 8752},
}};

// The terms of kTermes whose factor in M is E^|m| = E^puissance, with or without a multiple of F:
// the three moments' sums take each group apart, so that the factor multiplies a group's sums once
// and a term without F needs no rotation by it.
template <int Puissance, bool AvecF>
constexpr auto kGroupe = MultiplesAngles::Selection<kTermes, [](const Terme& k) {
    return (k.m < 0 ? -k.m : k.m) == Puissance && (k.f != 0) == AvecF;
}>();
static_assert(kGroupe<0, false>.size() + kGroupe<0, true>.size() + kGroupe<1, false>.size() + kGroupe<1, true>.size()
                      + kGroupe<2, false>.size() + kGroupe<2, true>.size()
                  == kTermes.size(),
              "every term of the series lies in one group");

// A group's sums: of l sin A, l sin A cos x, l cos A sin x, r cos A, r cos A cos x and r sin A sin x,
// A being a term's argument at jour and x its turn over h.
struct SommesTermes { double l = 0, lc = 0, ls = 0, r = 0, rc = 0, rs = 0; };

// The latitude's terms, as SerieLune takes them.
struct TermeLatitude { int c; int8_t d, m, mp, f; };
constexpr TermeLatitude kLatitude[] = {
    {18461, 0, 0, 0, 1}, {1010, 0, 0, 1, 1}, {1000, 0, 0, 1, -1}, {-624, -2, 0, 0, 1},
    {-199, -2, 0, 1, -1}, {-167, -2, 0, 1, 1}, {117, 2, 0, 0, 1}, {62, 0, 0, 2, 1},
    {33, 2, 0, 1, -1}, {32, 0, 0, 2, -1}, {-30, -2, 1, 0, 1}};

// The products of multiples of D (0 to 4) and M (-2 to 2) that the terms use, a term in -D taking
// the conjugate of the product in +D.
constexpr auto kPairesDM = [] {
    std::array<std::array<bool, 5>, 5> paires{};
    for (const Terme& k : kTermes) paires[size_t(k.d)][size_t(k.m + 2)] = true;
    for (const TermeLatitude& k : kLatitude)
        paires[size_t(k.d < 0 ? -k.d : k.d)][size_t((k.d < 0 ? -k.m : k.m) + 2)] = true;
    return paires;
}();

// Those pairs listed (kd, km), and the place of a pair in the list: the table of the products holds
// them and no other.
constexpr size_t kNombrePairesDM = [] {
    size_t n = 0;
    for (const auto& ligne : kPairesDM)
        for (bool b : ligne) n += b ? 1 : 0;
    return n;
}();
constexpr auto kListePairesDM = [] {
    std::array<std::array<int8_t, 2>, kNombrePairesDM> liste{};
    size_t i = 0;
    for (int kd = 0; kd <= 4; ++kd)
        for (int km = -2; km <= 2; ++km)
            if (kPairesDM[size_t(kd)][size_t(km + 2)]) liste[i++] = {int8_t(kd), int8_t(km)};
    return liste;
}();
constexpr int8_t PlacePaireDM(int kd, int km)
{
    for (size_t i = 0; i < kListePairesDM.size(); ++i)
        if (kListePairesDM[i][0] == kd && kListePairesDM[i][1] == km) return int8_t(i);
    return -1;
}

// The products kd D + km M of the list from the rotations by the multiples of D and M, each made
// where it is stored (no table filled first and written over).
using TableDM = std::array<MultiplesAngles::Rotation, kNombrePairesDM>;
template <class MD, class MM>
TableDM PairesDM(const MD& d, const MM& m)
{
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return TableDM{(d[kListePairesDM[I][0]] * m[kListePairesDM[I][1]])...};
    }(std::make_index_sequence<kNombrePairesDM>{});
}

// The latitude's terms as TroisVecteursLune reads them: the place of the term's D M pair (its
// conjugate for a term in -D), worked out when compiling.
struct TermeLatitudePrepare { double c; int8_t dm; bool conjugue; int8_t mp, f; };
constexpr auto kLatitudePrepare = [] {
    std::array<TermeLatitudePrepare, std::size(kLatitude)> t{};
    for (size_t i = 0; i < t.size(); ++i) {
        const TermeLatitude& k = kLatitude[i];
        const bool conjugue = k.d < 0;
        t[i] = {double(k.c), PlacePaireDM(conjugue ? -k.d : k.d, conjugue ? -k.m : k.m), conjugue, k.mp, k.f};
    }
    return t;
}();

// A group's terms as the three moments' sums read them: the coefficients as doubles and the place
// of the term's D M product in the table of the pairs (kListePairesDM), worked out when compiling.
struct TermeGroupe { double l, r; int8_t dm, mp, f; };
template <int Puissance, bool AvecF>
constexpr auto kGroupePrepare = [] {
    constexpr auto& groupe = kGroupe<Puissance, AvecF>;
    std::array<TermeGroupe, groupe.size()> t{};
    for (size_t i = 0; i < groupe.size(); ++i) {
        const Terme& k = groupe[i];
        t[i] = {double(k.l), double(k.r), PlacePaireDM(k.d, k.m), k.mp, k.f};
    }
    return t;
}();

// The least and the greatest multiple of M', and of F, in the terms of the longitude and distance
// and in the latitude's; D and M enter by the pairs' list.
constexpr int MultipleExtreme(int8_t Terme::*terme, int8_t TermeLatitude::*latitude, bool plusGrand)
{
    int n = 0;
    for (const Terme& k : kTermes) n = plusGrand ? std::max<int>(n, k.*terme) : std::min<int>(n, k.*terme);
    for (const TermeLatitude& k : kLatitude)
        n = plusGrand ? std::max<int>(n, k.*latitude) : std::min<int>(n, k.*latitude);
    return n;
}
constexpr int PairesExtreme(size_t argument, bool plusGrand)
{
    int n = 0;
    for (const auto& paire : kListePairesDM)
        n = plusGrand ? std::max<int>(n, paire[argument]) : std::min<int>(n, paire[argument]);
    return n;
}
// The rotations by the multiples of D, M, M' and F that TroisVecteursLune reads, and no other.
using MultiplesD = MultiplesAngles::Multiples<PairesExtreme(0, true), PairesExtreme(0, false)>;
using MultiplesM = MultiplesAngles::Multiples<PairesExtreme(1, true), PairesExtreme(1, false)>;
using MultiplesMp = MultiplesAngles::Multiples<MultipleExtreme(&Terme::mp, &TermeLatitude::mp, true),
                                               MultipleExtreme(&Terme::mp, &TermeLatitude::mp, false)>;
using MultiplesF = MultiplesAngles::Multiples<MultipleExtreme(&Terme::f, &TermeLatitude::f, true),
                                              MultipleExtreme(&Terme::f, &TermeLatitude::f, false)>;

static_assert([] {
    for (const Terme& k : kTermes)
        if (PlacePaireDM(k.d, k.m) < 0) return false;
    for (const TermeLatitudePrepare& k : kLatitudePrepare)
        if (k.dm < 0) return false;
    return true;
}(), "every term's D M pair lies in the list");

struct PositionLune { double longitude, latitude, distanceKm, vitesse; };

// The series' fundamental arguments at t Julian centuries from J2000 (radians): the mean longitude
// L', the elongation D, the Sun's and the Moon's anomalies M and M', the argument of latitude F, the
// two planetary arguments A1 and A2, and the eccentricity factor E of the terms in M.
struct ArgumentsLune { double lp, d, m, mp, f, a1, a2, e; };

double LongitudeMoyenne(double t)
{
    return Reduire((218.31646 + 481267.88134236 * t - 0.0013268 * t * t + t * t * t / 538841) * kDegre);
}

ArgumentsLune Arguments(double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return {LongitudeMoyenne(t),
            Reduire((297.8502 + 445267.1115168 * t - 0.00163 * t2 + t3 / 545868) * kDegre),
            Reduire((357.5291 + 35999.0502909 * t - 0.0001536 * t2) * kDegre),
            Reduire((134.9634 + 477198.8676313 * t + 0.008997 * t2 + t3 / 69699) * kDegre),
            Reduire((93.2721 + 483202.0175273 * t - 0.0034029 * t2 - t3 / 3526000) * kDegre),
            Reduire((119.75 + 131.849 * t) * kDegre),
            Reduire((53.09 + 479264.29 * t) * kDegre),
            1 - 0.002516 * t - 0.0000074 * t2};
}

PositionLune SerieLune(double jour)
{
    const auto [lp, d, m, mp, f, a1, a2, e] = Arguments(jour / 36525);

    // The sine and cosine of each term's argument k.d D + k.m M + k.mp M' + k.f F from those of
    // the four arguments' small multiples (angle addition), instead of a sine and a cosine per
    // term; the multiples run from -4 to 4.
    using MultiplesAngles::Rotation;
    const MultiplesAngles::Multiples<4> md(d), mm(m), mmp(mp), mf(f);
    const auto rotation = [&](int kd, int km, int kmp, int kf) { return md[kd] * mm[km] * mmp[kmp] * mf[kf]; };
    double sl = 0, sr = 0;
    for (const Terme& k : kTermes) {
        const Rotation z = rotation(k.d, k.m, k.mp, k.f);
        const double facteur = k.m == 0 ? 1.0 : (std::abs(k.m) == 1 ? e : e * e);
        sl += k.l * facteur * z.s;
        sr += k.r * facteur * z.c;
    }
    PositionLune p;
    p.longitude =
        Reduire(lp + (sl + 3958 * std::sin(a1) + 1962 * std::sin(lp - f) + 318 * std::sin(a2)) * 1e-6 * kDegre);
    p.distanceKm = 385000.56 + sr / 1000;
    // The latitude's and the daily motion's few terms from the same multiples.
    const auto sinus = [&](int kd, int km, int kmp, int kf) { return rotation(kd, km, kmp, kf).s; };
    const auto cosinus = [&](int kd, int km, int kmp, int kf) { return rotation(kd, km, kmp, kf).c; };
    p.latitude = (18461 * sinus(0, 0, 0, 1) + 1010 * sinus(0, 0, 1, 1) + 1000 * sinus(0, 0, 1, -1)
                  - 624 * sinus(-2, 0, 0, 1) - 199 * sinus(-2, 0, 1, -1) - 167 * sinus(-2, 0, 1, 1)
                  + 117 * sinus(2, 0, 0, 1) + 62 * sinus(0, 0, 2, 1) + 33 * sinus(2, 0, 1, -1)
                  + 32 * sinus(0, 0, 2, -1) - 30 * sinus(-2, 1, 0, 1)) * kSeconde;
    const double v = 13.176 + 1.434 * cosinus(0, 0, 1, 0) + 0.28 * cosinus(2, 0, 0, 0)
                   + 0.252 * cosinus(2, 0, -1, 0) + 0.097 * cosinus(0, 0, 2, 0) - 0.053 * cosinus(0, 0, 0, 2)
                   + 0.035 * cosinus(2, 0, 1, 0) + 0.019 * cosinus(2, -1, 0, 0) + 0.01 * cosinus(2, -1, -1, 0)
                   + 0.009 * (cosinus(0, 1, -1, 0) - cosinus(0, 0, 1, 2))
                   + 0.007 * (cosinus(0, 0, 3, 0) - cosinus(0, 1, 1, 0) - cosinus(1, 0, 0, 0) + cosinus(4, 0, -1, 0))
                   + 0.004 * cosinus(2, 0, 2, 0);
    p.vitesse = v * kDegre;
    return p;
}

using Vecteur = std::array<double, 3>;

// The turns over h of the arguments of the series' terms (the longitude's and distance's, group by
// group in the order TroisVecteursLune sums them, then the latitude's), which depend on the date
// only through the arguments' rates. Those rates change by less than 4e-8 of themselves in a
// century, so the turns made at a date serve the days around it: made at the nearest multiple of
// kJoursTours days, a turn differs from the date's own by less than 4e-12 of itself (2e-14 radian
// for h = 0.005 day), which moves the Moon's velocity by about 1e-12 of itself and the osculating
// elements far below what the nodes and the Black Moons show. Made for that date rather than for
// the first date asked, every date gets the same turns whatever was computed before it. One per
// thread.
constexpr double kJoursTours = 8;
struct ToursTermes {
    double jour = std::numeric_limits<double>::quiet_NaN(), h = 0;
    std::array<MultiplesAngles::Rotation, kTermes.size()> termes{};
    std::array<MultiplesAngles::Rotation, std::size(kLatitude)> latitude{};
    // Those of the three further terms of the longitude (A1, L' - F, A2).
    std::array<MultiplesAngles::Rotation, 3> autres{};
};

// The Moon's geocentric vector (km) at jour - h, jour and jour + h, for a centred difference: the
// series' terms at jour are evaluated once, and each term at jour +- h is the same term turned by
// its argument's rate times h (angle addition). The arguments' curvature over h (below 1e-17 radian
// for h = 0.005 day) is left out; the vector at jour is SerieLune's.
std::array<Vecteur, 3> TroisVecteursLune(double jour, double h)
{
    const double t = jour / 36525;
    const double hs = h / 36525;
    const ArgumentsLune centre = Arguments(t);
    const double lp = centre.lp, d = centre.d, m = centre.m, mp = centre.mp, f = centre.f, a1 = centre.a1,
                 a2 = centre.a2;
    // The arguments' turns over h (radians): the rates of L', D, M, M' and F at u centuries times h.
    struct Tours { double lp, d, m, mp, f; };
    const auto toursDe = [hs](double u) {
        const double u2 = u * u;
        return Tours{(481267.88134236 - 2 * 0.0013268 * u + 3 * u2 / 538841) * kDegre * hs,
                     (445267.1115168 - 2 * 0.00163 * u + 3 * u2 / 545868) * kDegre * hs,
                     (35999.0502909 - 2 * 0.0001536 * u) * kDegre * hs,
                     (477198.8676313 + 2 * 0.008997 * u + 3 * u2 / 69699) * kDegre * hs,
                     (483202.0175273 - 2 * 0.0034029 * u - 3 * u2 / 3526000) * kDegre * hs};
    };
    // The eccentricity factor of the terms in M, at jour - h, jour and jour + h.
    const auto excentricite = [](double u) { return 1 - 0.002516 * u - 0.0000074 * u * u; };
    const double e[3] = {excentricite(t - hs), centre.e, excentricite(t + hs)};

    using MultiplesAngles::Rotation;
    using MultiplesAngles::RotationPetitAngle;
    const MultiplesD md(d);
    const MultiplesM mm(m);
    const MultiplesMp mmp(mp);
    const MultiplesF mf(f);
    // The products D M of the terms (the same few pairs recur), then each term's rotation is one
    // product more (two with an F multiple).
    const TableDM dm = PairesDM(md, mm);
    // A term in -D is the conjugate of the product in +D.
    const auto produitDM = [](const TableDM& table, const TermeLatitudePrepare& k) {
        const Rotation& x = table[size_t(k.dm)];
        return k.conjugue ? Rotation{x.c, -x.s} : x;
    };
    using Sans = std::false_type;
    using Avec = std::true_type;
    // One loop over the powers of E, so that the code of a group's sums is written out twice only.
    const std::span<const TermeGroupe> sansF[3] = {kGroupePrepare<0, false>, kGroupePrepare<1, false>,
                                                   kGroupePrepare<2, false>};
    const std::span<const TermeGroupe> avecF[3] = {kGroupePrepare<0, true>, kGroupePrepare<1, true>,
                                                   kGroupePrepare<2, true>};
    const ToursTermes& tours = [&]() -> const ToursTermes& {
        thread_local ToursTermes memo;
        const double jourTours = std::nearbyint(jour / kJoursTours) * kJoursTours;
        if (memo.jour == jourTours && memo.h == h) return memo;
        // The turns of the multiples of each argument at that date, built like the multiples
        // themselves from the turn of the argument; a term's turn is their product.
        const Tours v = toursDe(jourTours / 36525);
        const MultiplesD td(RotationPetitAngle(v.d));
        const MultiplesM tm(RotationPetitAngle(v.m));
        const MultiplesMp tmp(RotationPetitAngle(v.mp));
        const MultiplesF tf(RotationPetitAngle(v.f));
        const TableDM tdm = PairesDM(td, tm);
        size_t n = 0;
        const auto tourner = [&](std::span<const TermeGroupe> groupe, bool avecF) {
            for (const TermeGroupe& k : groupe)
                memo.termes[n++] = avecF ? tdm[size_t(k.dm)] * tmp[k.mp] * tf[k.f] : tdm[size_t(k.dm)] * tmp[k.mp];
        };
        for (int puissance = 0; puissance < 3; ++puissance) {
            tourner(sansF[puissance], false);
            tourner(avecF[puissance], true);
        }
        for (size_t i = 0; i < kLatitudePrepare.size(); ++i) {
            const TermeLatitudePrepare& k = kLatitudePrepare[i];
            memo.latitude[i] = produitDM(tdm, k) * tmp[k.mp] * tf[k.f];
        }
        memo.autres = {RotationPetitAngle(131.849 * kDegre * hs), RotationPetitAngle(v.lp - v.f),
                       RotationPetitAngle(479264.29 * kDegre * hs)};
        memo.jour = jourTours;
        memo.h = h;
        return memo;
    }();
    // The sums of each group of terms (its factor in M applied once to them), at jour - h, jour and
    // jour + h. (A factor of 1 leaves a sum as it is.)
    double sl[3] = {0, 0, 0}, sr[3] = {0, 0, 0};
    const double e2[3] = {e[0] * e[0], e[1] * e[1], e[2] * e[2]};
    const auto ajouter = [&](const SommesTermes& g, int puissance) {
        const double moinsL = g.lc - g.ls, plusL = g.lc + g.ls, moinsR = g.rc + g.rs, plusR = g.rc - g.rs;
        if (puissance == 0) {
            sl[0] += moinsL, sl[1] += g.l, sl[2] += plusL;
            sr[0] += moinsR, sr[1] += g.r, sr[2] += plusR;
            return;
        }
        const double* f = puissance == 1 ? e : e2;
        sl[0] += f[0] * moinsL, sl[1] += f[1] * g.l, sl[2] += f[2] * plusL;
        sr[0] += f[0] * moinsR, sr[1] += f[1] * g.r, sr[2] += f[2] * plusR;
    };
    const Rotation* tour = tours.termes.data();
    const auto sommer = [&](std::span<const TermeGroupe> groupe, auto avecF) {
        SommesTermes g;
        for (const TermeGroupe& k : groupe) {
            Rotation z = dm[size_t(k.dm)] * mmp[k.mp];
            if constexpr (decltype(avecF)::value) z = z * mf[k.f];
            const Rotation& r = *tour++;
            // sin and cos of the argument at jour + h are z r, at jour - h z / r.
            const double a = k.l * z.s, b = k.l * z.c, c = k.r * z.c, d = k.r * z.s;
            g.l += a;
            g.lc += a * r.c;
            g.ls += b * r.s;
            g.r += c;
            g.rc += c * r.c;
            g.rs += d * r.s;
        }
        return g;
    };
    for (int puissance = 0; puissance < 3; ++puissance) {
        ajouter(sommer(sansF[puissance], Sans{}), puissance);
        ajouter(sommer(avecF[puissance], Avec{}), puissance);
    }
    // The three further terms of the longitude, each c sin(A) turned by its rate.
    const double lmf = lp - f;
    const double ca1 = std::cos(a1), sa1 = std::sin(a1), clf = std::cos(lmf), slf = std::sin(lmf);
    const double ca2 = std::cos(a2), sa2 = std::sin(a2);
    const auto plus = [](double c, double sA, double cA, const Rotation& r, int signe) {
        return c * (sA * r.c + signe * cA * r.s);
    };
    double sbs = 0, sbc = 0, sbm = 0;
    for (size_t i = 0; i < kLatitudePrepare.size(); ++i) {
        const TermeLatitudePrepare& k = kLatitudePrepare[i];
        const Rotation z = produitDM(dm, k) * mmp[k.mp] * mf[k.f];
        const Rotation& r = tours.latitude[i];
        const double a = k.c * z.s;
        sbm += a;
        sbs += a * r.c;
        sbc += k.c * z.c * r.s;
    }
    const double sb[3] = {sbs - sbc, sbm, sbs + sbc};
    double longitude[3], latitude[3];
    for (int i = 0; i < 3; ++i) {
        const int signe = i - 1;
        const double u = t + signe * hs;
        if (i == 1) {
            longitude[i] = Reduire(lp + (sl[1] + 3958 * sa1 + 1962 * slf + 318 * sa2) * 1e-6 * kDegre);
        } else {
            const double l = LongitudeMoyenne(u);
            longitude[i] = Reduire(l + (sl[i] + plus(3958, sa1, ca1, tours.autres[0], signe)
                                        + plus(1962, slf, clf, tours.autres[1], signe)
                                        + plus(318, sa2, ca2, tours.autres[2], signe)) * 1e-6 * kDegre);
        }
        // Written as SerieLune writes the latitude (the sum of the terms in the table's order).
        latitude[i] = sb[i] * kSeconde;
    }
    // The sines and cosines at jour +- h turned from those at jour by the small differences.
    const Rotation l0{std::cos(longitude[1]), std::sin(longitude[1])};
    const Rotation b0{std::cos(latitude[1]), std::sin(latitude[1])};
    std::array<Vecteur, 3> v;
    for (int i = 0; i < 3; ++i) {
        const double distance = 385000.56 + sr[i] / 1000;
        if (i == 1) {
            v[1] = {distance * b0.c * l0.c, distance * b0.c * l0.s, distance * b0.s};
            continue;
        }
        double dl = longitude[i] - longitude[1];
        if (dl > Vb::Pi) dl -= 2 * Vb::Pi;
        else if (dl < -Vb::Pi) dl += 2 * Vb::Pi;
        const Rotation l = l0 * RotationPetitAngle(dl);
        const Rotation b = b0 * RotationPetitAngle(latitude[i] - latitude[1]);
        v[size_t(i)] = {distance * b.c * l.c, distance * b.c * l.s, distance * b.s};
    }
    return v;
}

}  // namespace

void CalculerLune(double jour)
{
    const PositionLune p = SerieLune(jour);
    const int s = SlotCourant;
    LongitudePoint[s][1] = p.longitude;
    LatitudePoint[s][1] = p.latitude;
    DistancePoint[s][1] = static_cast<float>(p.distanceKm / kUniteAstronomique);
    VitessePoint[s][1] = static_cast<float>(p.vitesse);
}

namespace {

// The osculating elements come from the Moon's geocentric position and velocity (the
// velocity by a centred difference of the lunar series over 0.01 day), by the two-body
// relations with the mass of the Earth and the Moon. The inclination is worked out only when
// `inclinaison` (a true node's distance needs the axis and the eccentricity alone); it is 0
// otherwise.
ElementsOrbiteLune ElementsOsculateurs(double jour, bool inclinaison)
{
    constexpr double h = 0.005;
    const auto vecteurs = TroisVecteursLune(jour, h);
    const auto& avant = vecteurs[0];
    const auto& r = vecteurs[1];
    const auto& apres = vecteurs[2];
    std::array<double, 3> v;
    for (int k = 0; k < 3; ++k) v[k] = (apres[k] - avant[k]) / (2 * h);
    const double rn = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    const double v2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const double rv = r[0] * v[0] + r[1] * v[1] + r[2] * v[2];
    ElementsOrbiteLune el;
    el.a = 1 / (2 / rn - v2 / kMuTerreLune);
    std::array<double, 3> ev;
    for (int k = 0; k < 3; ++k) ev[k] = ((v2 - kMuTerreLune / rn) * r[k] - rv * v[k]) / kMuTerreLune;
    el.e = std::sqrt(ev[0] * ev[0] + ev[1] * ev[1] + ev[2] * ev[2]);
    if (!inclinaison) return el;
    const std::array<double, 3> hv{r[1] * v[2] - r[2] * v[1], r[2] * v[0] - r[0] * v[2], r[0] * v[1] - r[1] * v[0]};
    const double hn = std::sqrt(hv[0] * hv[0] + hv[1] * hv[1] + hv[2] * hv[2]);
    el.i = std::acos(std::clamp(hv[2] / hn, -1.0, 1.0));
    return el;
}

// The osculating elements of the last date asked, kept for the next call at the same date (a
// chart's true node and its Black Moons ask them one after the other), with the inclination when
// it was asked.
ElementsOrbiteLune ElementsOrbiteLuneDuJour(double jour, bool inclinaison)
{
    thread_local double dernierJour = std::numeric_limits<double>::quiet_NaN();
    thread_local bool avecInclinaison = false;
    thread_local ElementsOrbiteLune dernier{};
    if (jour != dernierJour || (inclinaison && !avecInclinaison)) {
        dernier = ElementsOsculateurs(jour, inclinaison);
        dernierJour = jour;
        avecInclinaison = inclinaison;
    }
    return dernier;
}

}  // namespace

ElementsOrbiteLune CalculerElementsOrbiteLune(double jour) { return ElementsOsculateurs(jour, true); }

namespace {

// The true node's motion: its difference over a quarter of a day either side of the date, kept for
// the last date whose node was computed (a chart asks the node, then its motion).
constexpr double kDemiJourNoeud = 0.25;
struct EcartNoeud { double jour = std::numeric_limits<double>::quiet_NaN(), ecart = 0; };
EcartNoeud& EcartNoeudDuJour()
{
    thread_local EcartNoeud memo;
    return memo;
}

}  // namespace

void CalculerNoeudsEtApogee(double t, int16_t drapeau, int16_t genreNoeud, int16_t pointNord, int16_t pointSud,
                            int16_t genreApogee, int16_t pointApogee, double& noeud, double& apogee)
{
    double noeudMoyen = 0, apogeeMoyen = 0, noeudVrai = 0, apogeeVrai = 0;
    bool noeudMoyenFait = false, apogeeMoyenFait = false, noeudVraiFait = false, apogeeVraiFait = false;

    if (genreNoeud != -1) {
        noeudMoyen = LuneBas::CalculerNoeudMoyen(t);
        noeudMoyenFait = true;
        if (genreNoeud == 1) {
            noeud = noeudMoyen;
        } else {
            // With its motion, asked next (CalculerVitessesNoeuds), from the same walk over the terms.
            const LuneBas::NoeudVraiEtEcart n = LuneBas::CalculerNoeudVraiEtEcart(t, noeudMoyen, kDemiJourNoeud);
            EcartNoeudDuJour() = {t, n.ecart};
            noeudVrai = n.noeud;
            noeudVraiFait = true;
            noeud = noeudVrai;
        }
    }
    if (genreApogee != -1) {
        apogeeMoyen = LuneBas::CalculerApogeeMoyen(t);
        apogeeMoyenFait = true;
        const double a = apogeeMoyen;
        int16_t genre = genreApogee;
        if (genre == 2 && CodeDemarrage == 148) genre = 4;
        if (genre == 0) {
            apogeeVrai = LuneBas::CalculerApogeeVrai(t, a);
            apogeeVraiFait = true;
            apogee = apogeeVrai;
        } else if (genre == 1) {
            apogee = a;
        } else {
            int16_t index = 0;
            const double l = CalculerElementsMoyens(t, index, 1).e1;   // the Sun's mean longitude
            const double x = 2 * (l - a);
            double c = 0;
            if (genre == 2) c = 11.6 * std::sin(x);
            else if (genre == 3) c = 8.64433 * std::sin(x) - 0.65209 * std::sin(2 * x);
            else if (genre == 4) c = 11.6 * std::sin(x) - 2.3 * std::sin(2 * x);
            apogee = a + c * kDegre;
        }
    }
    if (drapeau != 0 || (genreNoeud == -1 && genreApogee == -1)) return;

    if (!noeudMoyenFait) noeudMoyen = LuneBas::CalculerNoeudMoyen(t);
    if (!apogeeMoyenFait) apogeeMoyen = LuneBas::CalculerApogeeMoyen(t);
    ElementsOrbiteLune osc{kDemiGrandAxeMoyen, kExcentriciteMoyenne, kInclinaisonMoyenne};
    if (!(OptInt[54] == 1 && OptInt[55] == 1)) {
        if (!noeudVraiFait) noeudVrai = LuneBas::CalculerNoeudVrai(t, noeudMoyen);
        if (!apogeeVraiFait) apogeeVrai = LuneBas::CalculerApogeeVrai(t, apogeeMoyen);
        // The osculating orbit gives the distance of a true node and the latitude and distance of
        // an apogee other than the mean one: it is computed only when one of them is written.
        const auto ecrit = [](int16_t p) { return p >= 0 && p <= 46; };
        const bool pourNoeud = genreNoeud != -1 && genreNoeud != 1 && (ecrit(pointNord) || ecrit(pointSud));
        const bool pourApogee = genreApogee != -1 && genreApogee != 1 && ecrit(pointApogee);
        if (pourNoeud || pourApogee) osc = ElementsOrbiteLuneDuJour(t, pourApogee);
    } else {
        if (!noeudVraiFait) noeudVrai = noeudMoyen;
        if (!apogeeVraiFait) apogeeVrai = apogeeMoyen;
    }
    const int s = SlotCourant;

    if (genreNoeud != -1) {
        const bool moyen = genreNoeud == 1;
        const double n = moyen ? noeudMoyen : noeudVrai;
        const double a = moyen ? apogeeMoyen : apogeeVrai;
        const double demiAxe = moyen ? kDemiGrandAxeMoyen : osc.a;
        const double e = moyen ? kExcentriciteMoyenne : osc.e;
        const int16_t points[2] = {pointNord, pointSud};
        // The true anomaly v = (N + i pi) - (A + pi) of each node and its eccentric anomaly E
        // (tan(E / 2) = sqrt((1 - e) / (1 + e)) tan(v / 2)) give the distance a (1 - e cos E),
        // which is a (1 - e^2) / (1 + e cos v): one cosine serves both nodes, cos v being
        // -cos(N - A) for the north node and cos(N - A) for the south one.
        const double cosinus = std::cos(n - a);
        for (int i = 0; i < 2; ++i) {
            if (points[i] < 0 || points[i] > 46) continue;
            const double cosV = i == 0 ? -cosinus : cosinus;
            DistancePoint[s][points[i]] =
                static_cast<float>(demiAxe * (1 - e * e) / (1 + e * cosV) / kUniteAstronomique);
            LatitudePoint[s][points[i]] = 0;
        }
    }
    if (genreApogee != -1 && pointApogee >= 0 && pointApogee <= 46) {
        const bool moyen = genreApogee == 1;
        const double n = moyen ? noeudMoyen : noeudVrai;
        const double a = moyen ? apogeeMoyen : apogeeVrai;
        const ElementsOrbiteLune el =
            moyen ? ElementsOrbiteLune{kDemiGrandAxeMoyen, kExcentriciteMoyenne, kInclinaisonMoyenne} : osc;
        const double beta = std::asin(std::sin(a - n) * std::sin(el.i));
        const double foyer = 2 * el.a * el.e;   // km from the Earth to the empty focus
        const double apo = el.a * (1 + el.e);
        LatitudePoint[s][pointApogee] = apo != 0 ? beta * foyer / apo : 0;
        DistancePoint[s][pointApogee] = static_cast<float>(foyer / kUniteAstronomique);
    }
}

void CalculerVitessesNoeuds(double t, int16_t slot, int16_t genreNoeud, int16_t pointNoeud, int16_t genreApogee,
                            int16_t pointApogee)
{
    double n1 = 0, n2 = 0, a1 = 0, a2 = 0;
    if (genreNoeud != -1 && pointNoeud >= 0 && pointNoeud <= 46) {
        if (genreNoeud == 1) {
            VitessePoint[slot][pointNoeud] = -0.00092422f;
        } else {
            // The true node half a day apart, from one evaluation of its terms (kept from the node's
            // own computation at this date).
            const EcartNoeud& memo = EcartNoeudDuJour();
            const double ecart = memo.jour == t ? memo.ecart : LuneBas::EcartNoeudVrai(t, kDemiJourNoeud);
            VitessePoint[slot][pointNoeud] = static_cast<float>(2 * FC::NormaliserPi(ecart));
        }
    }
    if (genreApogee != -1 && pointApogee >= 0 && pointApogee <= 46) {
        if (genreApogee == 1) {
            VitessePoint[slot][pointApogee] = 0.0019444f;
        } else {
            CalculerNoeudsEtApogee(t + 0.25, -1, -1, -1, -1, genreApogee, -1, n2, a2);
            CalculerNoeudsEtApogee(t - 0.25, -1, -1, -1, -1, genreApogee, -1, n1, a1);
            VitessePoint[slot][pointApogee] = static_cast<float>(2 * FC::NormaliserPi(a2 - a1));
        }
    }
}

}  // namespace CANEW
