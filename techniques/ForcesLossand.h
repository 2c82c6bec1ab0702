#pragma once
// Strengths method 13: the dominants of the ten planets and Ceres by some thirty weighted
// criteria of a French school (the planetary pattern, the dispositors of the luminaries, the
// angles, the nodes and the planets, the rulers of their houses and of the angles, conjunctions
// with the angles, the nodes and the Black Moon, polarity, speed, lunar mansions, aspects with a
// decreasing orb and isolation, rulership and exaltation by sign, house and angle, the rulers of
// the degrees of MaitDeg.dat, the dispositors and solar houses again in the sidereal zodiac, the
// rulers of the day and hour of birth). The scores of the planets go to ForcesPlanetes; while the
// strengths write their criteria table, each criterion appends a row of the running totals.
//
// The chart of the slot is never changed: the sidereal positions are computed aside.
//
// MaitDeg.dat (program folder): 360 records of 6 bytes, record n for the degree n - 1 to n of the
// zodiac, its first field a 16-bit little-endian point number (the degree's ruler). Read once per
// version of the file; a missing file is reported once and its criterion adds nothing.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace LOSSANE {

// The eleven scored points: the planets and Ceres.
inline constexpr std::array<int16_t, 11> kPointsScores{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};

// Conjunction weight of a planet `d` degrees (0-180) from a target: 0 the Ascendant, 1 the MC,
// 2 the Descendant or the IC, 3 the Black Moon (negative), 4 a node.
float PoidsConjonction(int cible, double d);
// Polarity: the point's sign (0 Aries) and house (1..12, 0 for none).
float PoidsPolarite(int16_t point, int signe, int maison);
// Speed of a point in degrees a day, by its bounds.
float PoidsVitesse(int16_t point, float vitesse);
// Lunar mansion of the quadrant: 1.5 when the point rules the mansion of its longitude (degrees).
float PoidsMansion(int16_t point, double longitude);
// The aspects of A to B `d` degrees apart (0-180) by the divisions of 30, 45 and 72 degrees: the
// weight A gains and the number of aspects that scored; `lumineux` when A or B is the Sun, the
// Moon or the Ascendant's ruler.
float PoidsAspect(double d, bool lumineux, int* nombre = nullptr);
// Sign rulership of a point in sign s (0 Aries) by the domicile, second domicile and exaltation
// strings (two digits a sign, the point + 1), before the scaling of its row.
float ScoreMaitrise(int16_t point, int signe, const QString& domiciles, const QString& seconds,
                    const QString& exaltations);
// The scaling of rows 0-3 (sign, house, sidereal sign, angle).
float EchelleMaitrise(int rangee, float x);
// The ruler of a weekday (0 Sunday) and of an hour of the day (0-24).
int16_t PlaneteDuJour(int jour);
int16_t PointDeLHeure(double heure);
// The ruler of each degree of a MaitDeg.dat text (360 entries, -1 where a record is missing).
std::array<int16_t, 360> LireMaitresDegres(const QByteArray& octets);
// The path of MaitDeg.dat in the program folder.
QString CheminMaitresDegres();

// Method 13 on SlotCourant.
void DominantesLossand();

}  // namespace LOSSANE
