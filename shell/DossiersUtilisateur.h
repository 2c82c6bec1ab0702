#pragma once
// Where everything lives: the program's data folder (possibly named on the command line), the
// user's documents, data, local and temporary folders with the product folder "Velmor11/",
// the folders of chart files, place files and scripts, and the outside programs the program
// starts (a text editor, a word processor, a PDF viewer, a spreadsheet), found on the PATH and
// started with an argument list. main() calls AS::DossierProgramme, then AS1632::InitDossiers,
// before anything reads a folder.

#include "core/TextesCourts.h"

#include <QString>

// Outside programs: full paths, empty when none is installed.
inline QString CheminWordPad;
inline QString CheminTraitementTexte, NomTraitementTexte;
inline QString CheminWriter;
inline QString CheminAcrobat;
inline QString CheminTableur, NomTableur;
inline QString CheminPeinture;   // a picture editor (the chart picture opened from the File menu)
// Folders besides those of core/Dossiers.h.
inline QString DossierDocumentsRelatif;   // "Documents/Velmor11/", also DossierDocumentsCourt of the options
inline QString DossierTextes, DossierTextesPerso, DossierDonneesPerso, DossierFichiersPerso;
// The outside program started last (name and process id, 0 none).
struct MemoireProgramme {
    qint64 IdProgramme = 0;
    QString NomProgramme;
};
inline MemoireProgramme ProgrammeLance;

namespace AS {

// The program's data folder: the installed one, or a folder named on the command line (not with
// a ".gam" file) when it holds at least one file; "Incorrect directory" otherwise.
QString DossierProgramme(const QString& ligneCommande, const QString& dossierExecutable);
// Opens a file in the text editor with an argument list; when the program started last still
// runs, asks to close it first (texts 1899, 3069). False when nothing was started.
bool OuvrirDansWordPad(const QString& chemin);
// True while the program OuvrirDansWordPad started last still runs (its end is seen by the event loop).
bool ProgrammeLanceEnCours();
// Starts an outside program on a document (given only when it exists), in the documents folder:
// "wordpad" the text editor (as OuvrirDansWordPad), "traitement-texte" the word processor,
// "peinture" the picture editor, any other name Writer. False when the program is not installed
// or could not be started.
bool DemarrerProgramme(const QString& programme, const QString& document);
// Makes the program's data folder the current folder, when it is known. False when it is not
// known or cannot be entered.
bool AllerDossierProgramme();
// Makes the user's documents folder the current folder, when it is an absolute path. False when
// it is not or cannot be entered.
bool AllerDossierDocuments();

}  // namespace AS

namespace AS1632 {

// Sets every user folder from the XDG folders (documents, data, local data) with "Velmor11/"
// appended to the documents folder, and creates them; `dossierTemp` is the private temporary
// folder made by main; `commun` the machine-wide data folder (DossierCommun, made when it may be).
// Sets the system data folder by the switches PERSO and ALLUSER and the separate atlas's folder,
// and finds the outside programs.
void InitDossiers(const QString& documents, const QString& donnees, const QString& local, const QString& dossierTemp,
                  const QString& commun = QString());
// AvantZero, TrimZeroTerm, AjouterVirgule and JoindreVirgule are core's (core/TextesCourts.h).
QString AjouterBackslash(const QString& texte);
// The path from where DossierDocumentsRelatif occurs in it (case ignored); "" when it does not.
QString CheminRelatif(const QString& chemin);

}  // namespace AS1632
