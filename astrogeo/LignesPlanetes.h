#pragma once
// The planetary lines of a chart on the world map: for each point, the places on Earth where at
// the chart's moment it culminates (MC line), anti-culminates (IC line), rises (ascendant line)
// or sets (descendant line); and the parans, the latitudes at which two such lines meet, so that
// there the two points are angular together. The geometry is here, apart from the drawing
// (CartePlanetes.h), so that it is checked against independent computations.

#include <QString>
#include <cstdint>
#include <vector>

namespace ASTROGEO {

// Line kinds carry the numbers of the chart's angles.
enum GenreLigne : int16_t { kLigneMC = 19, kLigneAsc = 20, kLigneFC = 21, kLigneDsc = 22 };
inline constexpr double kSansLigne = -9999;

// The equatorial place of a point at the chart's moment.
struct PointEquatorial {
    int16_t point = 0;
    double ascension = 0;     // right ascension, radians
    double declinaison = 0;   // radians
};

// The longitude (radians, east positive, in [-pi, pi)) of the line of kind `genre` of a point at
// latitude `phi` (radians), for the sidereal time `tempsSideral` of the chart at the place of
// longitude `longitudeLieu` (radians, east positive): RA - (RAMC - place longitude) - hour angle.
// False (and no longitude) where the point never rises or sets, for the ascendant and descendant
// lines.
bool LongitudeLigne(const PointEquatorial& p, int16_t genre, double phi, double tempsSideral, double longitudeLieu,
                    double& longitude);

// The latitude samples of the paran search: -90 to 90 degrees in steps of 2.5 (73 rows).
inline constexpr int kRangsParans = 73;
inline constexpr double kPasParans = 2.5;
inline constexpr double kLatitudeMaxParan = 63.75;

// A curve: one line of one point, with its longitude in degrees at each latitude row (kSansLigne
// where it has none).
struct CourbeCarte {
    int16_t point = 0;
    int16_t genre = 0;
    std::vector<double> longitudes;   // kRangsParans rows, from -90 degrees up
};
// The four curves of each point (MC, ascendant, IC, descendant, in this order) sampled on the
// paran rows.
std::vector<CourbeCarte> CalculerCourbes(const std::vector<PointEquatorial>& points, double tempsSideral,
                                         double longitudeLieu);

struct Paran {
    int16_t point1 = 0, genre1 = 0;   // the first curve (the earlier in drawing order)
    int16_t point2 = 0, genre2 = 0;
    double latitude = 0;              // degrees north
    double longitude = 0;             // degrees east, in [-180, 180)
};
// The parans of the curves: for each pair of curves and each window of three rows, the crossing
// of their longitude difference found by three-point interpolation, within 63.75 degrees of
// latitude. Parallel lines (two meridian lines) make none; a crossing that two windows both hold
// is listed once. Pairs in drawing order, windows from the south up.
std::vector<Paran> ChercherParans(const std::vector<CourbeCarte>& courbes, const std::vector<PointEquatorial>& points,
                                  double tempsSideral, double longitudeLieu);

// Spreads edge labels: their x sorted ascending are cut into clusters closer than `ecart` apart,
// each cluster centred on its mean with labels `ecart` apart. Returns the label x in the order
// of `x` (not sorted).
std::vector<float> EtalerEtiquettes(const std::vector<float>& x, float ecart);
// The spacing of the edge labels for n shown points: 20 up to 18, 15 to 23, 10 to 28, 5 to 33,
// then 0.
float EcartEtiquettes(int n);

}  // namespace ASTROGEO
