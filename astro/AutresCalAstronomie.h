#pragma once
// Spherical astronomy shared by the whole program: ecliptic, equatorial and horizontal
// coordinates, the local sidereal time of a chart slot, parallax, occultation by the Moon.
// Angles in radians unless said otherwise; day numbers are days from J2000.0 in UT.

#include "core/CartesSlots.h"

#include <QString>
#include <functional>

// The chart point on which the point popup menu was opened (-1 none) and its chart level: the
// body and the slot of the heliacal table. The popup menu sets them.
inline int16_t PointMenuContextuel = -1;
inline int16_t NiveauPointMenu = 0;

namespace AutresCalAstronomie {

// sens -1: ecliptic latitude/longitude -> declination/right ascension; +1 the reverse.
// Uses the obliquity of the current slot.
void ConvertirEcliptiqueEquatorial(int sens, double b, double l, double& b2, double& l2);
// sens 1: declination/right ascension -> altitude/azimuth (from the south towards the west);
// -1: altitude/azimuth -> declination/right ascension.
void ConvertirEquatorialAzimutal(int sens, double latitude, double ramc, double b, double l, double& h, double& a);
void CalculerAzimutHauteurPoint(int slot, double latitudePoint, double longitudePoint, double& hauteur, double& azimut);
// True when the Sun of the slot stands above -0.61 degrees of altitude.
bool EstPointAuDessusHorizon(int slot);

// Greenwich apparent sidereal time in degrees, not reduced: the IAU 1982 mean sidereal time plus
// the equation of the equinoxes (IAU 1994: the IAU 1980 nutation in longitude times the cosine of
// the mean obliquity, and its two small terms in the Moon's node), for the day number `jour` (UT)
// with the time of day taken from `jourHeure`. For an ordinary chart both are the same; a
// direction chart keeps the hour of the natal moment on a later day.
double TempsSideralGreenwichDegres(double jour, double jourHeure);

// The RAMC of a slot for a day number; stored into TempsSideralSlot(slot) and TempsSideralCourant.
void CalculerTempsSideral(double jour, int slot);
// Slot-free local sidereal time for a day number and an east longitude in degrees.
double TempsSideralLocal(double jour, double longitudeDegres);

// Topocentric correction.
PositionPoint CalculerParallaxeLune(int slot);
void CalculerParallaxePoint(double hauteur, double& longitude, double& latitude, double distance);
void CorrigerParallaxe(double hauteur, double distance, double declinaison, double angleHoraire,
                       double& correctionAscension, double& correctionDeclinaison);

// Equation of time of SlotCourant in degrees (also kept in EquationTempsSlot), at noon UT of
// the chart's day when aMidi; the Sun's declination comes out through the second argument.
float CalculerEquationDuTemps(bool aMidi, double& declinaison);
// The Moon at the lunation of a code (30/170 new, 31/172 full, 171 first and 173 last quarter)
// nearest the day, copied into a point of a slot; `jourEvenement` gets the lunation's day
// number, or -2451545 when the code names none.
void CalculerPointAutreDate(double jour, int slot, int code, int point, double& jourEvenement);
// Node points (codes 79, 80, 85, 86) and Black Moon points (81..84, 87..90) into a point of a
// slot, at the slot's working date.
void CalculerNoeudsLune(int slot, int code, int point);
void CalculerLuneNoire(int slot, int code, int point);

// True when the Moon hides the point for the place of the slot.
bool CalculerAspectMondainLocal(int point, int slot);
void EffacerVitessePoint(int slot, int point);
// The Sun's unequal hour of SlotCourant (0 at sunrise, 12 at sunset, 0..24) through `heure`;
// returns the weekday (0 Sunday) of the local mean date (day number + place longitude / 360).
int16_t CalculerHeureSoleilLocale(float& heure);
// Longitude (degrees) and daily motion (degrees a day) of a point of SlotCourant at a day number,
// by the technique of CommandeCarte: profections and symbolic directions (99, 121), solar arcs
// (407, 408), the logarithmic life-time scale (621), otherwise the point itself at that date.
void CalculerPointDirige(int point, double jour, double& longitude, double& vitesse);
// Position and daily motion of an angle (or of a point kept at its mundane position) of the
// current slot at a day number, from the house circle through its mundane position.
PositionPoint CalculerVitesseAngle(int point, bool vitesseSeule, double jour);

// Services of the chart calculation and of other techniques, installed by them.
struct Services {
    // Prepares the chart moment of a day number for the current slot (sets its obliquity,
    // nutation and sidereal offset).
    std::function<void(double jour)> PreparerDateTheme;
    // The technique date of a command: the natal moment for direction and progression
    // charts, otherwise the day itself.
    std::function<double(int commande, double jour, int slot)> GetDateTechnique;
    // Whether a chart point depends on the birth time.
    std::function<bool(int point)> PointDependDeHeure;
    // Days from a day number to the nearest moment where the Moon stands the phase angle
    // (degrees) from the Sun (the lunation search of the date engines).
    std::function<double(double angleDegres, double jour)> ChercherLunaison;
};
void InstallerServices(Services s);
// Installs the chart moment alone, keeping the other services.
void InstallerPreparerDateTheme(std::function<void(double jour)> f);

// ---- Heliacal phenomena, rising and magnitude ------------------------------------------------
// Whether a body stands visible: the Sun and body altitudes in radians, by the limits of the body
// in twilight (degrees: Venus 3 and -4, Mars 3 and -8, Jupiter 2 and -6, any other 3 and -7).
bool TesterVisibiliteHeliaque(double hauteurSoleil, int16_t point, double hauteur);
// The limits B (body) and C (Sun) of a body in twilight, degrees.
void LimitesHeliaques(int16_t point, double& limiteCorps, double& limiteSoleil);
// Apparent magnitude of a planet 2..9 of SlotCourant (a star point: its catalogue magnitude);
// 360000 when the body has none.
double CalculerMagnitude(int16_t point);
// The day number near `jour` at which the point reaches the target altitude (radians), rising
// (soir false) or setting; its altitude and azimuth there. -2451545 when the iteration fails.
double ChercherHeureLever(int16_t slot, double jour, int16_t point, double cible, bool soir, double& hauteur,
                          double& azimut);
// The table of the heliacal phenomena of PointMenuContextuel over the year after the chart of
// NiveauPointMenu's entry slot.
void AfficherPhenomenesHeliaques();
// The morning (soir false) or evening phenomena of a body of a slot, as table rows.
void ChercherPhenomeneHeliaque(bool soir, int16_t slot, int16_t point);
// One row of the heliacal table (altitudes in radians, arcus visionis in degrees).
void EcrireLigneHeliaque(bool phenomene, int16_t type, double jour, double valeurSoleil, double azimutSoleil,
                         int16_t point, double hauteur, double azimut, double magnitude, double arcusVisionis);
// Daily rate of a point of SlotCourant (radians a day): kind 1 right ascension, 2 declination,
// 3 declination from the Sun's centre.
double ChercherDatePointLocal(int16_t point, int16_t genre, double jour);

// Services of the date searches and the lunation tools used by the heliacal table.
struct ServicesHeliaques {
    // The new moon of the lunation tools for a chart: the day number of the syzygy N
    // (mode 4). Default: the new moon of the lunation of the day (lunation search).
    std::function<double(int16_t calendrier, double jourNatal, double jour)> GetDateSyzygie;
    // The text cell of a date of a result line. Default: the date and time, UT.
    std::function<QString(double jour, int16_t calendrier)> TexteLigneDate;
};
void InstallerServicesHeliaques(ServicesHeliaques s);

}  // namespace AutresCalAstronomie
