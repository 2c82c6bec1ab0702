#pragma once
// The report blocks of the length-of-life techniques (namespace Ancien): the Hyleg and the
// Anareta, written through the traditional report frame (techniques/CadreRapport.h) from the
// computations of techniques/VieTraditionnelle.h.
//
// Each routine runs alone (`seul`: it opens its frame, with a table of its own, and closes it on
// every road out) or as a block of a larger report (the frame is the caller's; the block starts
// at LigneBaseTableau). With `ecrire` clear it only computes. Every block stays inside its own
// rows: the Hyleg's mark of a Part of Fortune or Ascendant Hyleg is written on the block's row
// below the planets, not at a row of the next block.
//
// No hooks: the table producers (tables/ProducteursVie.cpp) call these for commands 365 and 366.

#include <cstdint>

namespace Ancien {

// The Hyleg (command 365); 5 columns alone.
int16_t Hyleg(bool seul, bool ecrire);
// The Anareta (command 366); 7 columns alone.
int16_t Anerete(bool seul, bool ecrire);

}  // namespace Ancien
