#pragma once
// Strengths method 18: the Vintor dominants. Twelve criteria score the ten planets: six celestial
// (C1 fixed stars, C2 symbolic value in the sign with term and decan, C3 ruler of the day and the
// planets owning the signs of other points, C4 declination, C5 and C6 harmonic and tension aspects
// between the planets) and six terrestrial (T1 elevation and ruler of the hour, T2 symbolic value
// of the house, T3 rulership of the angles and houses, T4 angularity of the mundane position, T5 and
// T6 aspects to the axes, to the house rulers and between planets in angular houses).
//
// The scoring itself (Calculer) works on a record of the chart's data and gives the totals, the
// detail lines and the cells of the criteria table; the run on a chart slot (Executer) imposes the
// method's options (tropical zodiac, Placidus houses, its point selection) on an in-memory copy of
// the user's options, which a guard puts back whatever the way out, then computes the chart again
// in the user's options. Under start code 137 the detail goes to a text file of the documents folder
// named from the chart (written whole through a temporary file) that the desktop's program opens.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Vintor {

// The pair of rulers of a sign (a point number or -1 for none).
struct PaireMaitres {
    int16_t premier = -1;
    int16_t second = -1;
};

struct EtoileVintor {
    QString nom;
    double longitude = 0;   // radians, tropical
    float magnitude = 0;
};

// The chart as the method reads it.
struct DonneesVintor {
    std::array<double, 23> longitude{};     // tropical, radians, points 0..22 (19 MC, 20 Asc, 21 IC, 22 Desc)
    std::array<double, 10> declinaison{};   // radians, planets
    std::array<double, 12> cuspes{};        // tropical cusps 1..12, radians
    std::array<double, 10> mondaine{};      // mundane positions of the planets, degrees 0..360
    std::array<int16_t, 10> maison{};       // house 1..12 of each planet
    bool feminin = false;
    int16_t jourSemaine = 0;                // weekday of the moment in universal time, 0 Sunday
    int16_t maitreHeure = -1;               // point ruling the planetary hour, -1 for none
    bool etoilesOuvertes = true;            // false: the star list could not be made (C1 gives nothing)
    std::vector<EtoileVintor> etoiles;
    bool pointsTextes = false;              // the twelve keys' run: nodes, Black Moon and Part of Fortune count
    // Ruler of the term (term system 2) and of the decan (scheme 1) of a longitude in radians;
    // left empty, the rules library's tables are read.
    std::function<int16_t(double)> maitreTerme, maitreDecan;

    // A point with a computed longitude.
    bool defini(int16_t p) const;
};

// The aspect the test found between two points.
struct AspectVintor {
    int16_t code = 0;          // 1 conj., 18 semi-square, 3 sextile, 11 quintile, 4 square, 5 trine,
                               // 20 sesquisquare, 13 biquintile, 6 quincunx, 7 opposition
    float ecart = 0;           // measured separation, degrees
    float angle = 0;           // exact angle
    bool harmonique = false, majeur = false;
    float orbeBase = 0, majoration = 0, ecartOrbe = 0;
};

// One cell event of the criteria table: a text cell, or the end of a row.
struct CaseVintor {
    bool finLigne = false;
    int16_t point = -1;        // a planet's cell: its label, the separator and the points
    QString texte;             // a title cell, or the points' text of a planet's cell
};

struct ResultatVintor {
    std::array<float, 21> scores{};        // 0-9 totals, 14-17 the sums of the aspect criteria
    std::vector<std::array<float, 10>> criteres;   // points of each criterion in order (C1 ... T5+T6)
    QStringList detail;                    // the lines of the detail file (without its header)
    std::vector<CaseVintor> cases;         // the criteria table
};

// The harmony verdict of a conjunction of p1 and p2: 0 harmony, 1 dissonance, 2 identity.
int16_t HarmoniePlanetes(int16_t p1, int16_t p2);
// The modern rulers of sign s (0 Aries) as the method reads them.
PaireMaitres MaitresSigne(int16_t signe);
// Planets 0-9, MC and Ascendant; with `pointsTextes` also the nodes, true Black Moon and Part of Fortune.
bool EstPlaneteOuAngle(int16_t point, bool pointsTextes);
// A value followed by "pts" with no blank (12pts, 4.5pts).
QString TexteTotalVintor(float valeur);
// The name of the detail file: text 2368, a blank, the chart's name without surrounding blanks and
// with the characters a file name cannot hold replaced, ".txt".
QString NomFichierDetail(const QString& nomCarte);

// Counters of a point the aspect test reads (orb increases).
struct EtatPoints {
    std::array<int16_t, 19> luminaires{}, cuspes{}, amas{};
    std::array<bool, 19> angulaire{};
    std::array<int16_t, 23> signe{};
};
// The aspect test of the method on the longitudes (radians) of p1 and p2.
bool AspectEntrePlanetes(int16_t p1, int16_t p2, const std::array<double, 23>& longitude, const EtatPoints& e,
                         AspectVintor& a);

// The twelve criteria on a chart's data. With `detail`, the detail lines; with `grille`, the cells.
ResultatVintor Calculer(const DonneesVintor& d, bool detail, bool grille);

// The chart data of SlotCourant (computed in the method's options by Executer).
DonneesVintor DonneesDuSlot(bool pointsTextes);

// The detail file of the chart of SlotCourant: the name of the method that gave its numbers (this
// method, or the one the dominants text scored by), an empty line, the chart's full name, then
// `lignes`; written whole through a temporary file in the documents folder, then handed to the
// desktop's program. False when it could not be written.
bool EcrireFichierDetail(const QStringList& lignes, int16_t methode = 18);

// Method 18 on SlotCourant: the ten totals go to ForcesPlanetes; the criteria table is written
// while ModeGrilleForces is set (and the caller is not the strengths text); under start code 137
// the detail file is written and opened. `suite`, when given, runs before the options are put back
// (the twelve keys read the chart in the method's options) and may append detail lines.
ResultatVintor Executer(bool pointsTextes = false,
                        const std::function<void(const ResultatVintor&, QStringList& detail)>& suite = {});

}  // namespace Vintor
