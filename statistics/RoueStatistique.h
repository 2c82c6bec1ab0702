#pragma once
// The wheel of counts of the graph kinds 5 to 9 of the distribution statistics: the classes of the
// run (360 degrees for kinds 5, 8 and 9, 36 sectors or decans of the chosen planet for kinds 6 and
// 7) around a circle, each count as the distance of a point from the centre, the points joined
// into a closed line; the circle of the mean count; the class lines and their labels; the glyph of
// the planet (and of the second planet of kind 8) at the centre.
//
// After a graph kind's run the state of the run (slot 0's name, the command, the kind, the classes,
// the two points, two values of the table and the counts) goes to the chart window's state file
// (texts/CommandesScript.h, "Stat" + the window's letter + ".Tmp"), and the wheel is drawn in the
// chart window, whose command becomes the statistics command. Printing that window or drawing it
// again (enlarged view, redisplay) reads the state file back and draws the same wheel: no chart
// file is read again.
//
// The geometry is a pure function of the kind and the counts (tested without a surface); the
// drawer draws it with the drawing primitives on the surface of the current output mode.

#include "texts/CommandesScript.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace GENSTT {

struct RoueComptes {
    double rayon = 200;        // R: the circle of reference
    double total = 0;          // the sum of the counts
    double sommet = 1;         // the largest count (1 when every count is 0)
    double echelle = 0;        // g: the distance from the centre of one count
    double moyen = 0;          // h: the circle of the mean count (R when it would be under 30)
    double interieur = 0;      // m: where the class lines start
    double etiquettes = 0;     // o: the radius of the class labels
    double largeur = 0;        // w: the width of one class, radians (negative: kind 7 turns the other way)
    int pasLignes = 1;         // a class line every `pasLignes` classes
    bool miroir = false;       // kinds 5 and 8: the angles mirrored (2 pi - a)
    bool polygone = false;     // there is at least one count to draw
};

// The geometry of the wheel of kind `genre` over the counts of its classes.
RoueComptes GeometrieRoue(int16_t genre, const std::vector<double>& comptes);
// The drawing angle of a position (in classes) on the wheel, the rotation of the wheel added.
double AngleRoue(const RoueComptes& r, double classe, double rotation);
// The label of class v: kind 6 the sector's number v + 1, kind 7 the sign's abbreviation and the
// decan's number, the other kinds the class number v.
QString LibelleClasseRoue(int16_t genre, int v);

// The two values of the state file for the counts of a graph kind: for the one-planet kinds 6
// and 7, the summed squared deviations of the planet's row from its mean divided by its total, and
// the row's deviation as the table shows it (the root of the first); 0 and 0 for the 360-degree kinds (no point
// row). Both 0 when the row has no count.
void ValeursEtatRoue(int16_t genre, const std::vector<double>& comptes, float& valeur1, float& valeur2);

// The counts of the state `etat` as they stand in the script variables (read from the state file
// or left by the run).
std::vector<double> ComptesEtat(const SC::EtatStatistique& etat);

// Draws the wheel on the surface of the current output mode: the chart window (0), the enlarged
// view (-1) or the printer (7). The chart window is prepared first and finished after, its heading
// written (not on the printer). Nothing without a surface.
void DessinerRoueStatistique(int16_t genre, const SC::EtatStatistique& etat);

// After a graph kind's run (CommandePrecedente the statistics command): the state file of the
// current chart window written, then the wheel drawn in that window. False when the state file
// could not be written (the user was told; the wheel is drawn all the same).
bool EcrireEtDessinerRoue(int16_t genre, int16_t point1, int16_t point2);

// The wheel drawn again from the state file of the current chart window, on the surface of the
// current output mode; false (nothing drawn) when the file is missing, unreadable or not of a
// graph kind.
bool RedessinerRoueStatistique();

// The letter of the current chart window's state file (0 for the first window).
int16_t FenetreEtatStatistique();

}  // namespace GENSTT
