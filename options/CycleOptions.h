#pragma once
// Which options file is current, its load and save with the second copy in the local
// application-data folder, the fall-back to the factory options when the current file is
// damaged, the reset to the factory options, and the file where batch runs park the options.
//
// The file settings name the current options file: line 16 its file name (default
// "Options.dat"), line 17 its folder (the options folder DossierDocuments + "Velmor_Options/").

#include <QString>

namespace OPNEW {

// Full path of the current options file. With the flag false, the checked entry of the
// option-set menu wins (its file is written from the options when it does not exist).
QString CheminOptionsCourant(bool drapeau);

// Loads (ecrire false) or saves (ecrire true) the current options file, and rewrites the second
// copy. A load whose file is incomplete falls back to the factory options with a message.
void LireEcrireOptions(bool drapeau, bool ecrire);

// The second copy of the options: DossierLocal + "Options.sav".
QString CheminCopieOptions();

// Start-up step: completes the options and rewrites the second copy and the current file; with
// the flag the factory options are read first.
void ChargerOptionsDemarrage(bool drapeau);

// The factory options: DossierProgramme + "Options.Bak". Read only: never written.
QString CheminOptionsOrigine();

// The command that resets the standard options file to the factory options (asks first).
void ReinitialiserFichierOptions();

// Where batch runs park the options: DossierTemp + "Opt@.Tmp".
QString CheminOptionsTemporaire();

// The user's own copy of the factory options, in the options folder, used wherever the factory
// file would become the current (written) file. Made from the factory file when missing, or
// always with `remplacer`.
QString CopieUtilisateurOrigine(bool remplacer);

}  // namespace OPNEW

namespace GestionOptions {

// Puts the factory options in place of Options.dat of the options folder (line 17 of the file
// settings, which becomes that folder when empty). True when the copy was made; false when the
// factory file is missing or the copy failed (the old file is then kept and the user told).
bool RestaurerOptionsUsine();

}  // namespace GestionOptions
