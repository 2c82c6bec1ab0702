#pragma once
// The calendar time axis of the graph of dates (and of the other drawings with a time scale): the
// unit and step of its graduations chosen from the span shown (years, months with short or long
// labels, days, hours), the label of one graduation, the moving of a graduation date by whole
// units, the lighter minor graduations between two major ones, and the axis itself (its three
// frames, major graduations with their labels, short ticks in the label zone, the minor lines)
// drawn on any drawing surface (picture, printer, recording surface).
//
// The unit and step are global (UniteGraduation, PasGraduation), as the drawings that label their
// own scales read them after PasGraduationTemps. InstallationDessin installs PasGraduationTemps
// and TexteGraduationTemps as GRP::ServicesTransits' hooks of the same names.

#include <QString>

#include <cstdint>

class SurfaceDessin;

namespace TT {

// 2 years, 3 months (short labels), 4 months (long labels), 5 days, 6 hours; other: none.
inline int16_t UniteGraduation = 0;
// The step between two major graduations, in that unit.
inline double PasGraduation = 0;

// The frame of an axis, in the units of the drawing surface.
struct CadreAxeTemps {
    bool horizontal = true;
    float gauche = 0, largeurLibelles = 0, margeX = 0, droite = 0, longueurX = 0;
    float haut = 0, zoneHaut = 0, margeY = 0, bas = 0, longueurY = 0;
};

// Chooses the unit and step for a span of days; returns the caption of the axis ("2024.." for
// months, "3.2024.." for days, "5.3.." for the hours of a day, empty for years). The date parts
// are those of the start of the period.
QString PasGraduationTemps(float jour, float mois, float annee, double duree);
// The label of a graduation in the current unit: 2024, 03.24, 03.2024, 05.03, "05 14h".
QString TexteGraduationTemps(float annee, float mois, float jour, double heure);
// Moves a date by `pas` units of UniteGraduation and normalises it; a step of 0 or less moves it
// back to the start of its unit.
void AvancerDateAxe(int16_t calendrier, double pas, float& annee, float& mois, float& jour, double& heure);
// Moves a date by one minor step of the current major unit and step.
void PasGraduationMineure(int16_t calendrier, float& annee, float& mois, float& jour, double& heure);
// The day number of a graduation date.
double JourGraduation(int16_t calendrier, float annee, float mois, float jour, double heure);

// Draws the frames and graduations of the period from `debut` to `fin` (day numbers);
// PasGraduationTemps must have been called for that span. `debutUnite` puts the first graduation
// at the start of its unit (the option of the axes); otherwise the first day is made odd.
// `demarrage208` leaves out the minor graduations. `couleurCadre`: the colour of the frames.
void TracerAxeTemps(SurfaceDessin& s, const CadreAxeTemps& c, const QString& legende, double debut, double fin,
                    int16_t calendrier, bool debutUnite = false, int32_t couleurCadre = 0, bool demarrage208 = false);

}  // namespace TT
