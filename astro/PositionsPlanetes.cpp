#include "astro/PositionsPlanetes.h"
#include "astro/ConstantesCalcul.h"

#include "astro/Analytique.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/DeltaT.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Lune.h"
#include "astro/MomentTheme.h"
#include "astro/MultiplesAngles.h"
#include "astro/SondesCrochets.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/FCSelectionPoints.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>

namespace CANEW {

bool EstJeuAsteroidesClassique() { return CodeDemarrage == 354; }

namespace {

constexpr double kAnneeTropique = 365.24219647;
// Planet files that start on or after this day, or exactly at Julian day 625649.5, hold
// apparent longitudes (with the nutation).
constexpr double kDebutFichiersApparents = -36865;
constexpr double kDebutFichierLongApparent = 625649.5 - 2451545.0;

ServicesPositions g_services;

double NormaliserPi(double a) { return Vb::ModuloPositif(a + Vb::Pi, kDeuxPi) - Vb::Pi; }

bool EstLuneNoire(int p) { return p == 14 || p == 15 || p == 18; }

bool EstAsteroideCode(int c) { return (c >= 132 && c <= 154) || (c >= 220 && c <= 900); }

bool Affiche(int16_t slot, int16_t p) { return FC::PointSelectionne(false, slot, p, 1); }

int16_t TypePoint(int16_t p)
{
    return FC::services.TypePointSupplementaire ? FC::services.TypePointSupplementaire(p) : 0;
}

bool EstSecondaire(int16_t p)
{
    if (p == 10 || p == 11) return true;
    return p >= 24 && p <= 46 && FC::services.EstPointSecondaire && FC::services.EstPointSecondaire(p);
}

inline bool EstHypothetique(int16_t p)
{
    return p >= 39 && p <= 46 && g_services.EstPlaneteHypothetique && g_services.EstPlaneteHypothetique(p);
}

// The Black Sun of the classic asteroid set (point 29 of type -12 under start code 354).
bool EstSoleilNoirClassique(int16_t p) { return p == 29 && EstJeuAsteroidesClassique() && TypePoint(29) == -12; }

// Points 26-28 (and 29 of the dwarf-planet set) of type -12: the bodies of the current asteroid set.
bool EstCorpsDuJeu(int16_t p)
{
    if (p < 26 || p > 29 || TypePoint(p) != -12) return false;
    return !(p == 29 && EstJeuAsteroidesClassique());
}

// Pallas, Juno and Vesta of the classic set have elements of their own, like Chiron and Ceres.
bool APourElements(int16_t p)
{
    return p == 10 || p == 11 || (p >= 26 && p <= 28 && EstJeuAsteroidesClassique() && TypePoint(p) == -12);
}

// Entry of the asteroid longitude file whose stored code is `code`, as a body index; -1 when none.
int CorpsDuCodeAsteroide(int code)
{
    if (FichiersEphemerides[3] == 0) return -1;
    for (int m = 0; m < kNombreEntreesAsteroides; ++m)
        if (CodesAsteroidesFichier[m] == code) return m + 10;
    return -1;
}

// The body index of a point in the tables of the ephemeris files, -1 when it has none.
int CorpsFichier(int16_t p, int16_t demande)
{
    if (p >= 0 && p <= 9) return p;
    if (p == 10) return 243 - 210;
    if (p == 11) return 238 - 210;
    int b = -1;
    if (p == 23) {
        if (demande >= 220 && demande <= 900) b = demande - 210;
        else if (demande >= 132 && demande <= 154) b = demande - 122;
    } else if (p >= 24 && p <= 46) {
        if (TypePoint(p) == -5) {
            const int entree = g_services.CodePointSupplementaire ? g_services.CodePointSupplementaire(p) : -1;
            // The name file and the longitude file must agree on the entry's asteroid.
            if (entree >= 0 && entree < kNombreEntreesAsteroides
                && CodesAsteroides[entree] == CodesAsteroidesFichier[entree])
                b = entree + 10;
        } else if (EstCorpsDuJeu(p)) {
            static constexpr int kNains[4] = {265, 290, 256, 321};      // Haumea, Makemake, Eris, Sedna
            static constexpr int kClassiques[3] = {306, 285, 338};      // Pallas, Juno, Vesta
            b = CorpsDuCodeAsteroide(EstJeuAsteroidesClassique() ? kClassiques[p - 26] : kNains[p - 26]);
        }
    }
    return b >= 10 && b < kNombreCorpsEphemerides ? b : -1;
}

bool FichierApparent(int corps)
{
    const double debut = EnteteEphemerides.Corps[0][corps].Debut;
    return corps <= 9 && (debut >= kDebutFichiersApparents || debut == kDebutFichierLongApparent);
}

}  // namespace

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

namespace {

struct Spherique {
    double lon = 0, lat = 0, dist = 0;
};

// The cosines and sines of a place's longitude and latitude.
struct Trigo {
    MultiplesAngles::Rotation lon, lat;
};

Trigo TrigoDe(const Spherique& s) { return {{std::cos(s.lon), std::sin(s.lon)}, {std::cos(s.lat), std::sin(s.lat)}}; }

// Those of a place near `base` (a day away): the base's turned by the small differences, without
// a sine or a cosine; worked out afresh when the place is further off.
Trigo TrigoVoisin(const Spherique& voisin, const Spherique& base, const Trigo& t)
{
    double dl = voisin.lon - base.lon;
    if (dl > Vb::Pi) dl -= kDeuxPi;
    else if (dl < -Vb::Pi) dl += kDeuxPi;
    const double db = voisin.lat - base.lat;
    using MultiplesAngles::kPetitAngleMax;
    if (!(std::fabs(dl) <= kPetitAngleMax && std::fabs(db) <= kPetitAngleMax)) return TrigoDe(voisin);
    return {t.lon * MultiplesAngles::RotationPetitAngle(dl), t.lat * MultiplesAngles::RotationPetitAngle(db)};
}

// As ConvertirSpheriqueRectangulaire.
VecteurCorps Rectangulaire(const Spherique& s, const Trigo& t)
{
    return {s.dist * t.lat.c * t.lon.c, s.dist * t.lat.c * t.lon.s, s.dist * t.lat.s};
}

Spherique SpheriqueDe(const VecteurCorps& v)
{
    const double rxy2 = v[0] * v[0] + v[1] * v[1];
    Spherique s;
    s.lon = Reduire(std::atan2(v[1], v[0]));
    s.lat = rxy2 > 0 ? std::atan(v[2] / std::sqrt(rxy2)) : 0;
    s.dist = std::sqrt(rxy2 + v[2] * v[2]);
    return s;
}

// How a coordinate of a body is taken from its file at a date.
enum class Usage { Aucun, Seul, Melange };
struct Choix {
    Usage usage = Usage::Aucun;
    double poids = 0;   // weight of the file in a blend
};

// One call's working state.
struct Calcul {
    int16_t s = 0;
    double jour = 0;       // UT day number
    double t = 0;          // working date
    int16_t mode = 0;
    int16_t demande = -1;
    bool helio = false;
    bool noeudsFaits = false;
    bool noeudsEcrits = false;   // the node pair's places, distances included, were written
    bool soleilEvalue = false;
    // The Sun's final place once point 0 is done; the Earth's heliocentric vector (the negated Sun,
    // longitudes without nutation) made from it when a conversion first needs it, and on the day
    // before and after.
    bool soleilConnu = false;
    Spherique soleil{};
    bool terreConnue = false;
    VecteurCorps terre{};
    Spherique soleilTerre{};   // the Sun's place the Earth's vector was made from, and its sines
    Trigo trigoSoleilTerre{};
    bool terresVoisinesConnues = false;
    std::array<VecteurCorps, 2> terresVoisines{};
    // The obliquity and nutation that the mean elements give for the UT day, known once they were
    // computed in this call: every point taken wholly from the files sets them again.
    // Whether the working date lies in the secondary bodies' year range (-1: not worked out yet).
    int8_t dansLesAnneesSecondaires = -1;
    bool elementsDuJourConnus = false;
    double obliquiteDuJour = 0;
    float nutationDuJour = 0;
    // The points of a run of every shown point (demande -1), once the run's list is made: the nodes
    // and the Black Moons shown are read there rather than asked again.
    bool listeFaite = false;
    std::array<bool, 47> calculer{};
};

// Sets the slot's obliquity and nutation of the UT day from the mean elements
// (CalculerObliquiteEtNutationMoyennes), computed once per call; then the values kept are
// stored again (they depend only on the day, the slot, the start code and the element tables,
// none of which changes during a call).
void ElementsDuJour(Calcul& c)
{
    if (c.elementsDuJourConnus && SlotCourant == c.s) {
        ObliquiteSlot[c.s] = c.obliquiteDuJour;
        NutationSlot[c.s] = c.nutationDuJour;
        return;
    }
    CalculerObliquiteEtNutationMoyennes(c.jour);
    c.elementsDuJourConnus = SlotCourant == c.s;
    c.obliquiteDuJour = ObliquiteSlot[c.s];
    c.nutationDuJour = NutationSlot[c.s];
}

// Whether the files may serve the point at all.
bool FichiersPermis(const Calcul& c, int16_t p, int corps)
{
    if (corps < 0) return false;
    if (!(p <= 9 || EstSecondaire(p) || p == 23 || EstCorpsDuJeu(p))) return false;
    if (c.mode != 0 && c.mode != 2) return false;
    if (EstSoleilNoirClassique(p)) return false;
    if (c.s == 2 && (CodeDemarrage == 117 || CodeDemarrage == 118)) return false;
    return true;
}

// The use of the file of coordinate `coord` for a planet body at date u: alone four steps or
// more inside the table, blended with the series between two and four steps from an end.
inline Choix ChoisirPlanete(int corps, int coord, double u)
{
    Choix ch;
    const int type = TypeFichierEphemeride(coord, corps);
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coord][corps];
    if (FichiersEphemerides[type] == 0 || e.Pas == 0) return ch;
    const double S = e.Debut, E = e.Fin, h = e.Pas;
    if (S + 4 * h <= u && u <= E - 4 * h) {
        ch.usage = Usage::Seul;
    } else if (S + 2 * h <= u && u < S + 4 * h) {
        ch.usage = Usage::Melange;
        ch.poids = (u - S) / (2 * h) - 1;
    } else if (E - 4 * h < u && u <= E - 2 * h) {
        ch.usage = Usage::Melange;
        ch.poids = (E - u) / (2 * h) - 1;
    }
    return ch;
}

// ChoisirPlanete for the three coordinates of a planet body at u. Its latitude and distance tables
// span the days of its longitude table with the same step (in the files shipped): their choice is
// then the longitude's, not worked out again.
void ChoisirPlaneteCoordonnees(int corps, double u, Choix (&ch)[3])
{
    const EnteteCorpsEphemeride& e0 = EnteteEphemerides.Corps[0][corps];
    const bool longitudeOuverte = FichiersEphemerides[TypeFichierEphemeride(0, corps)] != 0;
    ch[0] = ChoisirPlanete(corps, 0, u);
    for (int coord = 1; coord < 3; ++coord) {
        const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coord][corps];
        const bool commeLongitude = longitudeOuverte && FichiersEphemerides[TypeFichierEphemeride(coord, corps)] != 0
                                 && e.Pas == e0.Pas && e.Debut == e0.Debut && e.Fin == e0.Fin;
        ch[coord] = commeLongitude ? ch[0] : ChoisirPlanete(corps, coord, u);
    }
}

