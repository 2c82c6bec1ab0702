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
// written from the north through the east in whole degrees, 0 to 359 (359.6 is "0").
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

}  // namespace AZI
