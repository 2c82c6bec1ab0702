#pragma once
// The local space chart (command 465): a compass circle around which each shown point of the
// chart sits at its azimuth seen from the chart's place at the chart's moment, with a tick at its
// true azimuth, its glyph spread apart from crowded neighbours and its azimuth in whole degrees
// counted from the north through the east.

#include <QString>
#include <cstdint>
#include <vector>

namespace AZI {

// The azimuth text of the chart: an azimuth counted from the south through the west (radians)
// written from the north through the east in whole degrees, halves to even (359.6 is "360"; a
// point due north, the IC, is "0").
QString TexteAzimut(double azimutSud);

// The places of the glyphs around a circle: each angle (radians) moved as little as possible so
// that two neighbours are at least `ecart` apart (when the circle has room for them all).
std::vector<double> EtalerAngles(const std::vector<double>& angles, double ecart);

struct PointEspaceLocal {
    int16_t point = 0;
    double azimut = 0;    // from the south through the west, radians
    double hauteur = 0;   // radians
};
// The shown points of slot 0 with their horizontal places for the slot's place and moment.
std::vector<PointEspaceLocal> PointsEspaceLocal();

// Draws the chart on the surface of the output mode; the chart slots are as they were.
void DessinerEspaceLocal();

// The azimuth map (command 55): the sky seen from the chart's place, azimuth across and altitude
// up, the northern half folded onto the southern one; with its grid, the zodiac band, the points
// and the stars of the classes shown.
// The plot position of an azimuth (radians, from the south through the west) and an altitude:
// the azimuth is folded into [-pi, pi) and, in the northern half, onto the southern one (given
// back folded); x = azimuth in degrees x echelleX, y = -altitude in degrees x echelleY.
void ConvertirAzimutEcran(float echelleX, float echelleY, double& azimut, double hauteur, float& x, float& y);
// The map of the chart of the current command for the current slot, whose place and sidereal
// time it takes afresh.
void DessinerCielLocal();

}  // namespace AZI