// A secondary body's table serves the whole year range of the asteroid files, without blending.
// The range is worked out once per call.
Choix ChoisirSecondaire(Calcul& c, int corps, int coord)
{
    Choix ch;
    const double u = c.t;
    const int type = TypeFichierEphemeride(coord, corps);
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[coord][corps];
    if (FichiersEphemerides[type] == 0 || e.Pas == 0) return ch;
    if (c.dansLesAnneesSecondaires < 0) {
        const double annee = u / kAnneeTropique + 2000;
        c.dansLesAnneesSecondaires = annee >= GetAnneeMinPoint(10) && annee <= GetAnneeMaxPoint(10) ? 1 : 0;
    }
    const bool dansLesAnnees = c.dansLesAnneesSecondaires == 1;
    // Start code 217 lifts the year range; the table itself still bounds what it can give.
    const bool dansLaTable = u >= e.Debut && u <= e.Fin;
    if (dansLesAnnees || (CodeDemarrage == 217 && dansLaTable)) ch.usage = Usage::Seul;
    return ch;
}

// A file value as the positions take it: longitudes in 0..2 pi.
double ValeurPrise(int coord, double v) { return coord == 0 && v < 0 ? v + kDeuxPi : v; }

// The value of a coordinate of a body from its file at date u.
bool ValeurFichier(int coord, int corps, double u, double& v)
{
    if (!ValeurEphemeride(coord, corps, u, v)) return false;
    v = ValeurPrise(coord, v);
    return true;
}

