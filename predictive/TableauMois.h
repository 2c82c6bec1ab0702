#pragma once
// The results of a date search as a table of months (the "table format" kind), written through the
// table output (core/SortieTableau.h): a heading row "Month", then thirteen months from the month of
// the earliest result ("m.yyyy"); one row an event (same moving points, same point reached, same
// aspect and value), labelled by its moving point and its point reached; each of its dates (start
// and end of each period) puts the event's value into the column of its month, marked as entering
// at a period's start and as leaving at its end, several values of one month sharing the cell. No
// hook.

#include "predictive/FichierDates.h"
#include "predictive/SuiviLignes.h"

#include <vector>

namespace DAT1 {

// `enregistrements` are the rows of the pairing in any order; an undefined start is the start of
// the period `debutPeriode`, an undefined or zero end its end `finPeriode`. `suivi` follows the
// rows (the busy window's bar, the stop); a table stopped or `coupee` (the search reached its
// largest number of results) ends with a row "...".
void TableauMois(std::vector<EnregistrementDate> enregistrements, double debutPeriode, double finPeriode,
                 int16_t calendrier, const SuiviLignes& suivi = {}, bool coupee = false);

}  // namespace DAT1
