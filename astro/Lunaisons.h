#pragma once
// The lunation services that many parts of the program call: the last moment before a day at
// which the Moon stood a given angle from the Sun (and the next one), and the new moon, full moon
// or syzygy of a chosen kind around a day with the Moon's longitude there. Each single phase
// search computes only the Sun and the Moon of the current slot; the slot dates, the current slot
// and the Sun and Moon of slot 2 are put back before GetDateSyzygie returns.

#include <cstdint>

namespace NLPROG {

inline constexpr double kMoisSynodique = 29.53059;     // days
inline constexpr double kPasRecherche = 9.7450947;     // 0.33 of the synodic month, days
inline constexpr double kTolerance = 0.00035;          // days, about 30 seconds
inline constexpr int kIterationsMax = 7;

// Saves (sauver non-zero) the Sun, the Moon and point 15 of the slot with its sidereal offset and
// nutation into the program's one lunation memory, or writes them back (sauver zero). A save
// overwrites the previous one.
void MemoriserSoleilLune(int16_t sauver, int16_t slot);

// The last moment before D + F at which the Moon stood `angle` degrees from the Sun, as days
// relative to D (negative when it lies before D); `suivante` receives the first such moment found
// at or after D + F (-2451545 when none was searched). `garder` keeps the Sun and Moon of
// SlotCourant through every single search; `depart` is where the search starts (one synodic month
// before it).
double ChercherLunaison(int16_t garder, double jour, double depart, float decalage, double angle, double& suivante);

// The date of the phase of kind `genre` tied to the reference R for the day D, written to
// `trouvee`; returns the Moon's longitude there (chart zodiac, radians). Kinds: 1 new moon and 2
// full moon by the half-lunation rule, 3 the syzygy before the day, 4 the first new moon at or
// after the day, 5 the new moon before that one, 6 and 7 the same for the full moon, any other the
// last new moon before the day. Works in slot 2 and leaves the slots as they were.
double GetDateSyzygie(int16_t genre, int16_t calendrier, double reference, double jour, double& trouvee);

// Installs the lunation search into the chart calculation's hooks (the prenatal syzygy, the
// lunation points of another date, the syzygy point, the heliacal Moon).
void InstallerServices();

}  // namespace NLPROG
