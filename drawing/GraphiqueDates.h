#pragma once
// The graph of dates: the results of a date search as one row per event (a moving point, the
// target it reaches and the kind of event), each occurrence a bar from its first to its last date
// (a mark at its date for a single date) over a common time line, the row labels in a zone at the
// left, the whole framed by the time axis of AxeTemps.h. Drawn on any drawing surface (the chart
// window's picture, the printer, the recording surface of the tests) in the surface's current
// scale; a long result is cut into pages and one page is drawn. No hook.

#include "predictive/FichierDates.h"

#include <vector>

class SurfaceDessin;

namespace TT {

struct GraphiqueDatesResultat {
    int pages = 0;     // pages of the result on this surface
    int lignes = 0;    // rows drawn on the page
};

// Draws page `page` (from 1) of the graph of the records over the period from `debut` to `fin`
// (day numbers) on the whole surface; `calendrier` the calendar flag of the dates.
GraphiqueDatesResultat GraphiqueDates(SurfaceDessin& s, const std::vector<EnregistrementDate>& enregistrements,
                                      double debut, double fin, int page = 1, int16_t calendrier = 0);

}  // namespace TT
