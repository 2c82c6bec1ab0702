#pragma once
// The zodiac crown: the points of a chart window's point list (fixed stars, lunar mansions,
// midpoints, parts ...) shown around the zodiac of the drawn chart. Each item gets a small disc at
// its true place on an inner circle, a disc on the crown circle outside the zodiac where crowded
// items are spread at least 2 degrees apart, and a glyph or up to three letters stacked outwards.
// Its items become click zones of kind 5.
//
// The radii, the spreading and the letters are pure functions (tested as tables); the drawing
// reads the point list through ServicesCouronneZodiaque, which the owner of the point lists
// installs (least answer: no list, so nothing is drawn).

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Kind of the point list shown as the crown of the current chart (0 none).
inline int16_t VarianteReaffichage = 0;

namespace Visual {

// ---- Radii ----
struct EntreeRayonsCouronne {
    int16_t typeDessin = 0;          // TypeDessinCarte (layouts 6 to 8 count as type 1)
    int16_t premierSlotDessin = 1;   // first entry of SlotsDessin
    int16_t slotCourant = 0;
    float echelle = 1;               // E, EchelleCarte
    float zodiaqueExterieur = 400;   // outer circle of the zodiac
    float secondZodiaque = 0;        // outer circle of a second ring outside the zodiac (0 none)
    float zodiaqueInterieur = 350;   // inner circle of the zodiac
    float cercleInterieur = 250;     // inner circle of a dial (type 4)
    float anneauExterieur = 450;     // outer ring of a dial (type 4)
    std::array<float, 20> rayonsRoue{};
};
struct RayonsCouronne {
    float couronne = 0;   // RC: crown discs and letters
    float interieur = 0;  // RI: true-position discs
};
RayonsCouronne CalculerRayonsCouronne(EntreeRayonsCouronne e);

// ---- Spreading ----
inline constexpr double kEcartMinimalCouronne = 0.034906585;  // 2 degrees
// Spread positions of angles given in increasing order (radians), in the same order.
std::vector<double> EtalerAnglesTries(const std::vector<double>& tries);
// Spread positions of angles in any order, returned in the same order as given.
std::vector<double> EtalerAngles(const std::vector<double>& angles);

// ---- Letters ----
// Letter j (1 to 3) of a name on the crown: the j-th character, or on the left half of the chart
// (spread angle strictly between 110 and 290 degrees) the (4 - j)-th, so that the name reads from
// the outside in. Empty when the name is shorter.
QString LettreNom(const QString& nom, int j, double angleEtale);
// Number of letters of a list type (fourth Single non-zero: type -1 shows none).
int NombreLettres(int16_t type, bool sansLettres);

// ---- The list records ----
struct PointCouronne {
    QString nom;
    float valeur = 0;                 // ecliptic longitude, radians
    std::array<int16_t, 3> genres{};  // the kind bytes as numbers (character code - 48)
    int16_t type = 0;
    int32_t couleur = 0;
    float simple3 = 0;                // symbol number of type -5
    float simple4 = 0;                // type -1: non-zero means no letters
};

// DessinerCouronneZodiaque: draws the crown of the current chart window on the current surface;
// registerZones records a click zone of kind 5 per item.
void DessinerCouronneZodiaque(bool registerZones);

}  // namespace Visual

struct ServicesCouronneZodiaque {
    // The records of the current chart window's point list. Default: no list (nothing drawn).
    std::function<std::vector<Visual::PointCouronne>()> PointsListe;
    // The colour of a star catalogue (entries 273 to 276 of the colours). Default: OptCouleur(273 + n).
    std::function<int32_t(int16_t catalogue)> CouleurCatalogue;
    // Prepares the chart for the crown (frame redrawn, drawing flags, wheel orientation). Default: nothing.
    std::function<void()> PreparerTrace;
};
inline ServicesCouronneZodiaque ServicesCouronne;
