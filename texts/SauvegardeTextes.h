#pragma once
// Small services around the text windows: saving a shown text as an RTF file in the user's
// Velmor_MyRTF folder (and opening it in a word processor), the data line of the chart or charts
// in a text window's header, moving the solar return to another year, and the layout of a text
// window after a resize (computed in twips, applied by the window).
//
// Owns TacheTraitementTexte (the word processor last started by a save, for the whole run).
// Reads the hooks of GestionShowTextes::ServicesEntete (names and data lines, the window level of
// an entry level); installs no hook.

#include <QString>
#include <cstdint>
#include <optional>

namespace GestionTextes {

// The process id of the word processor that the last save started (0 when none).
inline qint64 TacheTraitementTexte = 0;

// Writes the RTF text (Windows-1252, followed by a line end) to DossierDocuments +
// "Velmor_MyRTF/" + nom + ".RTF" through a temporary file, and starts `programme` on it when one is
// given. Returns the path written, "" when nothing was written: a file that the word processor
// started earlier still holds (while it runs, the file refuses writing or the office suites' lock
// file stands beside it) shows text 3576; any other failure shows its reason. The folder is made
// when missing.
QString SauverTexteRtf(const QString& rtf, const QString& nom, const QString& programme);

// The file name of a document made for a chart: the chart's whole name ("Client NY"), without the
// characters a file name cannot hold; "Texte" when nothing is left.
QString NomFichierDocument(const QString& nomCarte);

// The header line of a text window: caption 1 " : " the data line of entry level 0, and when
// entry level 1 is in use " / " caption 2 " : " its data line. Command 83, or `recalculer`, puts
// the solar return of the natal Sun into slot 2 first; for 83 the second part is the age at it.
// `lieuSecond`, given by the study product's window, says whether the second line names its place
// (its couple or solar-return studies are ticked); otherwise the entry level's own flag says it.
QString LigneDonneesTheme(int16_t commande, bool recalculer, std::optional<bool> lieuSecond = std::nullopt);

// Slot 1's moment becomes the birthday of the natal chart (day, month and time of day) in the
// year given (-9999: the year of slot 1's moment), and the slots are prepared again.
void ChangerAnneeRevolution(float annee);

// The layout of a text window, lengths in twips.
struct DispositionFenetreTexte {
    // In: the form, its text box's left and the heights of the row of buttons.
    bool minimisee = false;
    double largeurForme = 0, hauteurForme = 0;
    double gaucheBoite = 0;
    double hauteurCliqSurOk = 0, hauteurBouton = 0;
    double largeurCadre = 0, hauteurCadre = 0;
    // Out (the form's size may grow): the text box and the top of the row of buttons.
    double largeurBoite = 0, hautBoite = 0, hauteurBoite = 0, hautBoutons = 0;
};
// Lays the window out for a text box starting at `haut` and asking for `hauteur`; nothing when
// the form is minimised.
void DisposerFenetreTexte(DispositionFenetreTexte& d, double haut, double hauteur);

}  // namespace GestionTextes
