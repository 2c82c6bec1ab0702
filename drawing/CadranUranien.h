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
// The face's texts are sized against a unit of their picture (a pixel of a 96-dot screen for a
// unit), so that they keep their place on the face on a window's one picture, on the half or third
// of a window of several and on paper alike.
//
// The face is drawn in dial mode (Uranian::ModeDial): the hypothetical planets are part of the
// rings, and the user's options are back whole when the drawing ends.

#include "drawing/DessinCarte.h"
#include "platform/SurfaceDessin.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Dessin {

// The face's size over the size that fills its picture, by the output and the window's layout: the
// chart size of the output (the chart size option on screen), the dial's print scale where that is
// 1 off the chart window (the enlarged view, a landscape page), and the enlarged view's margins of
// the superposed layouts and of the main picture of three. The factors by which the layouts of two
// or three pictures and of several rings fit the face to their pictures are the fit itself here:
// the face and its rings fill their own picture whatever its size and however many rings it has.
// The face never grows past its picture.
float FacteurSortieCadran();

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
// While it lives, the drawing routines of this file draw in the wheels' frame (the ordinates of
// the surface counted upward, as GR::SinusEchelle counts them): for the rings of the crown wheels.
class RepereRoue {
public:
    RepereRoue();
    ~RepereRoue();
    RepereRoue(const RepereRoue&) = delete;
    RepereRoue& operator=(const RepereRoue&) = delete;

private:
    double m_sens;
};

// A graduated ring of a dial or of a harmonic wheel (also the crown wheels' rings): the harmonic H
// (0: nothing), labels at the half degrees of the 22.5-degree dial, the label size factor, the
// drawing angle of the ring's 0, the radius of the ticks and of their labels, ticks outward or
// inward, the colours of the ticks and of the labels, the size factor s.
//   90-degree dial (H neither 1 nor 8 or more): a tick every 2 degrees of drawing angle (half a
//   degree of the dial), 5s, 10s every 4, 15s with a label every 20, 20s with a label every 40;
//   H >= 8: every dial quarter degree 5s, half 10s (labelled on the 22.5-degree dial when asked),
//   whole 20s with a label; H = 1: 5s, 10s every 5, 15s every 10, 20s with a label every 30 (none
//   at the four axes of an inward ring); the crown wheels (drawn only with OptInt(41)): 15s with a
//   label every 10 dial degrees, 10s every 5, 5s for the others with OptInt(41) = 2.
// Labels past the half arc count back (inward rings); a crown wheel without OptInt(39) labels the
// degree within its sign.
struct GraduationsAnneau {
    float harmonique = 4;
    bool demiLibelles = true;
    float taille = 0.8f;
    double angle = 0;
    double rayon = 0;
    double rayonLibelles = 0;
    bool exterieur = false;
    int32_t couleur = 0;
    int32_t couleurLibelles = 0;
    float echelle = 1;
};
void GraduationsCadran(SurfaceDessin& surface, const GraduationsAnneau& g);
// The degree scale inside the graduations: every 5 degrees of the 90-degree dial, every half degree
// of the 22.5-degree dial, every degree for H 8 and more, every sign for H 1; the label of a
// position before the half arc is the arc less it, so that both sides of the pointer read alike.
void EchelleCadran(SurfaceDessin& surface, float harmonique, float taille, double angle, double rayon,
                   double decalage, int32_t couleur, float echelle);
// A ring of ticks every 4 degrees of drawing angle, outward from the radius by the length (three
// quarters of it off the multiples of 20 degrees).
void TraitsCadran(SurfaceDessin& surface, double angle, double rayon, double longueur, int32_t couleur);
// The marked sectors of a dial face as (x, w), degrees of drawing angle: the arc from P - x to
// P - x - w, P the pointer's direction. Every other 5 degrees of the 90-degree dial, every other
// degree of the dials of 8 and more mirrored about the pointer, six signs of the 360-degree dial.
std::vector<std::pair<double, double>> SecteursCadran(float harmonique);

// One ring of folded positions around the face: its inner and outer edges, the radius of its
// glyphs, and whether it carries the graduations (the first ring: outward from the face, their
// labels at `rayonLibelles`) or the 4-degree ticks inward from its outer edge (the others).
struct AnneauCadran {
    double interieur = 0;
    double exterieur = 0;
    double symboles = 0;
    bool graduations = false;
    double rayonLibelles = 0;
};
// The rings of `nombre` levels: one level takes the space to R' + T with its glyphs at R' - T; with
// several, the first spans 55s (50s on the directions dial of command 419), the others 45s (40s),
// their glyphs at the middle of the first and at 0.57 outer + 0.43 inner of the others.
std::vector<AnneauCadran> AnneauxCadran(const MetriqueCadran& m, int nombre, bool directions90);

// Places of labels round a circle (radians) so that no two are closer than `ecart`: runs of close
// labels are spread evenly about their mean; labels far enough apart keep their angles.
std::vector<double> EtalerAngles(const std::vector<double>& angles, double ecart);

// The centre of the pointer's reading, a box of the given size: the face's centre when the box
// clears the crosshair (the axes at the given drawing angles, from the centre circle's radius to
// rAxes, and that circle), else the nearest place, by steps of `pas`, along the middle of the widest
// angle between two axes where it clears them.
QPointF PlaceLectureCadran(SurfaceDessin& s, QSizeF boite, const std::vector<double>& axes, double rCentre,
                           double rAxes, double pas);

// The pointer figure drawn over the face (option 155): around (x0, y0), turned to the drawing
// angle p, at the scale k of the face radius, in the colour given with a pen 10 k wide.
void FigureAiguille(SurfaceDessin& surface, const MetriqueCadran& m, double p, double k, double x0, double y0,
                    int32_t couleur);

// One point of a dial ring of a wheel (the ring drawer's ServicesRoue.DessinerPointDial): its glyph
// with its click zone and station mark, its tick and link (GRP::PointDialDefaut) in the colour given
// (the point's own for -1), and on drawing type 17 the angle mark of the MC and the Ascendant at
// the glyph, 0.48 of the width of the wheel's two outer rings long.
void PointDialRoue(int16_t slot, double rotation, int16_t point, float position, float angleAffiche, float taille,
                   int32_t couleur, float rs, float ri, float re);

// Set while the pointer is being dragged: the face is drawn in light grey (and without the
// midpoint chords) until the button is released.
inline bool ApercuCadran = false;

// Draws the dial of the drawing type with the rings of the levels of `p`; the pointer angle of
// each level is ZonesClic.angleCadran.
void DessinerCadranUranien(SurfaceDessin& surface, const ParametresDessinCarte& p);

}  // namespace Dessin
