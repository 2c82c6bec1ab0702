#pragma once
// The list of the results of a date search in date order, one row a result, written through the
// table output (core/SortieTableau.h) under a heading row: the start date and time (UT), the end
// of a period ("..." while it is still open at the end of the search, empty for a single date),
// the moving point, the value with its motion mark, and the target (the natal point, the sign or
// house entered, the station). No hook.

#include "predictive/FichierDates.h"

#include <QString>

#include <functional>
#include <vector>

namespace DAT1 {

// Writes the table of `enregistrements` (the rows of the pairing); they are put in date order
// first, equal dates keeping their order, with 32-bit rows and no cap on their count. A list cut
// short (`coupee`: the search reached its largest number of results) ends with a row "...".
// A batch of searches in one list (`technique` given) starts each row with the search or the chart
// that gave it, under the heading `enteteTechnique`.
void ListerResultats(std::vector<EnregistrementDate> enregistrements, int16_t modeResultats = 0,
                     bool coupee = false, const std::function<QString(const EnregistrementDate&)>& technique = {},
                     const QString& enteteTechnique = {});

}  // namespace DAT1