// Longitudes at u - d/20 and u + d/20 from the window of the body: the daily motion in radians.
double MouvementFichier(int corps, double u, double d)
{
    double ecart = 0;
    if (!EcartPresDeLaFenetre(0, corps, u, d / 20, ecart)) {
        double moins = 0, plus = 0;
        if (!ValeurPresDeLaFenetre(0, corps, u - d / 20, moins) || !ValeurPresDeLaFenetre(0, corps, u + d / 20, plus))
            return kSansValeur;
        ecart = plus - moins;
    }
    return (std::fabs(ecart) < Vb::Pi ? ecart : NormaliserPi(ecart)) / (d / 10);
}

// A file longitude as the positions keep it before the nutation is added: apparent files lose
// the nutation of the slot.
double LongitudeFichierMoyenne(const Calcul& c, int corps, double v)
{
    return FichierApparent(corps) ? Reduire(v - NutationSlot[c.s]) : v;
}

// Blend of a series value with a file value by the file's weight; a longitude file value is
// first brought within pi of the series value.
double Melanger(int coord, double serie, double fichier, double poids)
{
    if (coord == 0) {
        if (static_cast<float>(fichier - serie) >= static_cast<float>(Vb::Pi)) fichier -= kDeuxPi;
        else if (static_cast<float>(serie - fichier) >= static_cast<float>(Vb::Pi)) fichier += kDeuxPi;
        return Reduire((1 - poids) * serie + poids * fichier);
    }
    return (1 - poids) * serie + poids * fichier;
}

