#pragma once
// The preview of an options page: the chart of the current chart window drawn again with the
// options as the page has them in memory, while the page stays open. The options file is not
// written; the page's Cancel reads the options back from the loop's snapshot and draws the chart
// again with them.

namespace ApercuCarte {

// A chart is shown that a preview can redraw.
bool Possible();
// Draws the current chart again with the options in memory; the command state is put back.
void Redessiner();

}  // namespace ApercuCarte
