#pragma once
// The layers of the sky maps (celestial map 300, local space map 393, celestial sphere 490): the
// great circles of the sky with their names and pole marks, the grey hatching below the horizon,
// the coordinate grid with its labels, the zodiac band with the sign glyphs, the chart's points
// as glyphs, the house division lines of the local sphere and the azimuth lines of the local
// space map. Positions are right ascension and declination in radians, handed to ProjeterPoint;
// the map driver sets the projection state before the layers run.

#include "drawing/GlyphesEtales.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ASTROGEO {

// Circle kinds of DessinerCercleCeleste.
inline constexpr int16_t kCercleEcliptique = 1;
inline constexpr int16_t kCercleLongitude = 2;     // circle of ecliptic longitude (angle), latitude -60..60
inline constexpr int16_t kCercleEquateur = 4;
inline constexpr int16_t kCercleMeridien = 5;
inline constexpr int16_t kCercleVertical = 7;      // vertical circle of an azimuth (angle)
inline constexpr int16_t kCercleHorizon = 8;

// One step of a line drawn point by point: projects (a, b) and joins it to (px, py) unless px is
// 9999 (no previous point); 10000 marks the point with a cross. With `sautVerifie` the join is
// left out when the two points are half the map's width apart. A hidden point ends the piece
// (px = 9999) unless CarteToutTracer is set; on the time cylinder every point counts as seen.
// A non-empty label is written 15 units above the point. (px, py) become this point's position.
void AjouterPointLigne(bool sautVerifie, float& px, float& py, double a, double b, const QString& etiquette,
                       int32_t couleur);
// A great circle of the sky (kinds above) with its name at two places, its pole marks (P and P'
// on the equator and the meridian, Z and Z' on the horizon) and the compass letters of the
// horizon. `graduations` puts a tick on the ecliptic at each sign's start; `zodiaqueAbsent`
// writes the sign glyphs along it. `angle` (radians) is the longitude of a kind-2 circle, the
// azimuth of a vertical circle and the extra right ascension of the meridian. The label of a
// vertical circle is written at both of its ends on a zoomed local space map ("¤" and a number:
// that glyph).
void DessinerCercleCeleste(int16_t type, const QString& etiquette, bool graduations, bool zodiaqueAbsent, double angle,
                           int32_t couleur);
// The compass letter of the horizon at azimuth 0, 90, 180 or 270 degrees (counted from the south
// through the west), empty elsewhere.
QString LettreHorizon(int azimutDegres);
// The horizon line and, with `hachurer`, the part of the sky below it hatched.
void HachurerSousHorizon(bool hachurer);
// The dotted equator and the dotted parallels with their labels; on the sphere its outline when
// printing.
void DessinerGrilleCoordonnees(bool equateur, bool grille);
// The text of a grid label: the number without its sign, then the letter of its side (E or W
// for a longitude, N or S for a latitude; none for 0).
QString EtiquetteGrille(int valeur, bool longitude);
// The sign glyphs of the zodiac band, at their places beside the band on the current projection
// (ecliptic places taken as the band draws them); the map keeps these places free before it writes
// the labels of its circles, so that no label stands under a sign.
std::vector<GR1::GlypheAPlacer> SignesBandeZodiacale();
// The zodiac band along the ecliptic with the sign glyphs (zodiaque) and the chart's points as
// glyphs with their click zones (points), the latter at their opposite places (oppose).
void DessinerSymbolesPlanetes(bool zodiaque, bool points, bool oppose);
// The division lines and numbers of the houses of the local sphere (OptInt 4: 0 none, 1 and 2
// the division lines, 7 to 9 circles of ecliptic longitude through the cusps).
void DessinerCerclesMaisons();
// The local space map's azimuth lines: those of the intermediate house cusps with the house
// numbers at the houses' middles, and those of the points shown (on the flat map both ways).
void DessinerAzimutsMaisons();
void DessinerAzimutsPoints();
// The horizontal place of a point of a slot: altitude and azimuth (radians, azimuth from the
// south through the west) for the map's place latitude and sidereal time.
void HorizontalPoint(int16_t slot, int16_t point, double& hauteur, double& azimut);

}  // namespace ASTROGEO
