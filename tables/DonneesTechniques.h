#pragma once
// The technical data table of a chart window (command 183): eighteen rows of time and astronomical
// quantities (Julian day, precession and nutation, ephemeris and universal time, delta T, local
// mean and true time, equation of time, the Sun's unequal hour, sidereal time, obliquity, legal
// time) for every filled level of the window, one column a level, the row's caption first and a
// comment last. The same row writer gives the rows as plain text for the point pop-up (the
// LigneDonneeTechnique description hook).
//
// ProducteursCarte::Installer registers the table under its command and installs the hook.

#include <QString>
#include <array>
#include <cstdint>

namespace DonneesTechniques {

// The slot each column of the table shows: entry 0 -1 (the captions), entries 1 to
// NbNiveauxColonnes the slots of the window's filled levels in level order, and the entry of the
// last column 99 (the comments).
inline std::array<int16_t, 6> SlotsColonnes{-1, 0, 0, 0, 0, 99};
inline int16_t NbNiveauxColonnes = 0;

// Fills SlotsColonnes and NbNiveauxColonnes from the window's levels, prepares the equation of
// time and the date values of each of their slots, and leaves SlotCourant on the last one.
void PreparerColonnesNiveaux();

// Writes rows 0 to 17 through the table output (the columns declared by the caller).
void EcrireTableau();

// Row `ligne` (0 to 17) of SlotCourant as text: its caption without a leading "+ ", "- " or
// "= ", the label separator and the value, a line break before the value of the time rows.
QString LigneTexte(int16_t ligne);

// The whole table of command 183: columns, rows and the end of the table.
void Produire();

} // namespace DonneesTechniques
