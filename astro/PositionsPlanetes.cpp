#include "astro/PositionsPlanetes.h"

#include "astro/Analytique.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/DeltaT.h"
#include "astro/Lune.h"
#include "astro/MomentTheme.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>

namespace CANEW {
namespace {

constexpr double kDeuxPi = 6.28318530717959;
constexpr double kAnneeTropique = 365.24219647;

ServicesPositions g_services;

double Reduire(double a) { return Vb::ModuloPositif(a, kDeuxPi); }

bool EstLuneNoire(int p) { return p == 14 || p == 15 || p == 18; }

bool EstAsteroideCode(int c) { return (c >= 132 && c <= 154) || (c >= 220 && c <= 900); }

bool Affiche(int16_t slot, int16_t p) { return FC::PointSelectionne(false, slot, p, 1); }

bool EstSecondaire(int16_t p)
{
    if (p == 10 || p == 11) return true;
    return p >= 24 && p <= 46 && FC::services.EstPointSecondaire && FC::services.EstPointSecondaire(p);
}

bool EstHypothetique(int16_t p)
{
    return p >= 39 && p <= 46 && g_services.EstPlaneteHypothetique && g_services.EstPlaneteHypothetique(p);
}

// The Black Sun of the classic asteroid set (point 29 of type -12 under start code 354).
bool EstSoleilNoirClassique(int16_t p)
{
    return p == 29 && CodeDemarrage == 354 && FC::services.TypePointSupplementaire
        && FC::services.TypePointSupplementaire(29) == -12;
}

// A point without a position at the date: longitudes, latitude, distance and mundane
// position 0, no speed, state 2.
void EffacerPoint(int s, int p)
{
    LongitudePoint[s][p] = 0;
    LongitudeTropicalePoint[s][p] = 0;
    LatitudePoint[s][p] = 0;
    DistancePoint[s][p] = 0;
    PositionMondainePoint[s][p] = 0;
    VitessePoint[s][p] = static_cast<float>(kSansValeur);
    EtatPointSlot[s][p] = kEtatEfface;
}

// Stores a rectangular geocentric (or heliocentric) position as longitude, latitude, distance.
void StockerVecteur(int s, int p, double x, double y, double z)
{
    const double rxy2 = x * x + y * y;
    LongitudePoint[s][p] = Reduire(std::atan2(y, x));
    LatitudePoint[s][p] = rxy2 > 0 ? std::atan(z / std::sqrt(rxy2)) : 0;
    DistancePoint[s][p] = static_cast<float>(std::sqrt(rxy2 + z * z));
}

// One call's working state.
struct Calcul {
    int16_t s = 0;
    double jour = 0;       // UT day number
    double t = 0;          // working date
    bool helio = false;
    bool noeudsFaits = false;
    bool soleilEvalue = false;
};

void EvaluerSoleil(Calcul& c)
{
    int16_t code = -2;
    double omega = 0;
    bool disponible = true;
    CalculerPlaneteAnalytique(c.t, 0, 0, code, omega, disponible);
    JourCalculSoleil = c.t;
    c.soleilEvalue = true;
    // The Black Sun: opposite the perihelion of the Sun's apparent orbit.
    if (EstSoleilNoirClassique(29) && !((CommandeCarte == 69 || CommandeCarte == 33) && c.s != 0)) {
        LongitudePoint[c.s][29] = Reduire(Vb::Pi + omega);
        VitessePoint[c.s][29] = 1e-6f;
        LatitudePoint[c.s][29] = 0;
        DistancePoint[c.s][29] = 0;
        EtatPointSlot[c.s][29] = kEtatCalcule;
        AppliquerNutationEtAyanamsa(29);
    }
}

// The nodes and the Black Moons, once per call.
void CalculerNoeudsEtLunesNoires(Calcul& c, int16_t demande)
{
    if (c.noeudsFaits) return;
    c.noeudsFaits = true;
    const int s = c.s;
    const bool tous = demande == -1;
    const bool noeuds = tous ? (Affiche(s, 12) || Affiche(s, 13) || CommandeCarte == 335) : (demande == 12 || demande == 13);
    auto luneNoire = [&](int p) { return tous ? Affiche(s, static_cast<int16_t>(p)) : demande == p; };
    double n = 0, a = 0;
    const int16_t genreNoeud = OptInt[54] == 1 ? 1 : 0;
    if (noeuds || luneNoire(14)) {
        CalculerNoeudsEtApogee(c.t, 0, noeuds ? genreNoeud : -1, noeuds ? 12 : -1, noeuds ? 13 : -1,
                               luneNoire(14) ? 0 : -1, luneNoire(14) ? 14 : -1, n, a);
        if (noeuds) {
            LongitudePoint[s][12] = Reduire(n);
            LongitudePoint[s][13] = Reduire(n + Vb::Pi);
        }
        if (luneNoire(14)) LongitudePoint[s][14] = Reduire(a);
        CalculerVitessesNoeuds(c.t, static_cast<int16_t>(s), noeuds ? genreNoeud : -1, noeuds ? 12 : -1,
                               luneNoire(14) ? 0 : -1, luneNoire(14) ? 14 : -1);
        if (noeuds) VitessePoint[s][13] = VitessePoint[s][12];
    }
    if (luneNoire(15)) {
        CalculerNoeudsEtApogee(c.t, 0, -1, -1, -1, 1, 15, n, a);
        LongitudePoint[s][15] = Reduire(a);
        CalculerVitessesNoeuds(c.t, static_cast<int16_t>(s), -1, -1, 1, 15);
    }
    if (luneNoire(18)) {
        const int16_t genre = OptInt[55] == 3 ? 3 : 2;
        CalculerNoeudsEtApogee(c.t, 0, -1, -1, -1, genre, 18, n, a);
        LongitudePoint[s][18] = Reduire(a);
        CalculerVitessesNoeuds(c.t, static_cast<int16_t>(s), -1, -1, genre, 18);
    }
    for (int p : {12, 13, 14, 15, 18}) {
        const bool fait = p <= 13 ? noeuds : luneNoire(p);
        if (!fait) continue;
        EtatPointSlot[s][p] = kEtatCalcule;
        AppliquerNutationEtAyanamsa(static_cast<int16_t>(p));
    }
}

// A body from the series (Sun, planets, Chiron, Ceres, user point, hypothetical planets).
// Returns false when the body is unavailable (to be cleared).
bool CalculerCorps(Calcul& c, int16_t p)
{
    const int s = c.s;
    if (c.t != JourCalculSoleil || !c.soleilEvalue || p == 0 || p == 23 || p == 29 || (p >= 39 && p <= 46))
        EvaluerSoleil(c);
    if (p == 0) {
        // The Sun's vectors are the negated Earth's.
        const double x = -PositionTerre[0], y = -PositionTerre[1], z = -PositionTerre[2];
        const double vx = -VitesseTerre[0], vy = -VitesseTerre[1];
        if (c.helio) {
            StockerVecteur(s, 0, -x, -y, -z);
        } else {
            StockerVecteur(s, 0, x, y, z);
        }
        VitessePoint[s][0] = static_cast<float>((x * vy - y * vx) / (x * x + y * y));
        return true;
    }
    if (p == 29) return true;
    int16_t code = -2;
    double omega = 0;
    bool disponible = true;
    CalculerPlaneteAnalytique(c.t, 0, p, code, omega, disponible);
    if (!disponible) return false;
    if (code < 0) return true;   // no elements, or a mean-longitude point stored already
    const double x = PositionCorps[0], y = PositionCorps[1], z = PositionCorps[2];
    const double vx = VitesseCorps[0], vy = VitesseCorps[1];
    StockerVecteur(s, p, x, y, z);
    VitessePoint[s][p] = static_cast<float>((x * vy - y * vx) / (x * x + y * y));
    if (c.helio) {
        const double xh = x + PositionTerre[0], yh = y + PositionTerre[1], zh = z + PositionTerre[2];
        const double den = xh * xh + yh * yh;
        VitessePoint[s][p] = den > 1e-7
            ? static_cast<float>(((vy + VitesseTerre[1]) * xh - (vx + VitesseTerre[0]) * yh) / den)
            : static_cast<float>(kSansValeur);
        if (DistancePoint[s][p] != 0) StockerVecteur(s, p, xh, yh, zh);
    }
    return true;
}

void CorrigerParallaxeLune(Calcul& c)
{
    const int s = c.s;
    LongitudeLuneGeocentriqueSlot[s] = LongitudePoint[s][1];
    const bool parallaxe = GestionOptions::ParallaxeActive();
    ParallaxeSlot[s] = parallaxe ? -1 : 0;
    if (!parallaxe) return;
    AutresCalAstronomie::CalculerTempsSideral(c.jour, s);
    LongitudeTropicalePoint[s][1] = LongitudePoint[s][1];
    const PositionPoint topo = AutresCalAstronomie::CalculerParallaxeLune(s);
    LongitudePoint[s][1] = topo.LongitudeTropicale;
    LatitudePoint[s][1] = topo.Latitude;
}

}  // namespace

void InstallerServicesPositions(ServicesPositions s) { g_services = std::move(s); }

double AppliquerNutationEtAyanamsa(int16_t p)
{
    const int s = SlotCourant;
    const double nutation = (p == 17 && AyanamsaCourant == 0) ? 0.0 : static_cast<double>(NutationSlot[s]);
    LongitudeTropicalePoint[s][p] = Reduire(LongitudePoint[s][p] + nutation);
    LongitudePoint[s][p] = Reduire(LongitudeTropicalePoint[s][p] - AyanamsaCourant);
    return LongitudePoint[s][p];
}

bool EstPointEphemeride(int16_t p)
{
    if (p > 46 || p < 0) return CodeDemarrage == 61 || CommandeCarte == 620;
    if (CodeDemarrage == 61 || CommandeCarte == 620) return true;
    if (p == 0 || p == 1 || p == 19 || p == 20) return true;
    return EtatPointSlot[SlotCourant][p] == kEtatFichier;
}

void CalculerPositions(double& jour, int16_t& code, int16_t& modeSource)
{
    Calcul c;
    c.s = SlotCourant;
    c.jour = jour;
    const int s = c.s;

    // 1. Delta T and the working date.
    DeltaTSlot[s] = OptInt[31] == 1
        ? static_cast<float>(DELTAT::CalculerDeltaT(static_cast<float>(jour / kAnneeTropique + 2000)) / 86400.0)
        : 0.0f;
    c.t = jour + DeltaTSlot[s];

    // 2. Source mode. Without ephemeris files every position comes from the series.
    switch (CommandeCarte) {
    case 55: case 80: case 112: case 148: case 523: case 524: modeSource = 2; break;
    default: break;
    }
    if (EtatJeuEphemerides != 2 && EtatJeuEphemerides != 1) EtatJeuEphemerides = 2;
    if (EtatJeuEphemerides != 2) modeSource = 0;

    // 4. Zodiac. A tropical slot takes the short nutation of the working date at once, so that
    // a point computed before the Sun (the Moon alone) is apparent too.
    if (GestionOptions::ZodiaqueSideralActif(static_cast<int16_t>(s))) {
        PreparerDateTheme(jour);
    } else {
        AyanamsaCourant = 0;
        int16_t index = 0;
        CalculerElementsMoyens(c.t, index, 5);
    }
    // 5. Heliocentric chart.
    c.helio = RegleCentreSlot[s] == 1 || RegleCentreSlot[s] == 3;

    // 6, 7. The points of the run.
    const int16_t demande = code;
    if (demande == 23 && !DefinitionPointUtilisateur.contains(u',')) return;
    std::array<bool, 47> calculer{};
    if (demande == -1) {
        calculer[0] = true;
        calculer[1] = Affiche(s, 1) || Affiche(s, 16);
        for (int p = 2; p <= 9; ++p) calculer[p] = Affiche(s, p);
        calculer[10] = calculer[11] = true;
        calculer[12] = calculer[13] = Affiche(s, 12) || Affiche(s, 13) || CommandeCarte == 335;
        for (int p : {14, 15, 18}) calculer[p] = Affiche(s, p);
        calculer[23] = Affiche(s, 23) && DefinitionPointUtilisateur.contains(u',');
        for (int p = 24; p <= 46; ++p)
            calculer[p] = EstSecondaire(p) || (EstHypothetique(p) && (Affiche(s, p) || CommandePrecedente == 458));
        calculer[29] = calculer[29] || EstSoleilNoirClassique(29);
    } else if (EstAsteroideCode(demande)) {
        // An asteroid asked by its code comes only from the asteroid files.
        calculer[0] = true;
        calculer[23] = true;
    } else if (demande >= 0 && demande <= 46) {
        calculer[demande] = true;
        if (demande == 13) calculer[12] = true;
        if (c.helio && demande >= 1 && demande <= 11) calculer[0] = true;
        if (demande == 10 || demande == 11) calculer[0] = true;
        if (demande >= 12 && demande <= 18 && demande != 16 && demande != 17) {
            calculer[0] = true;
            calculer[10] = calculer[11] = true;
            for (int p = 24; p <= 46; ++p) calculer[p] = calculer[p] || EstSecondaire(p);
        }
        if (modeSource == 2)
            for (int p = 0; p <= 46; ++p)
                if (p != 16 && !(p >= 19 && p <= 22) && Affiche(s, p) && (p <= 15 || p == 18 || EstSecondaire(p))) calculer[p] = true;
    } else {
        return;
    }

    // 8-13. Each point.
    for (int16_t p = 0; p <= 46; ++p) {
        if (!calculer[p]) continue;
        if (p == 16 || p == 17 || (p >= 19 && p <= 22)) continue;
        if (demande == -1 && p >= 24 && p <= 46 && !EstSecondaire(p) && !EstHypothetique(p)) continue;
        EtatPointSlot[s][p] = kEtatCalcule;
        LongitudeHeliocentriquePoint[p] = 0;
        if (!EstLuneNoire(p)) {
            LatitudePoint[s][p] = 0;
            DistancePoint[s][p] = 0;
        }
        if (p == 1) {
            CalculerLune(c.t);
            if (c.helio) {
                if (!c.soleilEvalue) EvaluerSoleil(c);
                double l = LongitudePoint[s][1], b = LatitudePoint[s][1], d = DistancePoint[s][1];
                const VecteurCorps soleil{-PositionTerre[0], -PositionTerre[1], -PositionTerre[2]};
                CalculerPositionVecteur(soleil, l, b, d);
                LongitudePoint[s][1] = l;
                LatitudePoint[s][1] = b;
                DistancePoint[s][1] = static_cast<float>(d);
            }
            CorrigerParallaxeLune(c);
            AppliquerNutationEtAyanamsa(1);
            continue;
        }
        if ((p >= 12 && p <= 15) || p == 18) {
            CalculerNoeudsEtLunesNoires(c, demande);
            continue;
        }
        if (p == 23 && EstAsteroideCode(demande)) {
            EffacerPoint(s, 23);   // no asteroid files: the asteroid has no position
            continue;
        }
        // Secondary bodies other than Chiron and Ceres come only from the asteroid files;
        // Chiron and Ceres from their elements when the series are asked for.
        if (EstSecondaire(p) && !((p == 10 || p == 11) && modeSource == 1)) {
            if (!(p == 29 && EstSoleilNoirClassique(29))) {
                EffacerPoint(s, p);
                continue;
            }
        }
        if (!CalculerCorps(c, p)) {
            EffacerPoint(s, p);
            continue;
        }
        if (p == 29 && EstSoleilNoirClassique(29)) continue;   // stored with the Sun
        AppliquerNutationEtAyanamsa(p);
    }

    // 14. The vernal point of the chart zodiac.
    if (demande == -1) {
        LongitudePoint[s][17] = 0;
        AppliquerNutationEtAyanamsa(17);
    }
}

}  // namespace CANEW
