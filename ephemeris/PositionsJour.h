#pragma once
// Day positions of the user ephemeris: for every day of a month at 0h the sidereal time, the
// longitudes of the Sun, the Moon, the planets, the nodes and apogees of the Moon, Ceres, Chiron
// and the Moon at 12h, their declinations (or latitudes) and their direction of motion, into one
// of two month slots that the pages read. The values come from the ephemeris files through
// astro/'s reader, whose files are mapped in memory (no record goes through a file on disk), with
// the corrections of this ephemeris: delta T, nutation, sidereal offset, the asteroids made
// geocentric, the heliocentric page.
//
// Nothing is installed here; the page run, the day-positions table (command 549 of the developer
// tool) and the tables of houses call it directly.

#include <QString>
#include <array>
#include <cstdint>

// ---- Day tables (day 1-31, row 0-17, month slot 0-1) --------------------------------------------
inline constexpr double kSansPositionEph = 360000;   // a row without a position that day
inline constexpr int kLignesEph = 18;
using TableJoursEph = std::array<std::array<std::array<double, 2>, kLignesEph>, 32>;
// Row 0 the sidereal time at 0h in hours; rows 1-17 longitudes in degrees: Sun, Moon, Mercury ...
// Pluto, true node, true apogee, mean node, mean apogee, Ceres, Chiron, Moon at 12h.
inline TableJoursEph PositionsJour{};
// Rows 1-10: declination in degrees (ecliptic latitude on the latitude page).
inline TableJoursEph DeclinaisonsJour{};
// Rows 3-17: the body moves retrograde.
inline std::array<std::array<std::array<bool, 2>, kLignesEph>, 32> MarquesJour{};
// Julian days (0h) of the first and last day of the month of each slot.
inline std::array<double, 2> DebutMoisEph{};
inline std::array<double, 2> FinMoisEph{};
// Julian day of the last day computed: the next month starts the day after.
inline double DateDernierJourCalcule = 0;
// Sidereal offset of the last day, degrees (0 in the tropical zodiac).
inline double DecalageSideralEph = 0;
// Month slot in use.
inline int16_t DemiPageEph = 0;
// Heading lines of each slot's month.
inline std::array<std::array<QString, 14>, 2> EntetesPage{};
inline std::array<int16_t, 2> NombreEntetesPage{};

namespace EpGenEphUser {

// Computes into slot DemiPageEph the month that starts the day after DateDernierJourCalcule.
// Returns false (and logs it) when that day is not the first of a month; the month is still
// computed.
bool CalculerMois();
// Rows 0-17 of one day (Julian day at 0h, day of the month 1-31) in slot DemiPageEph; on the
// first day of the slot's month the date headings are written too.
void CalculerJour(double jourJulien, int jourDuMois);
// Computes the calendar month (month 1-12 of a year) into slot DemiPageEph.
void CalculerMoisDe(int annee, int mois);

// Rate of six samples at equal steps (only its sign is used), after unwrapping across 0/360.
double DeriveeSixPoints(std::array<double, 6> s);
// sens -1: ecliptic (latitude, longitude) to equatorial (declination, right ascension); +1 the
// reverse. Radians.
void ConvertirCoordonneesObliquite(int sens, double obliquite, double latitude, double longitude,
                                   double& declinaison, double& ascension);
// Heading of the sidereal point: "Point vernal = - 24° 05’ 12”", with the zodiac's name around it
// for a named zodiac.
QString TextePointSideral(double decalage);
// Sidereal time at 0h, hours, of a day number from J2000 (UT), with the equation of the equinoxes
// of that nutation in longitude (degrees) and true obliquity (radians).
double TempsSideralZeroHeure(double jour, double nutationDegres, double obliquite);

}  // namespace EpGenEphUser
