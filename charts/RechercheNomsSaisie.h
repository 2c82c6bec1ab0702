#pragma once
// The name search and the chart-file choice as the entry forms run them (module S0A): the text
// taken from the level's name box (or asked for), the files of the scope, the level's progress
// bar while a whole folder is searched, the messages in the level's box when nothing is found,
// the hits in the list chooser, and the chosen chart put into the level (or, from the tool
// palette, into a chart slot). The search itself is charts/ChoixListe.h and charts/RechercheNoms.h.
//
// Scopes: 0 the level's chart file, 1 files chosen in the open dialog, 2 every chart file of the
// level's folder, 3 the birthdays of a number of days before the level's date in the level's
// file, 4 the whole chart folder for a name typed in a text dialog (the tool palette).
//
// Owns ServicesRechercheSaisie; the chooser windows (charts/forms) install its hooks.

#include "charts/ModeleChoixListe.h"

#include <QString>
#include <cstdint>
#include <functional>

// What the entry side of the search asks of the windows. Least answers noted.
struct ServicesRechercheSaisieType {
    // The chooser of the hits (mode -2, or -3 from the palette) with the first one selected.
    // Default: nothing chosen (cancelled).
    std::function<S0A::ResultatChoix(const QList<S0A::Trouvaille>& trouvailles, const QString& legende,
                                     int16_t mode)>
        ChoisirTrouvaille;
    // The progress bar over a level's title: the part of the title's width it covers, or a
    // negative value to hide it. Default: nothing shown.
    std::function<void(int16_t niveau, double fraction)> Progression;
    // Puts LigneCarteCourante (line `index` of its file) into the current level's fields.
    // Default: the line goes through the level's chart slot (loaded, shown, then the slot is put
    // back as it was).
    std::function<void(int32_t index)> AfficherLigneCarteForm;
    // The caption of the entry form in use replaced by a text (the progress of a chart-file
    // conversion). Default: the caption stays.
    std::function<void(const QString& legende)> LegendeFormulaire;
};
inline ServicesRechercheSaisieType ServicesRechercheSaisie;

namespace S0A {

// The caption of the entry form's search menu item of a scope (0 to 3).
QString LegendeRecherche(int16_t scope);
// The width of the progress bar after `fait` of `total` bytes: 0.07 + 0.83 of the done part.
double FractionProgression(int64_t fait, int64_t total);

// The name search of an entry level. `dechiffrer`: protected lines are deciphered before they
// are tested (Ctrl held on the search button). True when a chart was chosen and put into the
// level (or the slot); DialogueAnnule is set when nothing was found or the search was given up.
bool ChercherNom(bool dechiffrer, int16_t scope, int16_t niveau);

// The open or save dialog of the current level's chart file. A save into the program folder or
// the backup folder is refused (text 4826). Unless saving, the level's message box is emptied;
// unless several files are chosen, the level shows the chosen file and it becomes the most recent
// chart file. The choice in NomFichierCourant and DossierCourant (names separated by NUL for
// several); false and DialogueAnnule set when cancelled or refused.
bool ChoisirFichierCartesNiveau(bool enregistrer, bool plusieurs);

// The least answer of AfficherLigneCarteForm: the chart line shown in the current level through
// its chart slot, which is then put back as it was.
void AfficherLigneCarteParSlot(int32_t index);

}  // namespace S0A
