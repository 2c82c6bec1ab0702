#pragma once
// The user folders and the first run. At every start VERSION::ReinitDossiers creates the
// missing Velmor_* folders under DossierDocuments and copies each shipped default whose copy is
// missing (nothing that exists is overwritten); of the shipped chart files only the sample files
// of the interface language, since one program folder serves the four languages. On the first start of an installed
// version, CDNewReg::InstallerFichiersListe also installs what the installation list "ListFil" + language code + ".Lst"
// names, and writes a freedesktop launcher of the tools program into the documents folder (never a system-wide
// install).
//
// The installation list is outside input: its names must be plain file names (no folder part,
// no "..", not absolute); a pair that is not is passed over, so that the list can only copy a
// file of the program folder into one of our own folders.

#include "charts/GestFichiers.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace VERSION {

// The user folders, in their order of creation (relative to DossierDocuments, ending with "/").
QStringList DossiersUtilisateur();
// Creates the folders and copies the factory options; with `copier` the other defaults too.
// `nombreCartes` is the number of chart files copied.
void ReinitDossiers(bool copier, int16_t& nombreCartes);
// A shipped text counts as help (not copied) by its name.
bool EstTexteAide(const QString& nom);
// Year, month and day of the file's date; zeros when the file does not exist.
GestFichiers::DateFichier DateFichier(const QString& chemin);
// The manual's file name in the interface language: "Manuel11FR.pdf", "Manual11US.pdf" ...
QString NomManuelPdf();
// Text 4718 for the failure codes of a document opened through the desktop; true when shown.
bool MessageAcrobat(int32_t code);

}  // namespace VERSION

namespace CDNewReg {

// The pairs (source, target) of an installation list: comma-separated items, quoted or not,
// read to the end or to an item beginning with "OK "; a source without a target ends the list.
// Pairs whose names are not plain file names are left out (and counted in `refusees`).
std::vector<std::pair<QString, QString>> LireListeInstallation(const QString& texte, int* refusees = nullptr);
// The target path of a target name by its extension (.gam, .int, .rtf, other).
QString CibleInstallation(const QString& nom);
// The first-run installation. Returns the number of chart files installed.
int InstallerFichiersListe();
// The launcher file of the tools program (DossierDocuments + "Revaru Velmor v11.desktop"), written
// when missing; false when it was not written.
bool CreerRaccourciOutils(const QString& programmeOutils);
// True when this version has not run yet for this user (the registry remembers the version);
// marks it as run.
bool PremierLancementVersion();

// Progress of the installation (the busy window). Default: nothing shown.
struct ServicesInstallation {
    std::function<void(const QString& legende, const QString& fichier, double fraction)> Progression;
    std::function<void()> Fin;
    // The chart-folder check after chart files were installed. Default: nothing.
    std::function<void()> VerifierDossierCartes;
};
inline ServicesInstallation ServicesInstall;
// The tools program's executable (set by main).
inline QString ProgrammeOutils;

}  // namespace CDNewReg
