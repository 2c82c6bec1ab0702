#pragma once
// The choices of the ephemeris and table-of-houses dialog that the day positions, the page run
// and the tables of houses read while they draw. The dialog (its record ReglagesEphemerides and
// its form) writes them before every generation; nothing else does.

#include <QString>
#include <cstdint>

// Command 549 (user ephemeris) rather than 550 (table of houses).
inline bool EphemeridesUtilisateur = true;
// Page content: 0 longitude and declination with the aspectarian, 1 longitude, 2 declination,
// 3 latitude, 4 heliocentric longitude (all at 0h).
inline int16_t ChoixPageEph = 1;
// 0 tropical, else the sidereal zodiac code of the chosen button.
inline int16_t ZodiaqueEphemeride = 0;
// -1 automatic (Julian before 15 October 1582, Gregorian after), 0 Gregorian, 1 Julian.
inline int16_t CalendrierEphemerides = -1;
// The calendar box is checked (Julian dates before 1582): the month heading then names the
// Gregorian date of the first day when it differs.
inline bool CalendrierJulienCoche = true;
// Delta T: 0 none (ephemeris time), 1 computed from the date, 2 the user's value in seconds.
inline int16_t ModeDeltaTEph = 1;
inline double DeltaTUtilisateurEph = 0;
// Caption of the sidereal label and of the chosen named zodiac, for the month headings.
inline QString LibelleSideralEph;
inline QString LibelleZodiaqueEph;
// Year and month of the page on show.
inline int16_t AnneePageEph = 2000;
inline int16_t MoisPageEph = 1;
