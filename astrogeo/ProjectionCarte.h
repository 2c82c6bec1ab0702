#pragma once
// The map state shared by every layer of the astro-geography maps and the projection that reads
// it: a longitude and latitude (or right ascension and declination) to a position on the chart
// surface, on the flat map, the globe or sphere, the time cylinder and the heliocentric plane;
// the globe's set-up; and the segment that crosses the left or right edge of a flat map, cut at
// the edge. The map driver fills the state before the layers run; one map is drawn at a time.
//
// Surface positions are logical units of the chart surface: 1000 x 1000, origin at the centre,
// y growing downwards (north up on the maps).

#include <QString>
#include <array>
#include <cstdint>

namespace ASTROGEO {

inline constexpr float kLargeurLogique = 1000;
inline constexpr float kHauteurLogique = 1000;
// The globe model: a sphere of radius R seen from a point at distance D from its centre.
inline constexpr double kRayonGlobe = 3432;
inline constexpr double kDistanceVue = 53432;

// ---- Projection mode -----------------------------------------------------------------------
inline bool CartePlane = true;              // flat map; false: globe, sphere or cylinder
inline bool CarteSoustraireTS = false;      // the input is a right ascension: the sidereal time is taken off
inline bool CarteLongitudeAbsolue = true;   // the place longitude is added back (geographic longitudes)
inline bool CarteToutTracer = false;        // positions outside the map are drawn too
// ---- Output of the last projection ----------------------------------------------------------
inline float CarteX = 0, CarteY = 0;
inline bool CarteVisible = false;
// ---- The chart and the view ---------------------------------------------------------------------
inline double TempsSideralCarte = 0;       // RAMC of the chart drawn, radians
inline double LatitudeLieuCarte = 0;       // latitude of the map slot's place, radians
inline float LongitudeLieuRadians = 0;     // longitude of the map slot's place, radians, east positive
inline float LatitudeCentreCarte = 0;      // centre of the globe's view (or the chart's place on the flat map)
inline float LongitudeLieuCarte = 0;
// ---- Flat map extent and scales -------------------------------------------------------------
inline float CarteBorneOuest = -180, CarteBorneEst = 180, CarteBorneNord = 90, CarteBorneSud = -90;
inline float DecalageCarteX = 0, DecalageCarteY = 0;   // minus the centre of the extent, degrees
inline float EchelleCarteX = 1000.0f / 360, EchelleCarteY = -1000.0f / 180;   // surface units per degree
inline float UniteMinuteX = 1.0f / 22, UniteMinuteY = -1.0f / 11;             // plain map units per arc minute
inline float DemiLargeurCarte = 10800.0f / 22;
inline float LargeurQuinzeDegres = 900.0f / 22;
inline float FacteurZoomPlanisphere = 1;
inline float LimiteLatitudeCarte = 90;
inline bool CarteZoomee = false;
inline QString FichierCotesCarte = QStringLiteral("mwdb5.all");
inline float DureeCarteJours = 0;
inline float EchelleHelio = 1;
inline int32_t CouleurTraitCarte = 0;   // the map's line and text colour
inline float TailleSymboleCarte = 10;   // glyph size of the map being drawn
// ---- Globe --------------------------------------------------------------------------------------
inline float EchelleGlobeX = 0.1f, EchelleGlobeY = -0.1f;
inline float DistanceHorizonGlobe = 0;
inline float RayonGlobe = 0;
inline std::array<float, 2> RayonGlobeSortie{};   // 0 the enlarged view, 1 the other outputs
struct ConstantesGlobe {
    double s0 = 0, c0 = 1, sl = 0, cl = 1, s0sl = 0, s0cl = 0;
    double vx = 0, vy = kDistanceVue, vz = 0;   // the viewpoint
};
inline ConstantesGlobe Globe;

// Projects one position into CarteX, CarteY and CarteVisible. With `angle`, x and y are radians
// (longitude or right ascension, latitude or declination); without it x is in hours and y in
// degrees. On the heliocentric planets-motion map they are heliocentric coordinates.
void ProjeterPoint(bool angle, double x, double y);
// The globe's scales and constants from LongitudeLieuCarte, LatitudeCentreCarte, the chart zoom
// option (screen and enlarged view) and the surface's vertical ratio.
void InitProjection();
// The same with the globe scale given (tests and the benchmark, without a surface).
void InitProjectionEchelle(float echelleX, float rapportVertical);

// A piece of a segment on the flat map.
struct MorceauSegment {
    float xa = 0, ya = 0, xb = 0, yb = 0;
};
// The pieces of the segment from (x2, y2) to (x1, y1) on a flat map whose left and right edges
// are `bas` and `haut` (also the largest x step of a segment that does not cross the edge). A
// segment whose x step leaves [bas, haut] crosses the edge: it is cut there, at the height where
// the line crosses it, into (x2, y2)-(edge, y) and (other edge, y)-(x1, y1). Returns the count.
int DecouperSegment(float x1, float y1, float x2, float y2, float bas, float haut, std::array<MorceauSegment, 2>& m);
// Draws the segment on the surface of the current output mode (only the point (x1, y1) when
// CarteToutTracer is set), cut at the edges as above, in the colour.
void TracerSegment(float x1, float y1, float x2, float y2, float bas, float haut, int32_t couleur);

}  // namespace ASTROGEO
