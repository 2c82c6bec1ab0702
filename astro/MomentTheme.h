#pragma once
// The chart moment of a slot (obliquity, nutation and sidereal offset), the table of sidereal
// zodiacs, and three special points: the Black Sun, the galactic centre and the galactic plane.

#include "core/CartesSlots.h"

#include <QString>
#include <cstdint>

namespace CANEW {

// Prepares SlotCourant for a day number: AyanamsaSlot, ObliquiteSlot, NutationSlot and
// AyanamsaCourant.
void PreparerDateTheme(double jour);
// The slot's offset, plus its nutation when OptInt(81) = 1.
double GetAyanamsa();
// The zero point of the slot's sidereal zodiac, radians.
double GetZeroSideral(int16_t slot);
// The offset at J2000 of a zodiac code, radians; -2 is first replaced by OptInt(6).
double GetAyanamsaBase(int16_t& zodiaque);
// The absolute offset at J2000 in degrees, formatted for the option dialogs.
QString GetAyanamsaTexte(int16_t zodiaque);
// The chart commands that take the predictive zodiac OptInt(167).
bool EstCommandePrevisionnelle(int16_t commande);
// The Black Sun record of the current slot (tropical longitude opposite the perihelion of the
// Sun's apparent orbit).
void CalculerPointVernal(PositionPoint& p);
// Installs PreparerDateTheme as the chart-moment service of the coordinate routines (start-up).
void InstallerServicesMoment();
// Stores the galactic centre (185) or plane (187) into a point of a slot; returns 0.
int16_t CalculerPointVoieLactee(int16_t code, int16_t point, int16_t slot);
// The ecliptic position of the galactic point at T (Julian centuries) for an obliquity.
void CalculerCentreVoieLactee(int16_t code, double t, double obliquite, double& longitude, double& latitude);

}  // namespace CANEW
