#include "techniques/ForcesIndiennes.h"

#include "techniques/Indien.h"
#include "techniques/Significateurs.h"
#include "techniques/TableIndienne.h"

#include <algorithm>
#include <cmath>

namespace HI {

namespace {

double Norm360(double x)
{
    const double r = std::fmod(x, 360.0);
    return r < 0 ? r + 360.0 : r;
}

double Norm180(double x)
{
    const double r = Norm360(x + 180.0) - 180.0;
    return r;
}

// Chart point of each Indian index 0..8 (Rahu and Ketu keep their own index in the tables below).
constexpr int16_t kPointTable[9] = {0, 1, 4, 2, 5, 3, 6, 7, 8};
// Exaltation degrees by chart point 0..8 (Sun 10, Moon 33, Mercury 165, Venus 357, Mars 298,
// Jupiter 95, Saturn 200, Rahu 75, Ketu 255), after Brihat Parashara Hora Shastra; the second
// table (method 8) puts the Sun at 19, Jupiter at 105 and Saturn at 201.
constexpr int16_t kExaltations[9] = {10, 33, 165, 357, 298, 95, 200, 75, 255};
constexpr int16_t kExaltations8[9] = {19, 33, 165, 357, 298, 105, 201, 75, 255};
// Moolatrikona ranges by chart point 0..6.
constexpr int16_t kMoolaDebut6[7] = {120, 34, 166, 180, 0, 240, 300};
constexpr int16_t kMoolaFin6[7] = {140, 60, 170, 190, 18, 253, 320};
constexpr int16_t kMoolaDebut8[7] = {120, 30, 150, 180, 0, 240, 300};
constexpr int16_t kMoolaFin8[7] = {150, 60, 180, 210, 30, 270, 330};
// Chart point to Indian index.
constexpr int16_t kIndienDuPoint[9] = {0, 1, 3, 5, 2, 4, 6, 7, 8};
// The decan of each chart point's sex, and its day (1) or night (0) kind; Mercury is neither.
constexpr int16_t kDecanSexe[7] = {0, 2, 1, 2, 0, 0, 1};
constexpr int16_t kDiurne[7] = {1, 0, -1, 1, 0, 1, 0};
// Natural strength weights by Indian index.
constexpr int16_t kPoidsNaturels[7] = {7, 6, 2, 3, 4, 5, 1};
// Lord of each sixth of the Sun's daily circle (Indian index).
constexpr int16_t kMaitresTiers[6] = {4, 3, 1, 6, 0, 2};
constexpr int16_t kVargas[7] = {1, 2, 3, 7, 9, 12, 30};
// Apparent disc diameters by Indian index (planetary war).
constexpr double kDiametres[7] = {0, 0, 9.4, 6.6, 190.4, 16.6, 158.0};

// The mean phenomena: reference day number + 545, mean anomaly at the reference, mean synodic
// period and its increase of the anomaly, by chart point 2..6 and kind (0, 1), after the
// mean-phenomenon method of J. Meeus, Astronomical Algorithms (2nd ed.), ch. 36.
struct Phenomene {
    double a, m0, b, m1;
};
constexpr Phenomene kPhenomenes[5][2] = {
    {{612.023, 63.5867, 115.8774771, 114.2088742}, {554.084, 6.4822, 115.8774771, 114.2088742}},
    {{996.706, 82.7311, 583.921361, 215.513058}, {704.746, 154.9745, 583.921361, 215.513058}},
    {{1097.382, 181.9573, 779.936104, 48.705244}, {707.414, 157.6047, 779.936104, 48.705244}},
    {{870.628, 318.4681, 398.884046, 33.140229}, {671.186, 121.898, 398.884046, 33.140229}},
    {{870.17, 318.0172, 378.091904, 12.647487}, {681.124, 131.6934, 378.091904, 12.647487}},
};

double Correction(int16_t point, int16_t genre, double m, double a)
{
    const double s1 = std::sin(m), c1 = std::cos(m), s2 = std::sin(2 * m), c2 = std::cos(2 * m);
    const double s3 = std::sin(3 * m), c3 = std::cos(3 * m), s4 = std::sin(4 * m);
    switch (point * 2 + genre) {
    case 4: return -6.2 * s1 - 3.3 * c1 + 0.4 * s2 + 0.8 * c2;
    case 5: return 7.4 * s1 + 3.2 * c1 + 0.8 * s2 + c2 + 0.3 * c3;
    case 6: return 2 * s1 + 0.6 * c1;
    case 7: return 4.2 * s1 - 0.6 * c1 + 0.25 * s2;
    case 8: return -0.3 - 17.7 * s1 + 18.3 * c1 - 4.5 * c2 + 0.9 * s3 + 0.8 * c3 - 0.4 * s4;
    case 9: return 0.3 + 9.7 * s1 - 18.3 * c1 - 1.6 * s2 - 2.6 * c2 - 0.7 * s3;
    case 10: return -0.1 - 2 * s1 + 6.2 * c1 + 0.4 * c2 + 0.9 * s3 + 0.8 * c3 - 0.4 * s4 + 0.36 * std::cos(a);
    case 11: return 0.1 - 2.3 * s1 - 6.2 * c1 + 0.36 * std::cos(a);
    case 12: return 4.6 * s1 + 1.1 * c1 - 0.85 * std::cos(a);
    case 13: return -8.6 * s1 - 1.1 * c1 + 0.3 * s2 - 0.85 * std::cos(a);
    default: return 0;
    }
}

// The sign of a longitude in degrees.
int16_t Signe(double l)
{
    return int16_t(std::floor(Norm360(l) / 30.0));
}

}  // namespace

double TiersAngle(double angle)
{
    return std::fabs(Norm180(angle)) / 3.0;
}

double ValeurAspectIndien(int16_t aspectant, double angle)
{
    const double g = Norm360(angle);
    const int k = int(std::floor(g / 30.0));
    if (k < 1 || k > 9) return 0;
    double v = 0;
    switch (std::min(k, 6)) {
    case 1: v = (g - 30) / 2; break;
    case 2: v = g - 60 + 15; break;
    case 3: v = (120 - g) / 2 + 30; break;
    case 4: v = 150 - g; break;
    case 5: v = (g - 150) * 2; break;
    default: v = (300 - g) / 2; break;
    }
    // The special full aspects: Mars on the 4th and 8th signs, Jupiter on the 5th and 9th, Saturn
    // on the 3rd and 10th.
    if (aspectant == 2 && (k == 3 || k == 7)) v += 15;
    if (aspectant == 4 && (k == 4 || k == 8)) v += 30;
    if (aspectant == 6 && (k == 2 || k == 9)) v += 45;
    return std::min(v, 60.0);
}

double ValeurDigniteVarga(int16_t code)
{
    if (code == 4) return 0;
    if (code >= 0) return (code + 1) * 7.5;
    return (code + 3) * 1.875;
}

double ForceDirectionnelleMaison(int16_t maison, double cuspe)
{
    static constexpr const char* kGenres = "333300113300002203310011";
    const int genre = kGenres[int(std::floor(Norm360(cuspe) / 15.0)) % 24] - '0';
    int e = (genre == 0 || genre == 2) ? 0 : 3;
    if (genre <= 1) e += 6;
    int d = ((maison - e) % 12 + 12) % 12;
    if (d >= 6) d = 12 - d;
    return d * 60.0 / 6.0;
}

double DatePhenomene(double jour, int16_t point, int16_t genre, int16_t pas)
{
    if (point < 2 || point > 6 || genre < 0 || genre > 1) return jour;
    const Phenomene& c = kPhenomenes[point - 2][genre];
    const double j0 = c.a - 545.0;
    // Nearest whole number of periods, a half to the even one.
    const double k = std::nearbyint((jour - j0) / c.b) + pas;
    const double m = (c.m0 + c.m1 * k) * M_PI / 180.0;
    const double a = (82.74 + 40.76 * jour / 36525.0) * M_PI / 180.0;
    return j0 + c.b * k + Correction(point, genre, m, a);
}

double ForceMouvement(const MouvementPhenomenes& m)
{
    const auto norm = [&](double x) {
        if (!m.oppositionAvant) x = -x;
        return x < 0 ? x + 360.0 : x;
    };
    const double d0 = norm(m.opposition - m.station);
    const double d1 = norm(m.conjonction - m.station);
    const double y = m.retrograde ? norm(m.retour - m.station) + norm(m.naissance - m.station)
                                  : norm(m.retour - m.naissance);
    return d0 + d1 > 0 ? 60.0 * y / (d0 + d1) : 0;
}

double ForceMouvementPlanete(int16_t point, double naissance, const LongitudeADate& longitudeA)
{
    constexpr double kEchec = kMouvementInconnu;
    MouvementPhenomenes m;
    std::array<double, 2> choisie{};
    for (int16_t genre = 0; genre <= 1; ++genre) {
        const double d = DatePhenomene(naissance, point, genre, 0);
        const double autre = DatePhenomene(naissance, point, genre, d >= naissance ? -1 : 1);
        const double lo = std::min(d, autre), hi = std::max(d, autre);
        const bool basse = std::fabs(hi - naissance) > std::fabs(lo - naissance);
        choisie[size_t(genre)] = basse ? lo : hi;
        double l = 0, v = 0;
        if (!longitudeA(point, choisie[size_t(genre)], l, v)) return kEchec;
        (genre == 0 ? m.opposition : m.conjonction) = l;
        if (genre == 0) m.oppositionAvant = basse;
        if (!basse) m.retour = l;
    }
    // The station that ends the retrograde motion around the opposition (or inferior conjunction):
    // the first day after it on which the motion is direct again, refined by halving.
    double t0 = choisie[0], l = 0, v = 0;
    if (!longitudeA(point, t0, l, v)) return kEchec;
    double t1 = t0;
    for (int n = 0; n < 200 && v < 0; ++n) {
        t0 = t1;
        t1 += 1.0;
        if (!longitudeA(point, t1, l, v)) return kEchec;
    }
    if (v < 0) return kEchec;
    for (int n = 0; n < 30 && t1 - t0 > 1e-4; ++n) {
        const double t = (t0 + t1) / 2;
        if (!longitudeA(point, t, l, v)) return kEchec;
        (v < 0 ? t0 : t1) = t;
    }
    if (!longitudeA(point, t1, l, v)) return kEchec;
    m.station = l;
    if (!longitudeA(point, naissance, l, v)) return kEchec;
    m.naissance = l;
    m.retrograde = v < 0;
    return ForceMouvement(m);
}

ResultatForces CalculerForcesIndiennes(const DonneesForces& d)
{
    ResultatForces r;
    const bool m6 = d.methode == 6, m8 = d.methode == 8;
    const auto& L = d.longitude;
    auto ajouter = [&](int16_t i, ComposanteForce c, double v) {
        r.composantes[size_t(i)][size_t(c)] += v;
        r.total[size_t(i)] += v;
    };
    std::array<int16_t, 9> signes{};
    for (size_t i = 0; i < 9; ++i) signes[i] = d.connue[i] ? Signe(L[i]) : int16_t(0);

    // Qualities: the benefic marks and the lunar phase p.
    const double e = Norm360(L[1] - L[0]);
    const double p = TiersAngle(e <= 180 ? e : e - 180);
    r.phase = p;
    r.marques = QString(7, u'.');
    for (int16_t i = 0; i <= 6; ++i) r.marques[i] = MarqueBienfaisant(i, e);
    if (m8) {
        // Mercury takes the nature of the planets in its sign, or else of those aspecting it.
        bool plus = false, moins = false;
        for (int16_t i = 0; i <= 6; ++i)
            if (i != 3 && d.connue[size_t(i)] && signes[size_t(i)] == signes[3])
                (r.marques[i] == u'+' ? plus : moins) = true;
        if (!plus && !moins)
            for (int16_t i = 0; i <= 6; ++i) {
                if (i == 3 || !d.connue[size_t(i)]) continue;
                const int q = ((signes[size_t(i)] - signes[3]) % 12 + 12) % 12;
                const bool aspecte = q == 6 || (i == 6 && (q == 2 || q == 9)) || (i == 4 && (q == 4 || q == 8)) ||
                                     (i == 2 && (q == 3 || q == 7));
                if (aspecte) (r.marques[i] == u'+' ? plus : moins) = true;
            }
        r.marques[3] = moins && !plus ? u'-' : u'+';
    }
    r.marquesQualites = r.marques;
    for (int16_t i = 0; i <= 6; ++i) ajouter(i, kNaturelle, kPoidsNaturels[i] * 60.0 / 7.0);

    // Friendship and divisional dignity.
    const int16_t examines = m6 ? 8 : 6;
    for (int16_t i = 0; i <= examines; ++i) {
        if (!d.connue[size_t(i)]) continue;
        std::array<int16_t, 9> relations{};
        for (int16_t j = 0; j <= examines; ++j)
            relations[size_t(j)] =
                j == i ? int16_t(4)
                       : int16_t(RelationNaturelle(i, j) + RelationTemporaire(signes[size_t(i)], signes[size_t(j)]));
        const int16_t t = kPointTable[i];
        bool moola = false;
        if (t <= 6 && (m6 || m8)) {
            const double debut = m6 ? kMoolaDebut6[t] : kMoolaDebut8[t], fin = m6 ? kMoolaFin6[t] : kMoolaFin8[t];
            moola = debut <= L[size_t(i)] && L[size_t(i)] < fin;
        }
        for (size_t v = 0; v < 7; ++v) {
            const int16_t b = kVargas[v];
            int16_t hora = -1;
            const int16_t s = SigneVargaPlanete(b, L[size_t(i)], hora);
            const int16_t maitre = b == 2 ? hora : MaitreSigneIndien(s);
            int16_t code = maitre >= 0 && maitre <= 8 ? relations[size_t(kIndienDuPoint[maitre])] : int16_t(0);
            if (maitre == t) code = 3;
            if (b == 1 && moola) code = 5;
            r.vargas[size_t(i)][v] = ValeurDigniteVarga(code);
            ajouter(i, kDignite, r.vargas[size_t(i)][v]);
        }
        // Exaltation: a third of the distance from the debilitation point.
        const int16_t x = (m8 ? kExaltations8 : kExaltations)[t];
        ajouter(i, kExaltation, TiersAngle(L[size_t(i)] - std::nearbyint(Norm360(x + 180.0))));
    }

    for (int16_t i = 0; i <= 6; ++i) {
        if (!d.connue[size_t(i)]) continue;
        const int16_t t = kPointTable[i];
        const double l = L[size_t(i)];
        // Odd and even signs, in the chart and in the navamsa.
        const bool feminin = t == 1 || t == 3;
        const bool impair = signes[size_t(i)] % 2 == 0;
        const int navamsa = (int(std::floor(l / 30.0 * 9)) % 9) + 9 * signes[size_t(i)];
        ajouter(i, kSexe, (impair != feminin ? 15 : 0) + ((navamsa % 2 == 0) != feminin ? 15 : 0));
        ajouter(i, kDecan, int(std::floor(l / 10.0)) % 3 == kDecanSexe[t] ? 15 : 0);
        const int h = m6 ? signes[size_t(i)] : d.maison[size_t(i)];
        ajouter(i, kAngularite, h % 3 == 0 ? 60 : h % 3 == 1 ? 30 : 15);
        // Direction: away from the point where the planet is powerless.
        double faible = d.ascendant;
        switch (t) {
        case 0: case 4: faible = d.fondCiel; break;
        case 1: case 3: faible = d.mc; break;
        case 2: case 5: faible = d.descendant; break;
        default: break;
        }
        ajouter(i, kDirection, TiersAngle(l - faible));
        double delta = std::clamp(d.declinaison[size_t(i)], -24.0, 24.0);
        if (t == 2) delta = std::fabs(delta);
        if (t == 1 || t == 6) delta = -delta;
        ajouter(i, kDeclinaison, (delta + 24) / 24 * 30 * (m6 && t == 0 ? 2 : 1));
        const double X = t == 2 ? 180.0 : d.heureSolaire * 15 - kDiurne[t] * 180.0;
        ajouter(i, kJourNuit, TiersAngle(X));
        const QChar marque = r.marques[i];
        const double phase = marque == u'+' ? p : marque == u'-' ? 60 - p : 0;
        ajouter(i, kLunaison, phase * (m6 && t == 1 ? 2 : 1));
        // A motion that could not be dated is shown unknown and adds nothing.
        if (std::isnan(d.mouvement[size_t(i)])) r.mouvementInconnu[size_t(i)] = true;
        else ajouter(i, kMouvement, d.mouvement[size_t(i)]);
    }

    // The third of the day (Jupiter always has it) and the lords of time.
    ajouter(4, kTiersJour, 60);
    r.maitreTiers = kMaitresTiers[std::clamp(int(std::floor(d.positionSoleil / 60.0)), 0, 5)];
    ajouter(r.maitreTiers, kTiersJour, 60);
    const double kLords[4] = {15, 30, 45, 60};
    for (size_t k = 0; k < 4; ++k)
        if (d.seigneurs[k] >= 0 && d.seigneurs[k] <= 6) ajouter(d.seigneurs[k], kSeigneursTemps, kLords[k]);

    // Planetary war among Mars, Mercury, Jupiter, Venus and Saturn closer than one degree: the one
    // with the smaller longitude wins the difference of the totals over that of the discs.
    for (int16_t n = 2; n <= 5; ++n)
        for (int16_t o = int16_t(n + 1); o <= 6; ++o) {
            if (!d.connue[size_t(n)] || !d.connue[size_t(o)]) continue;
            if (std::fabs(Norm180(L[size_t(o)] - L[size_t(n)])) >= 1) continue;
            const double v =
                std::fabs(r.total[size_t(n)] - r.total[size_t(o)]) / std::fabs(kDiametres[n] - kDiametres[o]);
            const int16_t gagnant = L[size_t(n)] > L[size_t(o)] ? o : n;
            const int16_t perdant = gagnant == n ? o : n;
            ajouter(gagnant, kGuerre, v);
            ajouter(perdant, kGuerre, -v);
            if (r.nombreGuerres < int16_t(r.guerres.size()))
                r.guerres[size_t(r.nombreGuerres++)] = {gagnant, perdant, v};
        }

    // Aspects between the seven planets, in two columns.
    auto& recus = r.aspectsRecus;
    double& recuMercure = r.recuMercure;
    for (int16_t i = 0; i <= 6; ++i) {
        if (!d.connue[size_t(i)]) continue;
        const double s = r.marques[i] == u'-' ? -1 : 1;
        for (int16_t a = 0; a <= 6; ++a) {
            if (a == i || !d.connue[size_t(a)]) continue;
            r.anglesAspects[size_t(i)][size_t(a)] = Norm360(L[size_t(a)] - L[size_t(i)]);
            const double v = ValeurAspectIndien(i, L[size_t(a)] - L[size_t(i)]) * s;
            r.aspects[size_t(i)][size_t(a)] = v;
            const int colonne = m6 ? (i == 3 || a == 3 ? 1 : 0) : (v >= 0 ? 1 : 0);
            recus[size_t(a)][size_t(colonne)] += v;
            if (a == 3) recuMercure += v;
        }
    }
    double signeMercure = 1;
    if (m6 && d.connue[3]) {
        // Mercury is benefic when the aspects it receives add up to no loss.
        const bool benefique = recuMercure >= 0;
        signeMercure = benefique ? 1 : -1;
        r.marques[3] = benefique ? u'+' : u'-';
        r.lunaisonMercure = benefique ? p : 60 - p;
        ajouter(3, kLunaison, r.lunaisonMercure);
    }
    for (int16_t i = 0; i <= 6; ++i)
        if (d.connue[size_t(i)]) ajouter(i, kAspects, (signeMercure * recus[size_t(i)][1] + recus[size_t(i)][0]) / 4);

    // The house strengths of method 6: the lord's total, the direction of the cusp's sign and the
    // aspects that the seven planets cast on the cusp.
    if (m6)
        for (int16_t h = 0; h < 12; ++h) {
            const double x = d.cuspes[size_t(h)];
            const int16_t maitre = MaitreSigneIndien(Signe(x));
            r.maitresMaisons[size_t(h)] = maitre;
            auto& m = r.maisons[size_t(h)];
            m[0] = maitre >= 0 && maitre <= 6 ? r.total[size_t(kIndienDuPoint[maitre])] : 0;
            m[1] = ForceDirectionnelleMaison(h, x);
            for (int16_t a = 0; a <= 6; ++a) {
                if (!d.connue[size_t(a)]) continue;
                r.anglesCuspes[size_t(h)][size_t(a)] = Norm360(x - L[size_t(a)]);
                double v = ValeurAspectIndien(a, x - L[size_t(a)]) * (r.marques[a] == u'-' ? -1 : 1);
                if (a != 3 && a != 4) v /= 4;
                r.aspectsCuspes[size_t(h)][size_t(a)] = v;
                m[2] += v;
            }
            m[3] = m[0] + m[1] + m[2];
        }
    return r;
}

}  // namespace HI

