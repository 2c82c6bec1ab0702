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
//
// The dialog itself is a presenter installed by the windows (charts/forms/PresentateurFichiers):
// it receives the prepared request and gives back the chosen paths, so that the rules here are
// tested without a window. Protected collections (kept in the program folder as name.ga_) are
// handed to the presenter as their ".gam_" names in the chart folder, which it lists in a model
// of its own: no file is ever created in, or deleted from, the user's folders for them.

#include "core/PostMenuGestion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The title of the dialog is TitreDialogue (kinds 6, and 2/9/12 with several files, keep the caller's).
// The help topic of the last dialog.
inline int32_t SujetAide = 0;

namespace AS {

// What the presenter shows.
struct DemandeDialogue {
    bool enregistrer = false;
    bool plusieurs = false;
    int16_t genre = 0;
    QString titre;
    // Filters as the file dialog takes them ("Label (*.gam *.GAM)"), and the one selected.
    QStringList filtres;
    int filtreChoisi = 0;
    // Default extension without its dot (empty: none).
    QString extension;
    QString dossier;
    QString nom;
    int32_t sujetAide = 0;
    bool confirmerEcrasement = false;
    // Protected collections shown beside the files (full paths ending in ".gam_").
    QStringList collectionsProtegees;
};

// Shows the dialog; the chosen full paths, none when the user cancelled.
using PresentateurDialogue = std::function<QStringList(const DemandeDialogue&)>;
void InstallerPresentateur(PresentateurDialogue presentateur);
bool PresentateurInstalle();

// What the dialogs ask of the layers above. Least answers noted.
struct ServicesDialoguesFichiersType {
    // The first chart's name made fit for a file name. Default: empty.
    std::function<QString()> NomFichierCarte;
    // The main window's caption, the title of the box about the drive of a typed folder. Default:
    // empty (the box takes the program's name).
    std::function<QString()> LegendePrincipale;
};
inline ServicesDialoguesFichiersType ServicesDialoguesFichiers;

// The request of a kind, from the shared state (file settings, NomFichierCourant, DossierCourant).
DemandeDialogue PreparerDialogue(bool enregistrer, int16_t genre, bool plusieurs, bool tableur);

// The check of one chosen path: accepted (the path possibly completed: ".gam" added, ".gam_"
// dropped), asked again (a wrong extension for kinds 1, 4 and 10), or refused with a message.
enum class Verdict { Accepte, Redemander, Refuse };
Verdict VerifierChoix(const DemandeDialogue& demande, QString& chemin, QString* message = nullptr);

// A file name reduced to the characters a file name may hold ("Sans Nom" when nothing is left).
QString NettoyerNomFichier(const QString& nom);

void DialogueFichier(bool enregistrer, int16_t genre, bool plusieurs, bool tableur);

// The dialog of a kind as the command layer calls it: the chosen path (several names separated
// by NUL characters after the folder of the first), empty when cancelled. Kind 1 saves; the
// others open (kind 2 with several files).
QString CheminDialogueFichier(int16_t genre);

}  // namespace AS