// The state of the series that another evaluation of the Sun must leave as it found it.
struct EtatSeries {
    VecteurCorps pc, vc, pt, vt;
    std::array<VecteurCorps, 2> noeud;
    float helio0;
    float nutation;
    double obliquite;
    double jourSoleil;
    int16_t s;
    explicit EtatSeries(int16_t slot)
        : pc(PositionCorps), vc(VitesseCorps), pt(PositionTerre), vt(VitesseTerre), noeud(NoeudCorps),
          helio0(LongitudeHeliocentriquePoint[0]), nutation(NutationSlot[slot]), obliquite(ObliquiteSlot[slot]),
          jourSoleil(JourCalculSoleil), s(slot)
    {
    }
    ~EtatSeries()
    {
        PositionCorps = pc;
        VitesseCorps = vc;
        PositionTerre = pt;
        VitesseTerre = vt;
        NoeudCorps = noeud;
        LongitudeHeliocentriquePoint[0] = helio0;
        NutationSlot[s] = nutation;
        ObliquiteSlot[s] = obliquite;
        JourCalculSoleil = jourSoleil;
    }
    EtatSeries(const EtatSeries&) = delete;
    EtatSeries& operator=(const EtatSeries&) = delete;
};

// The Sun's geocentric place at date u (longitude without nutation) by the same choice of
// sources as point 0, leaving the series state as it was.
Spherique SoleilA(const Calcul& c, double u)
{
    Choix ch[3];
    if (FichiersPermis(c, 0, 0)) ChoisirPlaneteCoordonnees(0, u, ch);
    bool besoinSerie = false;
    for (const Choix& choix : ch)
        if (choix.usage != Usage::Seul) besoinSerie = true;
    Spherique serie;
    if (besoinSerie) {
        EtatSeries garde(c.s);
        int16_t code = -2;
        double omega = 0;
        bool disponible = true;
        CalculerPlaneteAnalytique(u, 0, 0, code, omega, disponible);
        serie = SpheriqueDe({-PositionTerre[0], -PositionTerre[1], -PositionTerre[2]});
    }
    double r[3] = {serie.lon, serie.lat, serie.dist};
    for (int coord = 0; coord < 3; ++coord) {
        if (ch[coord].usage == Usage::Aucun) continue;
        double v = 0;
        // (The Sun's windows of the working date stay in place for the day before and after.)
        if (!ValeurSansDeplacer(coord, 0, u, v)) continue;
        v = ValeurPrise(coord, v);
        if (coord == 0) v = LongitudeFichierMoyenne(c, 0, v);
        r[coord] = ch[coord].usage == Usage::Seul ? v : Melanger(coord, r[coord], v, ch[coord].poids);
    }
    return {r[0], r[1], r[2]};
}

const VecteurCorps& Terre(Calcul& c)
{
    if (!c.terreConnue) {
        c.soleilTerre = c.soleilConnu ? c.soleil : SoleilA(c, c.t);
        c.trigoSoleilTerre = TrigoDe(c.soleilTerre);
        const VecteurCorps soleil = Rectangulaire(c.soleilTerre, c.trigoSoleilTerre);
        c.terre = {-soleil[0], -soleil[1], -soleil[2]};
        c.terreConnue = true;
    }
    return c.terre;
}