// ---- The chart's data and the table ------------------------------------------------------------

#include "astro/Analytique.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/Lune.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Forces.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/ReglesTraditionnelles.h"

namespace HI {

namespace {

// The strength of a planet's motion under method 6, from its synodic angle (the heliocentric
// longitudes of the analytic series, the Earth's under point 0) and its mean daily motion.
double MouvementSynodique(int16_t indien, double jour)
{
    static constexpr double kMoyens[7] = {0, 0, 0.524, 4.094, 0.083, 1.602, 0.034};
    int16_t code = 0;
    double omega = 0;
    bool disponible = true;
    CANEW::CalculerPlaneteAnalytique(jour, 0, 0, code, omega, disponible);
    const double terre = LongitudeHeliocentriquePoint[0] / FC::Degre;
    const int16_t p = OrdrePlanetesIndiennes(indien);
    CANEW::CalculerPlaneteAnalytique(jour, 0, p, code, omega, disponible);
    double a = Norm180(LongitudeHeliocentriquePoint[size_t(p)] / FC::Degre - terre);
    if (indien == 3 || indien == 5) a = -a;
    const double k = kMoyens[indien];
    return TiersAngle((a + 180) * k / std::fabs(0.985 - k));
}

}  // namespace

DonneesForces DonneesDuSlot(int16_t slot, int16_t methode)
{
    const GardeSlotCourant garde(slot);
    const size_t s = size_t(slot);
    DonneesForces d;
    d.methode = methode;
    for (int16_t i = 0; i <= 8; ++i) {
        const int16_t p = OrdrePlanetesIndiennes(i);
        d.connue[size_t(i)] = LongitudeTropicalePoint[s][size_t(p)] < kSansValeur;
        if (!d.connue[size_t(i)]) continue;
        d.longitude[size_t(i)] = FC::Normaliser360(LongitudePoint[s][size_t(p)] / FC::Degre);
        if (i > 6) continue;
        double declinaison = 0, ascension = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(
            -1, LatitudePoint[s][size_t(p)], LongitudeTropicalePoint[s][size_t(p)], declinaison, ascension);
        d.declinaison[size_t(i)] = declinaison / FC::Degre;
        const int16_t m = I8::MaisonDeLongitude(slot, false, 0, LongitudePoint[s][size_t(p)]);
        d.maison[size_t(i)] = int16_t(((m - 1) % 12 + 12) % 12);
    }
    for (int16_t h = 0; h < 12; ++h)
        d.cuspes[size_t(h)] = FC::Normaliser360(SphereLocale::GetCuspe(false, h, slot) / FC::Degre);
    const auto angle = [&](int16_t p, double defaut) {
        return LongitudeTropicalePoint[s][size_t(p)] < kSansValeur
                   ? FC::Normaliser360(LongitudePoint[s][size_t(p)] / FC::Degre)
                   : defaut;
    };
    d.ascendant = angle(20, d.cuspes[0]);
    d.mc = angle(19, d.cuspes[9]);
    d.descendant = FC::Normaliser360(d.ascendant + 180);
    d.fondCiel = FC::Normaliser360(d.mc + 180);

    // The hours from local noon, the Sun's mundane position and the lords of time.
    double position = 0;
    d.heureSolaire = SphereLocale::CalculerHeureLocaleSoleil(position);
    d.positionSoleil = FC::Normaliser360(position);
    double h = 24.0 - position / 15.0;
    if (h >= 24.0) h = 0;
    GestionDate::GetDat0(0, CalendrierSlot[s], JourJulienSlot[s] + LongitudeLieuSlot[s] / 360.0);
    d.seigneurs =
        SeigneursDuTemps(CalendrierSlot[s], int(AnneeDat), int(MoisDat), int(std::floor(JourDat)), h, methode == 6);

    // Motion: the Sun against its analytic longitude, the Moon against its mean perigee, the
    // others by their synodic cycle (method 6) or their phenomena and station (method 8).
    const double jour = JourJulienSlot[s];
    {
        int16_t code = 0;
        double omega = 0;
        bool disponible = true;
        CANEW::PreparerDateTheme(jour);
        CANEW::CalculerPlaneteAnalytique(jour, 0, 0, code, omega, disponible);
        const double soleil = FC::Normaliser360(LongitudeHeliocentriquePoint[0] / FC::Degre + 180.0);
        if (d.connue[0]) d.mouvement[0] = TiersAngle(LongitudeTropicalePoint[s][0] / FC::Degre - soleil);
        double noeud = 0, apogee = 0;
        CANEW::CalculerNoeudsEtApogee(jour, 1, 1, -1, -1, 1, -1, noeud, apogee);
        if (d.connue[1])
            d.mouvement[1] = TiersAngle(LongitudeTropicalePoint[s][1] / FC::Degre - (apogee / FC::Degre + 180.0));
    }
    for (int16_t i = 2; i <= 6; ++i) {
        if (!d.connue[size_t(i)]) continue;
        if (methode == 6) {
            d.mouvement[size_t(i)] = MouvementSynodique(i, jour);
        } else if (methode == 8) {
            d.mouvement[size_t(i)] = ForceMouvementPlanete(OrdrePlanetesIndiennes(i), jour,
                                                           [](int16_t point, double t, double& l, double& v) {
                                                               const GardeSlotCourant travail(2);
                                                               AutresCalAstronomie::CalculerPointDirige(point, t, l, v);
                                                               return std::isfinite(l) && l < kSansValeur;
                                                           });
        }
    }
    return d;
}

}  // namespace HI

