#pragma once
// Folders and file names of the options files, and the small file operations they share.

#include <QString>

namespace OptionsChemins {

// The options folder: DossierDocuments + "Velmor_Options/".
QString DossierOptions();
// The factory options: DossierProgramme + "Options.Bak" (as found on disk, any case).
QString CheminOrigine();
// True when the path names the factory options file of the program folder.
bool EstFichierOrigine(const QString& chemin);
// Makes a folder (and its parents) when it is missing.
bool CreerDossier(const QString& dossier);
// Gives an existing file back its owner's write permission (the program's files may have been
// marked read-only).
void RendreModifiable(const QString& chemin);
// Copies a file over another, safely: the copy is written beside the target and renamed over it;
// on failure the target stays as it was and the user is told (text 1573, the path, the reason).
bool CopierFichier(const QString& source, const QString& cible);
// Splits a path into its folder (ending with "/") and its file name.
void SeparerChemin(const QString& chemin, QString& dossier, QString& nom);

}  // namespace OptionsChemins
