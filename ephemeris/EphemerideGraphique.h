#pragma once
// The graphic ephemeris: for a period, one curve per chosen chart point, its longitude (reduced by
// a harmonic) or its declination against the date, on any drawing surface. The frame and its
// scales (longitude graduations by harmonic, declination graduations in steps of 5°, north and
// south told apart or folded), then the curves sampled every 3 units of the time axis (at most a
// day apart with the Moon), cut where a longitude leaves one edge and continued from the other,
// with the points where each piece leaves and re-enters the plot.
//
// The positions come from a function of the caller (the chart computation of slot 2 in the
// program, see PositionsSlot2); nothing here reads or writes the options. The labels of the
// curves' ends at the plot edges are not drawn here.

#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class SurfaceDessin;

namespace GraphicEphemeris {

// A point's value at a day number (days from J2000.0, UT): longitude or declination, radians.
using FonctionValeur = std::function<double(int16_t point, double jour)>;

struct ParametresGraphique {
    double debut = 0, fin = 366;         // period, day numbers
    std::vector<int16_t> points;         // curve points (1 the Moon)
    bool declinaison = false;            // plot the declination instead of the longitude
    int harmonique = 1;                  // longitude axis covers 360 / h degrees
    bool datesHorizontales = true;       // time across (else downwards)
    bool valeursAbsolues = false;        // declinations folded to their absolute value
};

// The geometry of the plot in the surface's units.
struct Trace {
    double gauche = 0, haut = 0, droite = 0, bas = 0;   // plot edges PL, PT, PR, PB
    double largeur = 0, hauteur = 0;                    // LargeurTrace, HauteurTrace
};

struct Courbe {
    int16_t point = 0;
    std::vector<std::vector<QPointF>> morceaux;   // pieces of polyline, in surface units
    std::vector<double> dates;                    // the day number of every sample, in order
};

struct Graphique {
    Trace trace;
    double pasJours = 1;         // days between two samples
    std::vector<Courbe> courbes;
    int graduations = 0;         // graduations drawn on the value axis
};

// Fraction of the value axis for a value (radians): longitude reduced by the harmonic and divided
// by 2 pi; declination 0.5 - v / range (north up), or |v| x 2 / range when folded (`tirets` set
// for a southern value).
double FractionEchelle(const ParametresGraphique& p, double valeur, bool* tirets = nullptr);
// Position along the value axis of a fraction.
double PositionDepuisFraction(const ParametresGraphique& p, const Trace& t, double f);

// Where a longitude segment from (x1, y1) to (x2, y2) that wrapped leaves the plot and where it
// comes back (dates horizontal: through the top or the bottom edge; vertical: left or right).
void PointsCoupureBord(const ParametresGraphique& p, const Trace& t, QPointF precedent, QPointF nouveau,
                       QPointF& sortie, QPointF& entree);

// Draws the whole graph on the surface (its current scale) and returns what was drawn.
Graphique Dessiner(SurfaceDessin& surface, const ParametresGraphique& p, const FonctionValeur& valeur);

// Pen width of the curves: 2 when the options double the lines (OptInt(193) = 1), else 1, plus
// OptInt(78) while printing (ModeAffichage 7). The chart wheel's rings and the time axis of the
// graphic cycles take it too (ServicesDuDessin.GetNombreBandes, installed by the windows layer).
int16_t GetEpaisseurTrait();

// The values of the chart computation: slot 2 computed at the date, with the place of slot 1.
FonctionValeur PositionsSlot2(bool declinaison);

}  // namespace GraphicEphemeris