const std::array<VecteurCorps, 2>& TerresVoisines(Calcul& c)
{
    if (!c.terresVoisinesConnues) {
        for (int k = 0; k < 2; ++k) {
            const Spherique voisin = SoleilA(c, c.t + (k == 0 ? -1 : 1));
            const VecteurCorps soleil = Rectangulaire(
                voisin, c.terreConnue ? TrigoVoisin(voisin, c.soleilTerre, c.trigoSoleilTerre) : TrigoDe(voisin));
            c.terresVoisines[k] = {-soleil[0], -soleil[1], -soleil[2]};
        }
        c.terresVoisinesConnues = true;
    }
    return c.terresVoisines;
}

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
    const auto affiche = [&](int p) {
        return c.listeFaite ? c.calculer[size_t(p)] : Affiche(s, static_cast<int16_t>(p));
    };
    // (The run's list holds the nodes when either is shown or with command 335.)
    const bool noeuds =
        tous ? (c.listeFaite ? c.calculer[12] : (Affiche(s, 12) || Affiche(s, 13) || CommandeCarte == 335))
             : (demande == 12 || demande == 13);
    // Whether each Black Moon is asked, looked up once.
    const auto demandee = [&](int p) { return tous ? affiche(p) : demande == p; };
    const bool noires[3] = {demandee(14), demandee(15), demandee(18)};
    const auto luneNoire = [&](int p) { return noires[p == 14 ? 0 : (p == 15 ? 1 : 2)]; };
    double n = 0, a = 0;
    const int16_t genreNoeud = OptInt[54] == 1 ? 1 : 0;
    if (noeuds || luneNoire(14)) {
        CalculerNoeudsEtApogee(c.t, 0, noeuds ? genreNoeud : -1, noeuds ? 12 : -1, noeuds ? 13 : -1,
                               luneNoire(14) ? 0 : -1, luneNoire(14) ? 14 : -1, n, a);
        if (noeuds) {
            LongitudePoint[s][12] = Reduire(n);
            LongitudePoint[s][13] = Reduire(n + Vb::Pi);
            c.noeudsEcrits = true;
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

// What the series gave for a point: geocentric place and daily motion, and the daily motion seen
// from the Sun when the chart is heliocentric.
enum class ResultatSerie { Position, Stocke, Indisponible };
struct Serie {
    Spherique pos;
    double vitesse = kSansValeur;
    double vitesseHelio = kSansValeur;
};

ResultatSerie EvaluerSerie(Calcul& c, int16_t p, Serie& r)
{
    const int s = c.s;
    if (p == 1) {
        CalculerLune(c.t);
        r.pos = {LongitudePoint[s][1], LatitudePoint[s][1], DistancePoint[s][1]};
        r.vitesse = r.vitesseHelio = VitessePoint[s][1];
        return ResultatSerie::Position;
    }
    // The hypothetical planets are turned geocentric by the Earth's vectors of the Sun's evaluation of
    // this date, which no other point's evaluation changes: the Sun is evaluated once for all of them.
    if (c.t != JourCalculSoleil || !c.soleilEvalue || p == 0 || p == 23 || p == 29)
        EvaluerSoleil(c);
    if (p == 0) {
        // The Sun's vectors are the negated Earth's.
        const double x = -PositionTerre[0], y = -PositionTerre[1], z = -PositionTerre[2];
        const double vx = -VitesseTerre[0], vy = -VitesseTerre[1];
        r.pos = SpheriqueDe({x, y, z});
        // No Earth vector (the Sun could not be evaluated): no motion rather than 0 / 0.
        const double r2 = x * x + y * y;
        r.vitesse = r.vitesseHelio = r2 > 0 ? (x * vy - y * vx) / r2 : 0.0;
        return ResultatSerie::Position;
    }
    if (p == 29 && EstSoleilNoirClassique(29)) return ResultatSerie::Stocke;
    int16_t code = -2;
    double omega = 0;
    bool disponible = true;
    CalculerPlaneteAnalytique(c.t, 0, p, code, omega, disponible);
    if (!disponible) return ResultatSerie::Indisponible;
    if (code < 0) return ResultatSerie::Stocke;   // no elements, or a mean-longitude point stored already
    const double x = PositionCorps[0], y = PositionCorps[1], z = PositionCorps[2];
    const double vx = VitesseCorps[0], vy = VitesseCorps[1];
    r.pos = SpheriqueDe({x, y, z});
    r.vitesse = (x * vy - y * vx) / (x * x + y * y);
    const double xh = x + PositionTerre[0], yh = y + PositionTerre[1];
    const double den = xh * xh + yh * yh;
    r.vitesseHelio = den > 1e-7 ? ((vy + VitesseTerre[1]) * xh - (vx + VitesseTerre[0]) * yh) / den : kSansValeur;
    return ResultatSerie::Position;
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

// Where a secondary body comes from at the working date.
enum class SourceSecondaire { Fichier, Series, Aucune };
SourceSecondaire SourceDuSecondaire(Calcul& c, int16_t p, int corps)
{
    if (corps >= 10 && NomsAsteroides[corps - 10] == QLatin1String("@")) return SourceSecondaire::Aucune;
    const bool elements = APourElements(p);
    if (c.mode == 1) return elements ? SourceSecondaire::Series : SourceSecondaire::Aucune;
    if (FichiersEphemerides[3] == 0) return SourceSecondaire::Aucune;
    const bool table = corps >= 0 && EnteteEphemerides.Corps[0][corps].Pas != 0;
    if (table) {
        if (FichiersPermis(c, p, corps) && ChoisirSecondaire(c, corps, 0).usage == Usage::Seul)
            return SourceSecondaire::Fichier;
        return elements && CodeDemarrage == 217 ? SourceSecondaire::Series : SourceSecondaire::Aucune;
    }
    return elements ? SourceSecondaire::Series : SourceSecondaire::Aucune;
}

// Converts the stored place of a point between geocentric and heliocentric: + E makes it
// heliocentric, - E geocentric.
Spherique Convertir(const Spherique& pos, const Trigo& trigo, const VecteurCorps& terre, bool versHelio)
{
    const VecteurCorps v = Rectangulaire(pos, trigo);
    const double k = versHelio ? 1 : -1;
    return SpheriqueDe({v[0] + k * terre[0], v[1] + k * terre[1], v[2] + k * terre[2]});
}

// The longitude alone of Convertir (the motion of a converted place needs no latitude or distance).
double LongitudeConvertie(const Spherique& pos, const Trigo& trigo, const VecteurCorps& terre, bool versHelio)
{
    const VecteurCorps v = Rectangulaire(pos, trigo);
    const double k = versHelio ? 1 : -1;
    return Reduire(std::atan2(v[1] + k * terre[1], v[0] + k * terre[0]));
}

// One point: the choice of sources, the series, the file values, the blend, the conversion,
// the Moon's parallax, and the tropical and chart longitudes. Returns false when the point was
// cleared.
void CalculerPoint(Calcul& c, int16_t p)
{
    const int s = c.s;
    EtatPointSlot[s][p] = kEtatCalcule;
    LongitudeHeliocentriquePoint[p] = 0;
    // The south node comes after the north one, whose computation wrote the pair's latitudes and
    // distances: they are kept.
    if (!EstLuneNoire(p) && !(p == 13 && c.noeudsEcrits)) {
        LatitudePoint[s][p] = 0;
        DistancePoint[s][p] = 0;
    }
    if ((p >= 12 && p <= 15) || p == 18) {
        CalculerNoeudsEtLunesNoires(c, c.demande);
        return;
    }

    const bool asteroideDemande = p == 23 && EstAsteroideCode(c.demande);
    const bool secondaire = asteroideDemande || EstSecondaire(p) || EstCorpsDuJeu(p);
    const int corps = p == 23 && !asteroideDemande ? -1 : CorpsFichier(p, c.demande);

    // Which coordinates come from a file, and how.
    Choix ch[3];
    bool serieNecessaire = true;
    // The coordinates whose window was made to cover the working date just below.
    bool chargee[3] = {false, false, false};
    if (secondaire && !EstSoleilNoirClassique(p)) {
        const SourceSecondaire source = SourceDuSecondaire(c, p, corps);
        if (source == SourceSecondaire::Aucune) {
            EffacerPoint(s, p);
            return;
        }
        if (source == SourceSecondaire::Fichier) {
            for (int coord = 0; coord < 3; ++coord) ch[coord] = ChoisirSecondaire(c, corps, coord);
            serieNecessaire = c.mode == 2 && !asteroideDemande && APourElements(p);
        }
    } else if (p <= 9 && FichiersPermis(c, p, corps)) {
        serieNecessaire = c.mode == 1 || c.mode == 2;
        ChoisirPlaneteCoordonnees(corps, c.t, ch);
        for (int coord = 0; coord < 3; ++coord) {
            // A window that cannot be read (a damaged stretch of the file) leaves the coordinate
            // to the series rather than clearing the point.
            if (ch[coord].usage != Usage::Aucun) {
                chargee[coord] = ChargerFenetreEphemeride(coord, corps, c.t);
                if (!chargee[coord]) ch[coord].usage = Usage::Aucun;
            }
            if (ch[coord].usage != Usage::Seul) serieNecessaire = true;
        }
    }

    // The series.
    Serie serie;
    bool serieValable = false;
    if (serieNecessaire) {
        switch (EvaluerSerie(c, p, serie)) {
        case ResultatSerie::Position: serieValable = true; break;
        case ResultatSerie::Stocke:
            if (p == 29 && EstSoleilNoirClassique(29)) return;   // stored with the Sun
            AppliquerNutationEtAyanamsa(p);
            return;
        case ResultatSerie::Indisponible:
            // The files may still give what the series cannot (mode 2).
            if (ch[0].usage != Usage::Seul) {
                EffacerPoint(s, p);
                return;
            }
            break;
        }
    } else {
        // Every coordinate from the files: the slot's obliquity and nutation of the day.
        ElementsDuJour(c);
    }

    // The file values.
    double pos[3] = {serie.pos.lon, serie.pos.lat, serie.pos.dist};
    double vitesse = serie.vitesse;
    bool toutFichier = true, melange = false, longitudeFichier = false;
    const bool asteroideFichier = corps >= 10 && ch[0].usage != Usage::Aucun;
    // The place converts when the chart and the source differ.
    const bool aConvertir = asteroideFichier ? !c.helio : c.helio;
    for (int coord = 0; coord < 3; ++coord) {
        if (ch[coord].usage == Usage::Aucun) {
            toutFichier = false;
            continue;
        }
        double v = 0;
        // A window loaded above still covers the date when no series ran since (a series may ask
        // the files itself): its value is read without asking again.
        if (chargee[coord] && !serieNecessaire) {
            v = ValeurPrise(coord, ValeurFenetreChargee(coord, corps, c.t));
        } else if (!ValeurFichier(coord, corps, c.t, v)) {
            toutFichier = false;
            continue;
        }
        if (coord == 0) {
            v = LongitudeFichierMoyenne(c, corps, v);
            longitudeFichier = true;
        }
        if (ch[coord].usage == Usage::Seul) {
            pos[coord] = v;
        } else {
            pos[coord] = Melanger(coord, pos[coord], v, ch[coord].poids);
            melange = true;
            toutFichier = false;
        }
    }
    if (!serieValable && !toutFichier && !(secondaire && longitudeFichier)) {
        EffacerPoint(s, p);
        return;
    }
    // The motion from the longitude's window, unless a converted place of the files alone takes
    // the motion of its neighbouring days below.
    const bool mouvementConverti = p != 0 && aConvertir && pos[2] != 0 && toutFichier && longitudeFichier;
    if (longitudeFichier && !mouvementConverti) {
        const double d = aConvertir ? 20.0 : EnteteEphemerides.Corps[0][corps].Pas;
        const double mouvement = MouvementFichier(corps, c.t, d);
        if (ch[0].usage == Usage::Seul) {
            vitesse = mouvement;
        } else if (mouvement != kSansValeur && vitesse != kSansValeur) {
            vitesse = (1 - ch[0].poids) * vitesse + ch[0].poids * mouvement;
        }
    }

    Spherique place{pos[0], pos[1], pos[2]};
    if (p == 0) {
        // The Earth's vector of every conversion of this call comes from this place.
        c.soleil = place;
        c.soleilConnu = true;
        c.terreConnue = false;
        if (c.helio) place = SpheriqueDe(Terre(c));
    } else if (aConvertir && place.dist != 0) {
        const Spherique origine = place;
        const Trigo trigo = TrigoDe(origine);
        place = Convertir(origine, trigo, Terre(c), c.helio);
        if (toutFichier && longitudeFichier) {
            // The motion of the converted place from the day before to the day after.
            const auto& voisines = TerresVoisines(c);
            double l[2] = {0, 0};
            bool ok = true;
            for (int k = 0; k < 2; ++k) {
                const double u = c.t + (k == 0 ? -1 : 1);
                double v[3];
                for (int coord = 0; coord < 3 && ok; ++coord) ok = ValeurPresDeLaFenetre(coord, corps, u, v[coord]);
                if (!ok) break;
                v[0] = LongitudeFichierMoyenne(c, corps, Reduire(v[0]));
                const Spherique voisin{v[0], v[1], v[2]};
                l[k] = LongitudeConvertie(voisin, TrigoVoisin(voisin, origine, trigo), voisines[k], c.helio);
            }
            // Leave the windows at the working date.
            for (int coord = 0; coord < 3; ++coord) ChargerFenetreEphemeride(coord, corps, c.t);
            vitesse = ok ? NormaliserPi(l[1] - l[0]) / 2 : kSansValeur;
        } else if (serieValable) {
            vitesse = c.helio ? serie.vitesseHelio : serie.vitesse;
        }
    } else if (c.helio && serieValable && !longitudeFichier) {
        vitesse = serie.vitesseHelio;
    }

    LongitudePoint[s][p] = place.lon;
    LatitudePoint[s][p] = place.lat;
    DistancePoint[s][p] = static_cast<float>(place.dist);
    VitessePoint[s][p] = static_cast<float>(vitesse);
    if (melange) {
        EtatPointSlot[s][p] = kEtatMelange;
    } else if (longitudeFichier && ch[0].usage == Usage::Seul) {
        EtatPointSlot[s][p] = kEtatFichier;
    }
    if (p == 1) CorrigerParallaxeLune(c);
    AppliquerNutationEtAyanamsa(p);
}

}  // namespace

void InstallerServicesPositions(ServicesPositions s) { g_services = std::move(s); }

const ServicesPositions& ServicesPositionsInstalles() { return g_services; }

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

bool EstPointSansFichier(int16_t slot, int16_t p)
{
    if (slot < 0 || slot >= kNombreSlots || p < 2 || p > 9) return false;
    return EtatPointSlot[slot][p] != kEtatFichier && FichiersEphemerides[0] != 0;
}

namespace {

// Steps 1 to 5 of a computation: Delta T and the working date, the source mode, the files, the
// zodiac with the elements of the day, the centre.
void PreparerCalcul(Calcul& c, double jour, int16_t& modeSource)
{
    c.s = SlotCourant;
    c.jour = jour;
    const int s = c.s;

    // 1. Delta T and the working date.
    DeltaTSlot[s] = OptInt[31] == 1
        ? static_cast<float>(DELTAT::CalculerDeltaT(static_cast<float>(jour / kAnneeTropique + 2000)) / 86400.0)
        : 0.0f;
    c.t = jour + DeltaTSlot[s];

    // 2. Source mode: the series alone are honoured only while some file is missing.
    switch (CommandeCarte) {
    case 55: case 80: case 112: case 148: case 523: case 524: modeSource = 2; break;
    default: break;
    }
    // 3. Files never opened yet (no start-up before this computation): open them now. Without
    // the element file the series keep the elements they have.
    if (EtatJeuEphemerides != 1 && EtatJeuEphemerides != 2) {
        FermerFichiersEphemerides(0, 5);
        if (!OuvrirFichiersEphemerides()) EtatJeuEphemerides = 2;
    }
    if (EtatJeuEphemerides != 2) modeSource = 0;
    c.mode = modeSource;

    // 4. Zodiac. A tropical slot takes the short nutation of the working date at once, so that
    // a point computed before the Sun (the Moon alone) is apparent too.
    if (GestionOptions::ZodiaqueSideralActif(static_cast<int16_t>(s))) {
        PreparerDateTheme(jour);
    } else {
        AyanamsaCourant = 0;
        if (c.t == c.jour) {
            ElementsDuJour(c);
        } else {
            CalculerObliquiteEtNutationMoyennes(c.t);
        }
    }
    // 5. Heliocentric chart.
    c.helio = CentreSlot[s] == 1 || CentreSlot[s] == 3;
}

}  // namespace

void CalculerPositions(double& jour, int16_t& code, int16_t& modeSource)
{
    Calcul c;
    c.demande = code;
    PreparerCalcul(c, jour, modeSource);
    const int s = c.s;

    // 6, 7. The points of the run.
    const int16_t demande = code;
    if (demande == 23 && !DefinitionPointUtilisateur.contains(u',')) return;
    std::array<bool, 47> calculer{};
    if (demande == -1) {
        // (Nothing asked between these questions changes what the slot shows.)
        const FC::SelectionPoints selection(false, static_cast<int16_t>(s), 1);
        const auto affiche = [&selection](int p) { return selection.Selectionne(static_cast<int16_t>(p)); };
        calculer[0] = true;
        calculer[1] = affiche(1) || affiche(16);
        for (int p = 2; p <= 9; ++p) calculer[p] = affiche(p);
        calculer[10] = calculer[11] = true;
        calculer[12] = calculer[13] = affiche(12) || affiche(13) || CommandeCarte == 335;
        for (int p : {14, 15, 18}) calculer[p] = affiche(p);
        calculer[23] = affiche(23) && DefinitionPointUtilisateur.contains(u',');
        for (int p = 24; p <= 46; ++p)
            calculer[p] = EstSecondaire(p) || (EstHypothetique(p) && (affiche(p) || CommandePrecedente == 458));
        calculer[29] = calculer[29] || EstSoleilNoirClassique(29);
    } else if (EstAsteroideCode(demande)) {
        // An asteroid asked by its code goes into point 23, after the Sun.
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
                if (p != 16 && !(p >= 19 && p <= 22) && Affiche(s, p) && (p <= 15 || p == 18 || EstSecondaire(p)))
                    calculer[p] = true;
    } else {
        return;
    }

    if (demande == -1) {
        c.calculer = calculer;
        c.listeFaite = true;
    }

    // The file records of the Sun to Pluto, and of the secondary bodies with a table, at the
    // working date, asked for at once.
    if (c.mode != 1) {
        std::array<int, 12> corps{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1};
        for (int16_t p : {10, 11})
            if (calculer[size_t(p)]) corps[size_t(p)] = CorpsFichier(p, c.demande);
        PrechargerFenetresEphemerides(c.t, corps);
    }

    // 8-13. Each point.
    for (int16_t p = 0; p <= 46; ++p) {
        if (!calculer[p]) continue;
        if (p == 16 || p == 17 || (p >= 19 && p <= 22)) continue;
        if (demande == -1 && p >= 24 && p <= 46 && !EstSecondaire(p) && !EstHypothetique(p)) continue;
        CalculerPoint(c, p);
    }

    // 14. The vernal point of the chart zodiac.
    if (demande == -1) {
        LongitudePoint[s][17] = 0;
        AppliquerNutationEtAyanamsa(17);
    }
}

void CalculerPositionsPlanetes(double jour, const std::array<bool, 10>& points)
{
    Calcul c;
    c.demande = -2;
    int16_t mode = 0;
    PreparerCalcul(c, jour, mode);
    if (c.mode != 0) {
        // The series in play: each point by its own computation, with what it brings along.
        for (int16_t p = 0; p <= 9; ++p) {
            if (!points[size_t(p)]) continue;
            double j = jour;
            int16_t q = p, m = 0;
            CalculerPositions(j, q, m);
        }
        return;
    }
    static constexpr int kPlanetes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    PrechargerFenetresEphemerides(c.t, kPlanetes);
    bool autre = false;
    for (size_t p = 1; p <= 9; ++p) autre = autre || points[p];
    for (int16_t p = 0; p <= 9; ++p)
        if (p == 0 ? points[0] || (c.helio && autre) : points[size_t(p)]) CalculerPoint(c, p);
}

}  // namespace CANEW
