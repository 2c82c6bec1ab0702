#pragma once
// Tables of houses: the twelve cusps, the Ascendant and the IC of one row (one RAMC) for a latitude,
// a house system of the fifteen the dialog offers and the mean obliquity of the table's year, with
// the polar rule for the MC; the largest latitude a system accepts (Koch stops at 90° minus the
// obliquity). Self-contained formulas, the chart slots' house routine is not used. The pages are
// drawn by PagesEphemerides.

#include <QString>
#include <array>
#include <cstdint>

// Obliquity of the table (mean obliquity on 1 July of its year), radians.
inline double ObliquiteAnneeTable = 0.40909280422232897;   // J2000
// Largest latitude accepted for the chosen system, degrees, and its text "66.33" (degrees.minutes).
inline float LatitudeMaxTable = 0;
inline QString TexteLatitudeMaxTable;
// The house-system number of the table.
inline int16_t SystemeMaisonsTable = 0;

namespace EpGenTable {

// The fifteen systems of the dialog, in the order of its buttons (position -> system number).
inline constexpr std::array<int16_t, 15> kSystemesTable{0, 10, 1, 2, 3, 12, 17, 4, 6, 16, 15, 7, 5, 13, 14};

// One row: entries 0-11 cusps 1-12, 12 the Ascendant, 13 the IC (MC = IC + 180°), all in [0, 2 pi).
struct LigneTable {
    std::array<double, 14> cuspides{};
    bool mcSousHorizon = false;   // polar latitude and the MC below the horizon
};
// `polaire` set: at a polar latitude an MC below the horizon is replaced by the point of the
// ecliptic on the half-meridian above it (every value turned by 180°).
LigneTable CalculerCuspidesTable(int16_t systeme, bool polaire, double latitudeDegres, double ramc,
                                 double obliquite);

// Sets LatitudeMaxTable and TexteLatitudeMaxTable for a system with the obliquity; returns whether
// the polar-MC choice is offered (every system but Koch).
bool FixerLatitudeMaxTable(int16_t systeme, double obliquite);

// Right ascension of an ecliptic longitude (both radians) for an obliquity.
double AscensionDroiteLongitude(double longitude, double obliquite);

}  // namespace EpGenTable
