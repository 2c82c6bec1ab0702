#pragma once
// Spherical astronomy shared by the whole program: ecliptic, equatorial and horizontal
// coordinates, the local sidereal time of a chart slot, parallax, occultation by the Moon.
// Angles in radians unless said otherwise; day numbers are days from J2000.0 in UT.

#include "core/CartesSlots.h"

#include <functional>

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

// The RAMC of a slot for a day number; stored into TempsSideralSlot(slot) and TempsSideralCourant.
void CalculerTempsSideral(double jour, int slot);
// Slot-free local sidereal time for a day number and an east longitude in degrees.
double TempsSideralLocal(double jour, double longitudeDegres);

// Topocentric correction.
PositionPoint CalculerParallaxeLune(int slot);
void CalculerParallaxePoint(double hauteur, double& longitude, double& latitude, double distance);
void CorrigerParallaxe(double hauteur, double distance, double declinaison, double angleHoraire,
                       double& correctionAscension, double& correctionDeclinaison);

// True when the Moon hides the point for the place of the slot.
bool CalculerAspectMondainLocal(int point, int slot);
void EffacerVitessePoint(int slot, int point);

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
};
void InstallerServices(Services s);

}  // namespace AutresCalAstronomie
