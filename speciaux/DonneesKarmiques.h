#pragma once
// The karmic data of the natal chart (command 434) in one table of three sections: the planets
// near the axis of the lunar nodes, the karmic data lines (age, phases, psycho-social point), and
// the dates at which the progressed Moon, node and angles meet the natal planets, nodes and angles
// (a search of the secondary directions from the birth over 999 months, conjunctions only). The
// options, the charts and their dates are as they were afterwards; the second chart is not moved.

#include <cstdint>

namespace Karmique {

// The date-search settings of the third section (written into the options).
void ReglerRechercheKarmique();
// The table of command 434 in the table window (output mode 1), or as text in the pop-up text
// window (16: names written as text, the section titles in bold in the emphasis colour).
void TableauKarmique(int16_t mode = 1);

}  // namespace Karmique
