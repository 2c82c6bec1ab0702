#pragma once
// The text creation driver: turns a text request of the current family (FamilleTextes) and text
// command (CommandePrecedente) into a shown interpretation text. It computes the chart of the
// command, has the document filled by the builder of the family (the natal groups of families 1
// and 2 here), writes it as rich text (GenerationRtf.h), hands the file to the family's text
// window and puts back every global it changed. GenerationTexteEnCours is set while it runs.
//
// The builders of the other text commands (comparison, solar return, dated texts, data texts,
// strengths) and of the other families (author portraits, study engines, Uranian texts), the
// key table round trip and the pictures of a text belong to parts not built: their requests give
// an empty document.
//
// Owns the hook table GestionShowTextes::ServicesCreation (declared by Crochets::DeclarerTexts):
// the text windows answer AfficherTexteGenere (TextesFenetres::Installer).

#include <QString>
#include <cstdint>
#include <functional>

namespace GestionShowTextes {

struct ServicesCreationType {
    // Text windows: shows the generated rich text (its RTF) in the family's text window under
    // the title. Default: nothing is shown.
    std::function<void(int16_t famille, const QString& titre, const QString& rtf)> AfficherTexteGenere;
};
inline ServicesCreationType ServicesCreation;

// Builds and shows the text (output code 14) or prints it (15). Returns the last page printed
// (0 when none, and when nothing was written).
int16_t CreerTexte(int16_t codeSortie, const QString& titre);

}  // namespace GestionShowTextes
