#pragma once
// The open and save dialogs of the program's own file kinds.
//
// AS::DialogueFichier sets up, for a file kind, the filter, default extension, start name and
// folder (mostly from the file settings), title and help topic, shows the file dialog, checks the
// chosen name, and leaves the result in NomFichierCourant and DossierCourant (the folder ends with
// its separator), with DialogueAnnule telling whether the user cancelled or the choice was refused.
// Kinds: 1 pictures, 2 chart files (several), 3 interpretation scripts, 4 significator files,
// 5 multi-function files, 6 distribution files, 7 questionnaire files, 9 and 12 chart files,
// 10 option sets, 11 rich-text tables.

#include <cstdint>

namespace AS {

void DialogueFichier(bool enregistrer, int16_t genre, bool plusieurs, bool tableur);

}  // namespace AS
