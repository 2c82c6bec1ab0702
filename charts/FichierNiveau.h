#pragma once
// The chart file of an entry level, as the entry form shows it under the level: the file label
// (EtiFil) holds the full path in its tag (FormulaireSaisie.Niveaux[level].CheminFichier here) and
// shows the file name; the folder label (EtiRep) shows the folder from "Documents/" on. Every
// routine of the entry that needs the level's chart file reads it back from there. Also the plain
// text lists of the chooser and the quoted path handed to outside programs (module S0A).
//
// A protected collection lies in the program folder as "name.ga_" but is shown and kept under the
// level as "name.gam_"; SetFichierCourantNiveau turns it back into the stored file.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace S0A {

// The trimmed path of the level's chart file (empty when none).
QString GetCheminFichierNiveau(int16_t niveau);

// What the two labels of a level show for a chart file path.
struct EtiquettesFichier {
    QString nom;            // EtiFil: the file name (".gam_" form for a protected collection)
    QString dossier;        // EtiRep: the folder, from "documents/" on when it holds "/documents/"
    QString bulleNom;       // text 1807 in lower case, " : " and the name
    QString bulleDossier;   // text 4006 in lower case, " : " and the folder
};
EtiquettesFichier EtiquettesFichierNiveau(const QString& chemin);

// Gives a level its chart file: folder + the shown name (".ga_" becomes ".gam_").
void AfficherFichierCarte(int16_t niveau, const QString& dossier, const QString& nom);

// Makes the current level's chart file the current file (NomFichierCourant, DossierCourant; a
// ".gam_" name becomes its ".ga_" file of the program folder). DialogueAnnule is true when that
// file does not exist. A level without a chart file asks for one in the open dialog and shows it
// under the level (its message box emptied); DialogueAnnule then tells whether it was cancelled.
void SetFichierCourantNiveau();

// The trimmed path between double quotes when it names an existing file, else empty.
QString CheminEntreGuillemets(const QString& chemin);

// The lines of a text file for a chooser list: trimmed, without empty lines and lines beginning
// with "'". A missing file gives none.
QStringList ChargerListeTexte(const QString& chemin);

}  // namespace S0A
