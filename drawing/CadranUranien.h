#pragma once
// The Uranian dials (drawing types 12, 13, 14 and 16: the 22.5, 90, 360 and 45-degree dials): a
// face that turns with its pointer, and around it one ring of folded positions for each chart
// level. Dessin::DessinerCarte draws a dial type through DessinerCadranUranien.
//
// Angles are drawing angles in radians, read counter-clockwise with the vertical axis up: a
// position spread over the circle (folded onto the dial arc and multiplied by the harmonic) is
// drawn at -spread - offset (offset Uranian::DecalageDial: -pi/2, the dial's 0 mark at the top;
// 0 for the 360-degree dial). The pointer angle `a` of a level (ZonesClic.angleCadran, in
// (-pi, pi], -pi/2 at rest) gives the pointer's folded position, published as point 23 of every
// slot: (-(a + pi/2) / H) modulo 2 pi / H; the pointer is drawn at the drawing angle of that
// position, so that it points at the points it reads.
//
// The face is drawn in dial mode (Uranian::ModeDial): the hypothetical planets are part of the
// rings, and the user's options are back whole when the drawing ends.

#include "drawing/DessinCarte.h"
#include "platform/SurfaceDessin.h"

#include <cstdint>

namespace Dessin {

// Radii of a dial face for a size factor s (1 on a 1000-unit chart picture).
struct MetriqueCadran {
    float s = 1;
    float R = 286;      // face
    float Ra = 281;     // graduated circle
    float Rb = 243.5;   // degree scale
    float T = 15;       // text size unit
    float Rext = 366.08f;
};
MetriqueCadran CalculerMetriqueCadran(float taille);

// Drawing angle of a longitude (radians) on a dial of harmonic H with the rotation offset.
double AngleDessinCadran(double longitude, float harmonique, float decalage);
// Surface point of a drawing angle at a radius (vertical axis up).
QPointF PointCadran(double angle, double rayon);

// Draws the dial of the drawing type with the rings of the levels of `p`; the pointer angle of
// each level is ZonesClic.angleCadran.
void DessinerCadranUranien(SurfaceDessin& surface, const ParametresDessinCarte& p);

}  // namespace Dessin
