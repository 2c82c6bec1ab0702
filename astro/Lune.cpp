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

struct PositionLune { double longitude, latitude, distanceKm, vitesse; };

// The daily motion is left at 0 when `avecVitesse` is false (the osculating elements need only the
// place).
PositionLune SerieLune(double jour, bool avecVitesse = true)
{
    const double t = jour / 36525, t2 = t * t, t3 = t2 * t;
    const double lp = Reduire((218.31646 + 481267.88134236 * t - 0.0013268 * t2 + t3 / 538841) * kDegre);
    const double d = Reduire((297.8502 + 445267.1115168 * t - 0.00163 * t2 + t3 / 545868) * kDegre);
    const double m = Reduire((357.5291 + 35999.0502909 * t - 0.0001536 * t2) * kDegre);
    const double mp = Reduire((134.9634 + 477198.8676313 * t + 0.008997 * t2 + t3 / 69699) * kDegre);
    const double f = Reduire((93.2721 + 483202.0175273 * t - 0.0034029 * t2 - t3 / 3526000) * kDegre);
    const double a1 = Reduire((119.75 + 131.849 * t) * kDegre);
    const double a2 = Reduire((53.09 + 479264.29 * t) * kDegre);
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;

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
    p.longitude = Reduire(lp + (sl + 3958 * std::sin(a1) + 1962 * std::sin(lp - f) + 318 * std::sin(a2)) * 1e-6 * kDegre);
    p.distanceKm = 385000.56 + sr / 1000;
    // The latitude's and the daily motion's few terms from the same multiples.
    const auto sinus = [&](int kd, int km, int kmp, int kf) { return rotation(kd, km, kmp, kf).s; };
    const auto cosinus = [&](int kd, int km, int kmp, int kf) { return rotation(kd, km, kmp, kf).c; };
    p.vitesse = 0;
    p.latitude = (18461 * sinus(0, 0, 0, 1) + 1010 * sinus(0, 0, 1, 1) + 1000 * sinus(0, 0, 1, -1)
                  - 624 * sinus(-2, 0, 0, 1) - 199 * sinus(-2, 0, 1, -1) - 167 * sinus(-2, 0, 1, 1)
                  + 117 * sinus(2, 0, 0, 1) + 62 * sinus(0, 0, 2, 1) + 33 * sinus(2, 0, 1, -1)
                  + 32 * sinus(0, 0, 2, -1) - 30 * sinus(-2, 1, 0, 1)) * kSeconde;
    if (!avecVitesse) return p;
    const double v = 13.176 + 1.434 * cosinus(0, 0, 1, 0) + 0.28 * cosinus(2, 0, 0, 0)
                   + 0.252 * cosinus(2, 0, -1, 0) + 0.097 * cosinus(0, 0, 2, 0) - 0.053 * cosinus(0, 0, 0, 2)
                   + 0.035 * cosinus(2, 0, 1, 0) + 0.019 * cosinus(2, -1, 0, 0) + 0.01 * cosinus(2, -1, -1, 0)
                   + 0.009 * (cosinus(0, 1, -1, 0) - cosinus(0, 0, 1, 2))
                   + 0.007 * (cosinus(0, 0, 3, 0) - cosinus(0, 1, 1, 0) - cosinus(1, 0, 0, 0) + cosinus(4, 0, -1, 0))
                   + 0.004 * cosinus(2, 0, 2, 0);
    p.vitesse = v * kDegre;
    return p;
}

std::array<double, 3> VecteurLune(double jour)
{
    const PositionLune p = SerieLune(jour, false);
    return {p.distanceKm * std::cos(p.latitude) * std::cos(p.longitude),
            p.distanceKm * std::cos(p.latitude) * std::sin(p.longitude), p.distanceKm * std::sin(p.latitude)};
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

// The osculating elements come from the Moon's geocentric position and velocity (the
// velocity by a centred difference of the lunar series over 0.01 day), by the two-body
// relations with the mass of the Earth and the Moon.
ElementsOrbiteLune CalculerElementsOrbiteLune(double jour)
{
    constexpr double h = 0.005;
    const auto r = VecteurLune(jour);
    const auto avant = VecteurLune(jour - h), apres = VecteurLune(jour + h);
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
    const std::array<double, 3> hv{r[1] * v[2] - r[2] * v[1], r[2] * v[0] - r[0] * v[2], r[0] * v[1] - r[1] * v[0]};
    const double hn = std::sqrt(hv[0] * hv[0] + hv[1] * hv[1] + hv[2] * hv[2]);
    el.i = std::acos(std::clamp(hv[2] / hn, -1.0, 1.0));
    return el;
}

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
            noeudVrai = LuneBas::CalculerNoeudVrai(t, noeudMoyen);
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
        osc = CalculerElementsOrbiteLune(t);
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
        for (int i = 0; i < 2; ++i) {
            if (points[i] < 0 || points[i] > 46) continue;
            const double v = (n + i * Vb::Pi) - (a + Vb::Pi);
            const double ea = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(v / 2));
            DistancePoint[s][points[i]] = static_cast<float>(demiAxe * (1 - e * std::cos(ea)) / kUniteAstronomique);
            LatitudePoint[s][points[i]] = 0;
        }
    }
    if (genreApogee != -1 && pointApogee >= 0 && pointApogee <= 46) {
        const bool moyen = genreApogee == 1;
        const double n = moyen ? noeudMoyen : noeudVrai;
        const double a = moyen ? apogeeMoyen : apogeeVrai;
        const ElementsOrbiteLune el = moyen ? ElementsOrbiteLune{kDemiGrandAxeMoyen, kExcentriciteMoyenne, kInclinaisonMoyenne} : osc;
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
            CalculerNoeudsEtApogee(t + 0.25, -1, genreNoeud, -1, -1, -1, -1, n2, a2);
            CalculerNoeudsEtApogee(t - 0.25, -1, genreNoeud, -1, -1, -1, -1, n1, a1);
            VitessePoint[slot][pointNoeud] = static_cast<float>(2 * FC::NormaliserPi(n2 - n1));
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
