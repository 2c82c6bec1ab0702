#pragma once
// The Indian planetary strengths (six-fold strength in virupas, 60 virupas to the rupa) of the
// Sun to Saturn under the strengths methods 6 and 8, the house strengths of method 6, and the
// motion strength by planetary phenomena of method 8 (namespace HI).
//
// The computation works on a record of the chart's data (`DonneesForces`) and is a pure function
// of it; `CollecterDonneesForces` fills the record from a computed chart slot, and
// `TableauForcesIndiennes` writes the components through the table output.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>

namespace HI {

// |angle reduced to [-180, 180)| / 3: 0..60, 60 at 180 degrees.
double TiersAngle(double angle);
// The aspect cast by Indian planet `aspectant` (0..6) on a point `angle` degrees ahead of it, with
// its special aspects (Mars, Jupiter, Saturn), limited to 60; 0 outside 30..300 degrees.
double ValeurAspectIndien(int16_t aspectant, double angle);
// The value of a compound relation code in a divisional chart: 5 moolatrikona 45, 3 own sign 30,
// 2 great friend 22.5, 1 friend 15, 0 neutral 7.5, -1 enemy 3.75, -2 great enemy 1.875.
double ValeurDigniteVarga(int16_t code);
// The directional strength of house `maison` (0..11) whose cusp stands at `cuspe` degrees, by the
// kind of the cusp's half sign (human, water, Scorpio, four-footed): 0..60.
double ForceDirectionnelleMaison(int16_t maison, double cuspe);
// The day number of the phenomenon of `genre` (1 conjunction, for Mercury and Venus the superior
// one; 0 opposition, or the inferior conjunction) of chart point `point` (2..6) nearest to `jour`,
// moved by `pas` mean synodic periods: mean date plus the periodic terms.
double DatePhenomene(double jour, int16_t point, int16_t genre, int16_t pas);

// The longitudes (degrees) of a planet used by the motion strength of method 8.
struct MouvementPhenomenes {
    double conjonction = 0;   // at the chosen phenomenon of kind 1
    double opposition = 0;    // at the chosen phenomenon of kind 0
    double station = 0;       // at the station next to the chosen kind-0 phenomenon
    double naissance = 0;     // at birth
    double retour = 0;        // F: at the later phenomenon, when one of them was the later one
    bool oppositionAvant = false;   // the earlier date was chosen for kind 0
    bool retrograde = false;        // the planet's motion at birth is retrograde
};
// The motion strength 0..60 of those positions.
double ForceMouvement(const MouvementPhenomenes& m);

// The chart data of the strengths, by Indian index 0..8 (Sun .. Ketu).
struct DonneesForces {
    int16_t methode = 6;                    // 6 or 8
    std::array<double, 9> longitude{};      // chart zodiac, degrees
    std::array<bool, 9> connue{};           // a position exists
    std::array<double, 7> declinaison{};    // degrees
    std::array<int16_t, 7> maison{};        // house minus one, 0..11
    std::array<double, 7> mouvement{};      // motion strength, computed by the caller (or unknown)
    std::array<double, 12> cuspes{};        // degrees
    double ascendant = 0, mc = 0, descendant = 0, fondCiel = 0;   // degrees
    double heureSolaire = 0;                // hours from local noon, 0..24
    double positionSoleil = 0;              // the Sun's mundane position, degrees
    std::array<int16_t, 4> seigneurs{};     // lords of the year, month, day and hour
};

enum ComposanteForce : int16_t {
    kDignite, kExaltation, kSexe, kDecan, kAngularite, kDirection, kDeclinaison, kJourNuit, kLunaison,
    kMouvement, kNaturelle, kTiersJour, kSeigneursTemps, kGuerre, kAspects, kNombreComposantes
};

struct GuerrePlanetes {
    int16_t gagnant = 0, perdant = 0;   // Indian indexes
    double valeur = 0;
};

struct ResultatForces {
    std::array<std::array<double, kNombreComposantes>, 9> composantes{};
    std::array<double, 9> total{};         // virupas
    std::array<bool, 7> mouvementInconnu{};   // the motion could not be dated
    QString marques;                       // "+", "-", "." of Indian planets 0..6
    std::array<GuerrePlanetes, 10> guerres{};
    int16_t nombreGuerres = 0;
    // Method 6: the house strengths (lord, direction, aspects on the cusp, total).
    std::array<std::array<double, 4>, 12> maisons{};
    std::array<int16_t, 12> maitresMaisons{};   // chart points
    // The details the strengths table shows: the value of each of the seven divisional dignities
    // (charts 1, 2, 3, 7, 9, 12, 30) of planets 0..8; the angle (degrees, 0..360) and the value
    // (signed by the aspecting planet's mark, 0 outside 30..300 degrees) of the aspect that planet
    // i casts on planet a, and of the aspect that each planet casts on each cusp; the two columns
    // of the aspects each planet receives, Mercury's received sum and the lunar phase p; the lord of
    // the third of the day (Indian index).
    std::array<std::array<double, 7>, 9> vargas{};
    std::array<std::array<double, 7>, 7> anglesAspects{}, aspects{};
    std::array<std::array<double, 7>, 12> anglesCuspes{}, aspectsCuspes{};
    std::array<std::array<double, 2>, 7> aspectsRecus{};
    double recuMercure = 0, phase = 0;
    // The marks after the qualities (Mercury undecided under method 6 until its aspects), and the
    // phase Mercury then takes (p, or 60 - p when the aspects it receives make it malefic).
    QString marquesQualites;
    double lunaisonMercure = 0;
    int16_t maitreTiers = 0;
};

ResultatForces CalculerForcesIndiennes(const DonneesForces& d);

// The data of the chart of the current slot (computed in the zodiac of the method), with the
// motion strength of Mercury to Saturn; `longitudeA` gives the tropical longitude (degrees) and
// motion of a chart point at a day number, false when it cannot be computed.
using LongitudeADate = std::function<bool(int16_t point, double jour, double& longitude, double& vitesse)>;
// The motion strength of a planet whose phenomena or station could not be computed: not a number,
// shown "?" and added to no total.
inline constexpr double kMouvementInconnu = std::numeric_limits<double>::quiet_NaN();
double ForceMouvementPlanete(int16_t point, double naissance, const LongitudeADate& longitudeA);
// The data of the chart computed in `slot` for the strengths method `methode`.
DonneesForces DonneesDuSlot(int16_t slot, int16_t methode);
// A strength as the tables show it: "#00.0" (two whole digits at least, one decimal).
QString FormatForce(double valeur);

// The zodiac in which a strengths method computes the Indian strengths, when the chart has no
// sidereal zodiac of its own: 6 (and 10) the sidereal zodiac 10, 7 Lahiri's (4), 8 the sidereal
// vernal point (3); any other method the tropical zodiac (0).
int16_t ZodiaqueMethodeIndienne(int16_t methode);
// The Indian strengths (method 6 or 8) of the chart of `slot`, as the Indian tables compute them:
// the chart itself is computed again for the running command without the divisional or harmonic
// factor of the chart shown (the strengths of the vargas are read from its own positions), in the
// zodiac of the method unless the chart already has a sidereal one. The chart state and the
// options are given back whole afterwards, the factor with them. `donnees`, when given, receives
// the chart data the strengths were computed from.
ResultatForces ForcesIndiennesDuTheme(int16_t slot, int16_t methode, DonneesForces* donnees = nullptr);

// The strengths table of the chart of slot 0 under the strengths method OptInt(38) (6 or 8), in
// sections of rows: the qualities, the divisional dignities, the other components, the third of
// the day, the lords of time, the planetary wars, the aspects, the totals in virupas and in rupas,
// and under method 6 the house strengths with their summary. Chart state and options are given back afterwards; the
// totals of the seven planets are left in ForcesPlanetes of the slot, where the strengths are
// ranked and read.
void TableauForcesIndiennes();

}  // namespace HI
