#pragma once
// The file settings: the program's memory of files and folders between runs, 301 slots held in
// `Fichiers` and stored as Fichiers.dat in the options folder (one line a slot, CR LF,
// Windows-1252). A2::LireEcrireFichiers reads or writes the whole file and repairs the slots
// that name files and folders. Paths keep their case; readers compare them without case.
//
// The start-up (Demarrage) reads the file and installs it as the options store's file-settings
// service (OptionsVoisins::services), so that every layer reads and saves the same slots.

#include "charts/EtatCartes.h"

#include <QString>
#include <array>

inline constexpr int kNombreFichiers = 301;
inline std::array<QString, kNombreFichiers> Fichiers;
// Default folder of the interpretation scripts (DossierAppData, or Velmor_Dat with "PERSO").
inline QString DossierScripts;

namespace A2 {

// Reads (false) or writes (true) Fichiers.dat, then repairs the slots. False when the file
// could not be written (the old file is kept and the user told) or, when reading, could not be
// read; the first run without a file sets the defaults and reads as true. A damaged file (one
// holding NUL bytes) is kept as Fichiers.dat.old and replaced by a new one with the first run's
// defaults for the slots still empty, and the user is told.
bool LireEcrireFichiers(bool ecrire);
// The default chart file name: text 7942 + ".gam".
QString NomFichierCartesDefaut();

}  // namespace A2

namespace ReglagesFichiers {

// Installs Fichiers as the options store's file settings.
void InstallerServices();
bool ServicesInstalles();

}  // namespace ReglagesFichiers
