#pragma once
// Chart file order (module SA): the current chart file of a slot, stepping to the next or the
// previous chart in name order (by position in statistics runs and AAF files), the sort of a
// chart file by name, the choice of a default chart file and the removal of one line.
// Rewrites keep a backup copy and replace the file atomically (EcritureCartes.h).

#include <QString>
#include <cstdint>

namespace SA {

// Stat.gam of the chart folder in statistics mode; else the slot's chart file (slot 1's, then
// slot 0's, when the slot has none); empty for a path with wildcards.
QString CheminFichierCartesCourant();
// Loads the next (true) or previous chart of the current chart file into SlotCourant; true when
// a chart was loaded. Wraps from the last chart to the first and back.
bool ChargerCarteSuivante(bool suivante);
// Sorts a chart file by name key (only lines holding a comma are kept). False, with text 1447
// shown, when it could not be read or written; the file is then unchanged.
bool TrierFichierCartes(const QString& chemin);
// Makes default chart file 0, 1 or 2 of the file settings current.
void ChoisirFichierEchange(int16_t lequel);
// Removes the n-th non-empty line (from 1) of the current chart file and returns it ("" when
// beyond the file or when the file could not be rewritten).
QString ExtraireLigneCarte(int32_t n);

}  // namespace SA
