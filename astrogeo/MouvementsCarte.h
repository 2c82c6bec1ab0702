#pragma once
// The maps of the chart's points in motion: the planets-motion map (command 403), the tracks of
// the selected points over a number of months on the equatorial sky map (or, heliocentric, on a
// view of the solar system from above), each track ending after one revolution when asked; and
// the temporal cylinder (404), the sky wrapped around a cylinder whose height is time, with a
// graduation at the month changes and the points' tracks drawn solid in front and dashed behind.
// Both work on chart slot 2 and put it back, with the current slot and the point selections.

#include <QString>
#include <cstdint>

namespace ASTROGEO {

// The semi-major axis (astronomical units) of the points that end their track after one
// revolution: the Sun (the Earth's orbit), Mercury to Pluto, Chiron, Ceres; 0 for the others.
double DemiGrandAxe(int16_t point);
// The revolution in days of a point with an axis: a x sqrt(a) tropical years; 0 without.
double PeriodeRevolution(int16_t point);
// The period of the moving maps in days: OptInt2 52 months (12 when below 1).
double DureeMouvementJours();
// The step of the planets-motion map in days: the palette's step (1 day when it gives none that
// moves on), 30 times longer when no fast point (Sun, Moon, Mercury, Venus) is shown.
double PasMouvementJours(double pasPalette, const QString& selection);
// The temporal cylinder's graduation rule: a mark for the month change from `moisPrecedent` to
// `mois` on a period of `duree` days (up to 400 days every change; up to 1000 after an even
// month; longer, after June and December).
bool MarqueGraduation(double duree, int mois, int moisPrecedent);

// The whole planets-motion map and the whole temporal cylinder, after the driver's preparation.
void DessinerMouvementPlanetes();
void DessinerCylindreTemporel();

// What the last moving map drew: its steps and, per point, the steps of its track.
struct BilanMouvement {
    int pas = 0;
    int etiquettes = 0;
    int graduations = 0;
    int pointsPas[47] = {};
};
inline BilanMouvement DernierMouvement;

}  // namespace ASTROGEO
