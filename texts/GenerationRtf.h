#pragma once
// The rich-text generation of interpretation texts: the interpretation document (DocumentTexte)
// written as rich text into DossierLocal + "Temp.rtf": the module's RTF header, the DATE paragraph,
// the family's opening and header paragraphs (the header variables put in), every entry of every
// section in order (titles held back until a paragraph is found after them, picture markers,
// chart-slot changes, keys rewritten before reading), the keyword paragraphs and the RTF end.
//
// Built for the families whose keys the section builders and the Uranian texts make (1, 2, 3, 5)
// and shown in a window (output code 14). The entry forms of the study engines and of the author
// portraits (families -1, 0, 4, 6, 7, 9), the busy window and the page flushes of a printed text
// belong to the generators and the printing that are not built: their entries are read as keys.
//
// Owns EtapeTraitement and TitresTexteDemandes; installs no hook.

#include <QString>
#include <cstdint>

// The stage of the generation, named in error messages ("A" preparation ... "G" closing).
inline QString EtapeTraitement;
// The paragraph titles of comparison and solar-return texts (commands 442, 443) are wanted.
inline bool TitresTexteDemandes = true;

namespace GestionShowTextes {

// The path of the generated text.
QString CheminTexteGenere();
// Writes the document as rich text; `entete` asks for the header paragraph of the text kind
// `genre` (0 natal, 1 forecast, 2 two charts, 3 solar return); ModeAffichage takes `codeSortie`.
// Returns the last page printed (0: none). False `ecrit` when the file could not be written.
int16_t GenererTexteRtf(bool& entete, int16_t& genre, const QString& titre, int16_t nombreParagraphes,
                        int16_t& codeSortie, bool* ecrit = nullptr);

}  // namespace GestionShowTextes
