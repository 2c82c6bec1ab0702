#pragma once
// The text creation driver: turns a text request of the current family (FamilleTextes) and text
// command (CommandePrecedente) into a shown interpretation text. It computes the chart of the
// command, has the document filled by the builder of the family (the natal groups of families 1
// and 2 here), writes it as rich text (GenerationRtf.h), hands the file to the family's text
// window and puts back every global it changed. GenerationTexteEnCours is set while it runs.
//
// Builders: the natal groups (421, 441), the comparison and its house overlays (422, 442), the
// solar return (423, 443), the degree symbols (425) and the general summary (448, 557) of families
// 1 and 2; the Telmane portrait
// of family 0 group by group (texts/PortraitTelmane.h) and the children's portrait of family 7.
// The dated texts, the strengths texts and the study engines and Uranian texts
// have builders of parts not built: their requests give an empty document. The key table round
// trip is not built. The busy window is shown while a text is made.
//
// Every global a creation or its builders change (chart slots and commands, aspect slots, the
// titles option, the text language and module, the display mode) is put back on every way out.
//
// Owns the hook table GestionShowTextes::ServicesCreation (declared by Crochets::DeclarerTexts):
// the text windows answer AfficherTexteGenere, AfficherSelection and CalculerCarteTexte
// (TextesFenetres::Installer).

#include <QString>
#include <cstdint>
#include <functional>

namespace GestionShowTextes {

struct ServicesCreationType {
    // Command layer: computes the chart of a command for a text (CommandeCourante and
    // CommandeCarte set to it, its chart levels, the chart trace, the calculation). Default: the
    // slots are computed for the command as they are prepared now.
    std::function<void(int16_t commande)> CalculerCarteTexte;
    // Text windows: shows the generated rich text (its RTF) in the family's text window under
    // the title. Default: nothing is shown.
    std::function<void(int16_t famille, const QString& titre, const QString& rtf)> AfficherTexteGenere;
    // Text windows: the ordered list editor filled with the keys of section 0 of the document, with
    // its title, header kind and header flag (paragraph-selection mode). Default: no list shown.
    std::function<void(const QString& titre, int16_t genre, bool entete)> AfficherSelection;
};
inline ServicesCreationType ServicesCreation;

// The RTF of one paragraph of the current module (FichierTexteCourant) by key, as the module browsing
// of start code 178 shows it: the module's RTF header, with `titre` the key's title paragraph, the
// paragraph and the RTF end; "" when the module lacks the key.
QString ParagrapheModule(const QString& clef, bool titre);
// Shows that paragraph in the current family's text window; a key the module lacks leaves the
// window as it was (false).
bool AfficherParagrapheModule(const QString& clef, bool titre);

// Paragraph-selection mode: families 1, 2 and 5 under start code 210 choose their paragraphs in the
// ordered list editor.
bool EstModeSelection();

// Builds and shows the text (output code 14) or prints it (15). Returns the last page printed
// (0 when none, and when nothing was written).
int16_t CreerTexte(int16_t codeSortie, const QString& titre);

}  // namespace GestionShowTextes
