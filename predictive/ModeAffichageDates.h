#pragma once
// What the display mode of a date search's results (ModeResultatsDates, kept in SortieRecherche)
// says to the tables that show them: whether the results come as a cycle (one row a date, one
// column a point) and whether they come as a list of dates. The table kinds of the table output
// ask these when they lay out the columns of a results table.

#include <cstdint>

namespace DAT1 {

// True under the two-planet cycle (the command saved at dispatch is 181), or, for commands
// other than 303, 339 and 522, when the display mode is 2 to 7 and OptInt(103) is not 1.
bool EstRechercheParCycle();

// True for the date commands that can show a list of dates (the command class
// "sortie-liste-dates"), when `forcer` is true or the display mode is 1; never when the command
// saved at dispatch is 339.
bool EstSortieListeDates(bool forcer);

// The chart slot of the chart whose positions the points reached of a command's results are read
// in: the entry slot of the first chart level for the transits and progressions to the natal
// chart, the natal chart (0) for the directions to it, else slot 2.
int16_t SlotReferenceTexte(int16_t commande);

}  // namespace DAT1
