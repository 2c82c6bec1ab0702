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

// Under start code 41 the walk counts the days of a Mars-Saturn aspect: how many steps, how
// many of them with an aspect of Mars and Saturn, and among those how many with Mars retrograde,
// with Saturn retrograde, with both.
struct StatistiquesMarsSaturne {
    long pas = 0;
    long aspects = 0, marsRetrograde = 0, saturneRetrograde = 0, deuxRetrogrades = 0;
    bool interrompue = false;
};
// `aspect` says whether Mars and Saturn (longitudes in degrees) form an aspect at the step.
StatistiquesMarsSaturne CompterMarsSaturne(double debut, double fin, float pas, const FonctionPoint& position,
                                           const std::function<bool(double mars, double saturne)>& aspect,
                                           const std::function<bool()>& arret = {});
// The summary the user reads: the period ("01.01.2024 au 31.12.2024"), then one line a count.
QString TexteMarsSaturne(const QString& periode, const StatistiquesMarsSaturne& s);

// The command: the settings read, the period of slots 1 and 3 walked on slot 2, one table a
// tested point and one for all of them; an empty period says so and lists nothing; a stopped walk
// lists nothing. Under start code 41, when Saturn is among the tested points, the Mars-Saturn
// counts of the walk (aspects as the chart's aspect search finds them in slot 2) follow in a
// message.
void RechercheZodiacalePasAPas();

}  // namespace D2
