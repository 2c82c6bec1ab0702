#pragma once
// The rectification of a birth time by transits (command 535): the dates of up to ten events of
// the person's life (ListeTextes entries 1 to 10, as the rectification dialog leaves them) become
// the positions of a chosen point at those dates, put as pseudo-planets 0 to 9 into the natal
// slot; the Midheaven and the Ascendant are selected as the moving points, the aspects chosen in
// the dialog (file settings line 79) are searched by the date search of the rectification kind
// (106), and its results are listed in a table window. The options and the computed charts of the
// slots are given back as they were: the natal chart in memory is never left with the event
// positions.

#include <cstdint>

namespace Rectif {

struct Resultat {
    int16_t evenements = 0;   // events read
    bool lancee = false;      // the search ran
};

// Runs the rectification for the chart point `point` (0 to 46).
Resultat RectifierHeure(int16_t point);

}  // namespace Rectif
