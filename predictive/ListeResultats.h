#pragma once
// The list of the results of a date search in date order, one row an event, written through the
// table output (core/SortieTableau.h): the date and time (UT), the moving point, the event (the
// aspect's label, or the motion mark of a station, or "..." and the mark of an ingress) and the
// target (the natal point, or the sign or house entered). No hook.

#include "predictive/FichierDates.h"

#include <vector>

namespace DAT1 {

// Writes the table; the records are sorted by date first (equal dates keep their order).
void ListerResultats(std::vector<EnregistrementDate> enregistrements);

}  // namespace DAT1
