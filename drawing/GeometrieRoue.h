#pragma once
// The geometry of the chart wheel: its scale, the radii of the classic frame and of the crown
// layouts, the rings being drawn, and the rotation. The scale and radii are computed by the wheel
// geometry (GRP::CalculerEchelleCarte for the classic types, GR::CalculerRayonsRoue for the crown
// layouts) before a wheel is drawn; every other wheel routine reads them and never computes a
// radius of its own from scratch.
//
// Lengths are in drawing units of the current surface, measured from the wheel's centre (the
// origin of the surface's user scale). A longitude L on a circle of radius R lies at
// x = R cos(a), y = R sin(a) * RapportVertical(0), with a = RotationSlot(slot) - L.
//
// EchelleCarte, TailleSymboles, RayonZodiaqueExterieur, RayonCadreExterieur, RayonFinAspects,
// RotationRoue, RotationSlot, NombreAnneaux, GenreImage, NombreImagesFenetre and the other state
// that the device layer reads already live in EtatDessin.h; TypeDessinCarte is core's
// (core/EtatCarte.h).

#include "drawing/EtatDessin.h"

#include <array>
#include <cstdint>
#include <functional>

// ---- Scale box of a chart picture ----
// Width and height of the user scale of a chart picture (1000 x 1000 for a chart window); the
// scale runs from minus half to plus half of each.
inline int32_t LargeurEchelleCarte = 1000;
inline int32_t HauteurEchelleCarte = 1000;

// ---- Radii of the classic frame ----
// Inner circle of the zodiac ring (also the edge of the aspect area of the classic type).
inline float RayonZodiaqueInterieur = 350.0f;
// Outer circle of the second ring outside the zodiac (crown content, sidereal ring, nakshatras);
// 0 when there is none.
inline float RayonCouronneExterieur = 0.0f;
// The aspect circle, inner edge of the houses.
inline float RayonAspects = 250.0f;
// Circle that bounds the aspect lines.
inline float RayonCercleAspects = 250.0f;

// ---- Radii of the crown layouts (GR::CalculerRayonsRoue) ----
// 0/1 zodiac crown inner/outer; ring k = 1..3 at base b = 2 + 5 (k - 1): b inner, b + 1 glyph
// circle, b + 2 outer, b + 3 / b + 4 inner / outer edge of its house band; 17 aspect circle of
// the crown layouts; 18/19 the extra outer band of the triple zodiac.
inline std::array<float, 20> RayonsRoue{};
// Width of the house band inside each ring of a crown layout (0, 10, 20 or 30), not scaled.
inline int16_t LargeurBandeMaisons = 0;
// Drawing types 20, 21, 22 (or start code 234): crown layouts with wider rings.
inline bool CouronneBC = false;

// ---- Rings and pictures ----
// Ring being drawn (1 = first chart); a ring counts as the first when (AnneauCourant == 1)
// differs from PremierAnneauInverse.
inline int16_t AnneauCourant = 1;
inline bool PremierAnneauInverse = false;

// ---- Contents of the frame ----
// Crown around the zodiac of the classic type: 0 none, 1 decans, 2 terms, 3 lunar mansions,
// 4 lunar houses, 5 nakshatra rulers (type 10).
inline int16_t ContenuCouronne = 0;
// Kind of point list shown in an outer crown around the whole wheel (0 none).
inline int16_t CouronneListe = 0;
// Degree graduations are drawn on the zodiac ring.
inline bool GraduationsActives = true;
// The outer sidereal ring of the double zodiac shows stars or constellation figures.
inline bool ZodiaqueSideralFigure = false;

// ---- Orientation ----
// Orientation code of the wheel for the current chart (normally OptInt(188)).
inline int16_t OrientationRoue = 1;
// Rotation kept between drawings while a chart is stepped in time; -9999 none.
inline float RotationMemorisee = -9999.0f;
inline constexpr float kAucuneRotation = -9999.0f;
// Zodiacal-circle style read by the orientation.
inline int16_t StyleCercleZodiacal = 0;

// ---- Anchors of the aspect ribbons ----
// Filled by the rings only when OptInt2(148) = 2 (ribbon style of the aspects): for point p of a
// slot, entry p is the inner end of its tick, p + 47 the outer end, p + 94 the point beside the
// glyph. Cleared by the crown wheel; read by the aspect drawing.
struct AncragesSlot {
    std::array<float, 141> x{};
    std::array<float, 141> y{};
};
inline std::array<AncragesSlot, 4> AncragesAspects{};

// ---- Routines of the wheel built apart ----
// The station marks, the transit paths and the aspect lines are drawn by their own modules; the
// wheel calls them through these entries, which those modules install (Dessin::InstallerServices).
// An empty entry draws nothing.
struct AppelsRoue {
    // GRP::DessinerMarqueStation(size, point, slot, colour, x, y): the station letter beside the
    // glyph drawn at (x, y).
    std::function<void(float taille, int16_t point, int16_t slot, int32_t couleur, float x, float y)>
        DessinerMarqueStation;
    // GRP::DessinerTrajectoires(inner radius, outer radius): the transit paths of the period.
    std::function<void(float rayonInterieur, float rayonExterieur)> DessinerTrajectoires;
    // ASP::DessinerAspects(redraw, mode, point choice): the aspect lines of the chart level.
    std::function<void(bool redessin, int16_t mode, int16_t choixPoints)> DessinerAspects;
};
inline AppelsRoue AppelsDeLaRoue;
