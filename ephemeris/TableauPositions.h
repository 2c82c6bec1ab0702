#pragma once
// The day positions of a span of days as a table through the table output (core/SortieTableau.h):
// one row a day with its date, the sidereal time at 0h, the longitudes of the seventeen rows and
// the declinations of the Sun to Pluto, in decimal numbers. The developer tool writes it as TSV
// (--command 549 --from ... --to ...).

#include <QDate>

namespace EpGenEphUser {

// Days from `debut` to the day before `fin` (Gregorian dates), tropical, delta T from the date.
// Returns the number of days written.
int EcrireTableauPositions(const QDate& debut, const QDate& fin);

}  // namespace EpGenEphUser
