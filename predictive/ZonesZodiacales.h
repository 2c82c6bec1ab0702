#pragma once
// The step-by-step search of zodiacal configurations (command 545): a period walked at a fixed
// step, each chosen planet tested against its zone of the zodiac and its motion ("R" retrograde,
// "D" direct, else any), and for each planet and for all of them together (point 18) the runs of
// consecutive steps in which the conditions hold. The runs are kept in memory for the whole walk
// (one record a run, updated in place), then listed one table a planet. The settings are those
// that the dialog of predictive/RecherchePasAPas.h writes. Owns no hook: the table producers call
// RechercheZodiacalePasAPas.

#include "predictive/FichierDates.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace D2 {

// The point of the runs of all tested points together.
inline constexpr int16_t kPointEnsemble = 18;

struct ZonePoint {
    int16_t point = 0;
    double bas = 0, haut = 0;   // degrees; bas >= haut: the zone goes through 0°
    QChar mouvement = u' ';     // 'R' retrograde, 'D' direct, else no condition
};

// True when a longitude (degrees) lies in the zone from `bas` to `haut`.
bool DansZone(double longitude, double bas, double haut);

// The longitude (degrees) and the speed (degrees a day) of a point at a day number.
using FonctionPoint = std::function<void(double jour, int16_t point, double& longitude, double& vitesse)>;

struct ResultatZones {
    // The runs of each tested point and of kPointEnsemble: date 1 and 2 the first and last steps,
    // positions 1 and 2 the longitudes then (radians), moving point 1 the point + 48 (72 for all
    // points together).
    std::map<int16_t, std::vector<EnregistrementDate>> passages;
    long pas = 0;
    bool interrompue = false;
};

// Walks the period from `debut` to `fin` (day numbers) at `pas` days (Single precision); `arret`
// is polled at every step. With no point, every step holds the whole configuration.
ResultatZones ChercherZones(double debut, double fin, float pas, const std::vector<ZonePoint>& points,
                            const FonctionPoint& position, const std::function<bool()>& arret = {});

// The points, zones and motions of the settings (OptStr 7 and 64, OptReel 17 to 46).
std::vector<ZonePoint> ZonesReglees();

// The caption of a point's table: its name, " [", the bounds, "]" and the motion letter; for
// kPointEnsemble the captions of the points joined with " * ".
QString LegendeZone(const ZonePoint& z);

// The command: the settings read, the period of slots 1 and 3 walked on slot 2, one table a
// tested point and one for all of them; an empty period says so and lists nothing; a stopped walk
// lists nothing.
void RechercheZodiacalePasAPas();

}  // namespace D2