namespace HI {

QString FormatForce(double valeur)
{
    const double a = std::round(std::fabs(valeur) * 10) / 10;
    QString t = QString::number(a, 'f', 1);
    if (a < 10) t.prepend(u'0');
    return valeur < 0 && a > 0 ? u'-' + t : t;
}

namespace {

TypCelluleTableau Texte(const QString& texte)
{
    return GestionGrille::FaireCellule(texte);
}

TypCelluleTableau Nom(int16_t point)
{
    return CelluleNomPoint(point);
}

void Placer(int16_t ligne, int16_t colonne)
{
    PlacerCurseur(ligne, colonne);
}

}  // namespace

void EcrireTableauForcesIndiennes(int16_t methode, const DonneesForces& d, const ResultatForces& r);

int16_t ZodiaqueMethodeIndienne(int16_t methode)
{
    switch (methode) {
    case 6: case 10: return 10;
    case 7: return 4;
    case 8: return 3;
    default: return 0;
    }
}

namespace {

// The set-up of the Indian strengths: the whole chart state is kept and given back; while it lives
// the chart is computed without any divisional or harmonic factor and in the method's zodiac.
class ReglageForcesIndiennes {
public:
    ReglageForcesIndiennes(int16_t slot, int16_t methode)
        : m_etat(Ancien::InstantaneTheme::Prendre()), m_facteur(FacteurDivisionnel)
    {
        FacteurDivisionnel = 0;
        // The Indian choice of points on the second level, houses counted in the zodiac's direction.
        GestionOptions::EffacerChainePoints(11);
        PresetIndien(11);
        OptInt[71] = 1;
        if (!GestionOptions::ZodiaqueSideralActif(slot)) OptInt[6] = ZodiaqueMethodeIndienne(methode);
    }
    ~ReglageForcesIndiennes() { m_etat.Remettre(); }
    ReglageForcesIndiennes(const ReglageForcesIndiennes&) = delete;
    ReglageForcesIndiennes& operator=(const ReglageForcesIndiennes&) = delete;

private:
    Ancien::InstantaneTheme m_etat;
    Restaurer<float> m_facteur;
    SansFacteurDivision m_sansFacteur;
};

void EcrireTotaux(int16_t slot, const DonneesForces& d, const ResultatForces& r)
{
    if (slot < 0 || slot >= int16_t(ForcesPlanetes.size())) return;
    for (int16_t i = 0; i <= 6; ++i)
        if (d.connue[size_t(i)])
            ForcesPlanetes[size_t(slot)][size_t(OrdrePlanetesIndiennes(i))] = float(r.total[size_t(i)]);
}

}  // namespace

ResultatForces ForcesIndiennesDuTheme(int16_t slot, int16_t methode, DonneesForces* donnees)
{
    DonneesForces d;
    {
        const ReglageForcesIndiennes reglage(slot, methode);
        const Restaurer<int16_t> courant(SlotCourant);
        SlotCourant = slot;
        if (JourJulienSlot[size_t(slot)] != kSansDate) ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
        SlotCourant = slot;
        d = DonneesDuSlot(slot, methode);
    }
    if (donnees) *donnees = d;
    return CalculerForcesIndiennes(d);
}

void TableauForcesIndiennes()
{
    const int16_t methode = OptInt[38];
    if (methode != 6 && methode != 8) return;
    DonneesForces d;
    ResultatForces r;
    int16_t slot = 0;
    {
        const ReglageForcesIndiennes reglage(0, methode);
        Ancien::CadreRapport cadre(true, 20, false, true);
        if (!cadre.Ecrit()) return;
        slot = cadre.Slot();
        d = DonneesDuSlot(slot, methode);
        r = CalculerForcesIndiennes(d);
        EcrireTableauForcesIndiennes(methode, d, r);
    }
    // The totals where the strengths are ranked and read, once the chart is given back.
    for (int16_t p = 0; p <= 46; ++p) ForcesPlanetes[size_t(slot)][size_t(p)] = kSansForce;
    EcrireTotaux(slot, d, r);
}

void EcrireTableauForcesIndiennes(int16_t methode, const DonneesForces& d, const ResultatForces& r)
{
    const bool m6 = methode == 6;
    const auto T = [](int32_t n) { return Ressources::Texte(n); };
    const auto cellule = [](const QString& t, bool fin = false) { Ancien::AjouterCellule(Texte(t), fin); };
    const auto force = [&](double v, bool fin = false) { cellule(FormatForce(v), fin); };
    const auto nom = [](int16_t indien, bool fin = false) {
        Ancien::AjouterCellule(Nom(OrdrePlanetesIndiennes(indien)), fin);
    };
    const auto nomTexte = [](int16_t indien) { return GestionOptions::NomPoint(OrdrePlanetesIndiennes(indien)); };
    // An aspect's cell: its angle on three digits, "=", its value on two at least.
    const auto aspect = [](double angle, double valeur, bool fin) {
        const long v = std::lround(valeur);
        Ancien::AjouterCellule(Texte(QStringLiteral("%1=%2%3")
                                         .arg(std::lround(angle), 3, 10, QChar(u'0'))
                                         .arg(v < 0 ? QStringLiteral("-") : QString())
                                         .arg(std::labs(v), 2, 10, QChar(u'0'))),
                               fin);
    };
    const auto connue = [&](int16_t i) { return d.connue[size_t(i)]; };
    const auto composante = [&](int16_t i, ComposanteForce c) { return r.composantes[size_t(i)][size_t(c)]; };
    const int16_t derniere = m6 ? 8 : 6;
    Placer(0, 0);

    // The qualities: each planet's benefic mark and its natural strength.
    cellule(MiseEnForme::TitreColonnePlanetes(false));
    cellule(T(1762));
    cellule(T(1763), true);
    for (int16_t i = 0; i <= 6; ++i) {
        if (!connue(i)) continue;
        nom(i);
        cellule(QString(r.marquesQualites[i]));
        force(composante(i, kNaturelle), true);
    }

    // The dignities in the seven divisional charts, after the mark and the name.
    cellule(QString());
    cellule(QString());
    for (const int16_t b : kVargas) cellule(u'/' + QString::number(b));
    cellule(T(1737), true);
    for (int16_t i = 0; i <= derniere; ++i) {
        if (!connue(i)) continue;
        cellule(i <= 6 ? QString(r.marquesQualites[i]) : QString());
        nom(i);
        for (const double v : r.vargas[size_t(i)]) force(v);
        force(composante(i, kDignite), true);
    }

    // Exaltation, sex, decans, angularity, direction, declination, day and night, lunar phase and
    // motion; Rahu and Ketu have their exaltation only.
    cellule(QString());
    for (const int32_t t : {1739, 1740, -1, 1741, 1742, 1743, 1744, 1745})
        cellule(t < 0 ? T(1740) + QStringLiteral("10") : T(t));
    cellule(T(1746), true);
    for (int16_t i = 0; i <= derniere; ++i) {
        if (!connue(i)) continue;
        nom(i);
        force(composante(i, kExaltation), i > 6);
        if (i > 6) continue;
        for (const ComposanteForce c : {kSexe, kDecan, kAngularite, kDirection, kDeclinaison, kJourNuit})
            force(composante(i, c));
        // Mercury's phase under method 6 comes with the aspects it receives (below).
        force(composante(i, kLunaison) - (i == 3 ? r.lunaisonMercure : 0));
        if (r.mouvementInconnu[size_t(i)]) cellule(QStringLiteral("?"), true);
        else force(composante(i, kMouvement), true);
    }

    // The third of the day: Jupiter's, then its lord's.
    cellule(T(1747) + QStringLiteral(" ="));
    cellule(QStringLiteral(" 60.00"), true);
    cellule(T(1748) + QStringLiteral(" (") + nomTexte(r.maitreTiers) + QStringLiteral(") = "));
    force(60, true);

    // The lords of the year, month, day and hour.
    const int32_t kPeriodes[4] = {2202, 1820, 2199, 1897};
    const double kLords[4] = {15, 30, 45, 60};
    for (size_t k = 0; k < 4; ++k) {
        const int16_t s = d.seigneurs[k];
        if (s < 0 || s > 6) continue;
        cellule(T(1714) + u' ' + T(kPeriodes[k]) + QStringLiteral(" (") + nomTexte(s) + QStringLiteral(") = "));
        force(kLords[k], true);
    }

    // The planetary wars: the gain, the winner, the loss, the loser.
    for (int16_t g = 0; g < r.nombreGuerres; ++g) {
        const GuerrePlanetes& w = r.guerres[size_t(g)];
        force(w.valeur);
        if (g == 0) cellule(T(1749));
        nom(w.gagnant);
        force(-w.valeur);
        nom(w.perdant, true);
    }

    // The aspects each planet casts on the others, a row a planet.
    cellule(QString());
    for (int16_t a = 0; a <= 6; ++a) nom(a, a == 6);
    for (int16_t i = 0; i <= 6; ++i) {
        if (!connue(i)) continue;
        nom(i);
        for (int16_t a = 0; a <= 6; ++a) {
            if (a == i || !connue(a)) cellule(QString(), a == 6);
            else aspect(r.anglesAspects[size_t(i)][size_t(a)], r.aspects[size_t(i)][size_t(a)], a == 6);
        }
    }
    if (m6 && connue(3)) {
        cellule(T(1750) + u' ' + FormatForce(r.recuMercure), true);
        cellule(T(1751) + QStringLiteral(" : "));
        force(r.lunaisonMercure, true);
    }
    // The two columns of the aspects received, over 4, then what they add.
    for (size_t colonne = 0; colonne < 2; ++colonne) {
        QString titre = m6 ? T(colonne == 0 ? 1737 : 1752) : T(colonne == 0 ? 1753 : 3074);
        titre += QStringLiteral(" / 4");
        if (m6 && colonne == 1) titre += MiseEnForme::EntreParentheses(QString(r.marques[3]));
        cellule(titre);
        for (int16_t i = 0; i <= 6; ++i)
            cellule(connue(i) ? FormatForce(r.aspectsRecus[size_t(i)][colonne] / 4) : QString(), i == 6);
    }
    cellule(T(1754));
    for (int16_t i = 0; i <= 6; ++i) {
        if (connue(i)) force(composante(i, kAspects), i == 6);
        else cellule(QString(), i == 6);
    }

    // The totals in virupas, then in rupas with the marks.
    Ancien::FinLigne();
    cellule(T(1755));
    for (int16_t i = 0; i <= 6; ++i) cellule(connue(i) ? FormatForce(r.total[size_t(i)]) : QString(), i == 6);
    cellule(T(1728) + QStringLiteral(" / 60"));
    for (int16_t i = 0; i <= 6; ++i)
        cellule(connue(i) ? FormatForce(r.total[size_t(i)] / 60) + QString(r.marques[i]) + u' ' : QString(), i == 6);

    // The house strengths of method 6: the lord's strength, the direction of the cusp's sign, the
    // aspects on the cusp; then a house a row with its total, its cusp and its lord.
    if (!m6) return;
    Ancien::FinLigne();
    cellule(T(1722));
    cellule(T(1714));
    cellule(T(1723));
    for (int16_t a = 0; a <= 6; ++a) cellule(GestionOptions::AbreviationPoint(OrdrePlanetesIndiennes(a)), a == 6);
    const auto nombre = [](double v) { return QString::number(float(v), 'g', 7); };
    const auto nomMaison = [](int16_t h) {
        bool replier = false;
        int16_t maison = int16_t(h + 1), flags = 0;
        return GestionOptions::NomMaison(replier, maison, flags).Texte;
    };
    for (int16_t h = 0; h < 12; ++h) {
        const auto& m = r.maisons[size_t(h)];
        cellule(nomMaison(h));
        cellule(nombre(m[0]));
        cellule(nombre(m[1]));
        for (int16_t a = 0; a <= 6; ++a) {
            if (!connue(a)) cellule(QString(), a == 6);
            else aspect(r.anglesCuspes[size_t(h)][size_t(a)], r.aspectsCuspes[size_t(h)][size_t(a)], a == 6);
        }
    }
    cellule(MiseEnForme::TitreColonnePlanetes(true));
    cellule(T(1681));
    cellule(T(1733));
    cellule(T(1714), true);
    for (int16_t h = 0; h < 12; ++h) {
        cellule(nomMaison(h));
        cellule(QString::number(r.maisons[size_t(h)][3], 'f', 1).rightJustified(5, u'0'));
        cellule(QStringLiteral("%1").arg(int(std::floor(d.cuspes[size_t(h)])), 3, 10, QChar(u'0')));
        Ancien::AjouterCellule(Nom(r.maitresMaisons[size_t(h)]), true);
    }
}

}  // namespace HI
