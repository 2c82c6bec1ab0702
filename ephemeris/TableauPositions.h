#pragma once
// The day positions of a span of days as a table through the table output (core/SortieTableau.h):
// one row a day with its date, the sidereal time at 0h, the longitudes of the seventeen rows and
// the declinations of the Sun to Pluto, in decimal numbers. The developer tool writes it as TSV
// (--command 549 --from ... --to ...). The rows of a table of houses likewise (--command 550).

#include "ephemeris/PagesEphemerides.h"

#include <QDate>

namespace EpGenEphUser {

// Days from `debut` to the day before `fin` (Gregorian dates), tropical, delta T from the date.
// Returns the number of days written.
int EcrireTableauPositions(const QDate& debut, const QDate& fin);

}  // namespace EpGenEphUser

namespace EpGenTable {

// The 360 rows of a table of houses, MC 0° to 359°, as its pages compute them: the MC, the sidereal
// time (hours), the twelve cusps and the Ascendant (degrees), and 1 where the MC is below the
// horizon (a polar latitude). Returns the number of rows written.
int EcrireTableMaisons(const Table& table);

}  // namespace EpGenEphUser
