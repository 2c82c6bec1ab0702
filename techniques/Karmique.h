#pragma once
// The karmic data lines of the natal chart (command 64, "Psycho"): the age at the moment of chart
// level 2; the natal phase of the Moon (its distance from the Sun), the progressed-symbolic phase
// (one degree a year) and the psycho-social point, each with its lunar mansion of 360 / 28
// degrees (389.5 / 29.5 for the psycho-social point, counted from the progressed new moon); for
// the two phases also a ruler: the phase read as a zodiacal position 30 degrees on (a phase of 0
// is 0 Pisces), the ruler of the sign four signs on for each decan.
//
// The progressed new moon is searched on a copy of the Sun and the Moon: the chart's own points,
// its dates and the second chart are left as they were.

#include <QString>
#include <cstdint>

namespace Karmique {

inline constexpr double kAnnee = 365.24219647;

// A lunar mansion: its number (1..) and the whole degrees into it. With `bornesEntieres` the
// boundaries fall on whole degrees (the phases).
struct Maison {
    int numero = 1;
    int degres = 0;
    QString Texte() const;   // "5.07"
};
Maison MaisonLunaire(double degres, double pas, bool bornesEntieres);
// The ruler (chart point) and the sign (0..11) of a phase in degrees.
int16_t MaitrePhase(double phaseDegres, int16_t& signe);
// Days from `natal` to the last new moon at or before `jour` (negative when it comes before the
// natal moment), from the Sun and the Moon computed tropically on a scratch copy.
double JoursNouvelleLune(double natal, double jour);

// The karmic selection of points in OptStr(n): the ten planets, the nodes and the angles "2".
void OptionsKarmiques(int16_t n);
// Writes the lines of command 64 (age, natal phase, progressed-symbolic phase, psycho-social
// point) to the open report.
void InitKarmique();
// The table of command 64 for the chart of the current level.
void TableauPsycho();

}  // namespace Karmique
