#pragma once
// The rich-text generation of interpretation texts: the interpretation document (DocumentTexte)
// written as rich text into DossierLocal + "Temp.rtf": the module's RTF header, the DATE paragraph,
// the family's opening and header paragraphs (the header variables put in), every entry of every
// section in order (titles held back until a paragraph is found after them, picture markers,
// chart-slot changes, keys rewritten before reading), the keyword paragraphs and the RTF end.
//
// Every family's entry forms are read: the section builders' and Uranian texts' (1, 2, 3, 5), the
// author portraits' (0, 7) and the study engines' (-1, 4, 6, 9: raw RTF and text lines, chart and
// picture markers, logo, table, command, text and section paragraphs). At a page break entry of a
// study printed whole, the block written so far is printed (ServicesCreation.ImprimerBlocTexte,
// headed as EnTeteBloc says) and the file starts again: it holds the last block at the end. With
// no print job open the break stays a page break of the text. A step that fails (an entry, the
// header, the end of the text) is left out and sets the stop request (FlagAbandon, left set for
// the caller): the text ends there, with its closing paragraphs and the RTF end, and is written.
//
// Owns EtapeTraitement, TitresTexteDemandes, ImageEntetePage1 and ImageEntetePage2; installs no
// hook.

#include <QString>
#include <cstdint>

// The stage of the generation, named in error messages ("A" preparation ... "G" closing).
inline QString EtapeTraitement;
// The pictures at the head of the printed pages of a study (the first entries "$" of a section),
// read by the page printer.
inline QString ImageEntetePage1;
inline QString ImageEntetePage2;
// The paragraph titles of comparison and solar-return texts (commands 442, 443) are wanted.
inline bool TitresTexteDemandes = true;

namespace GestionShowTextes {

// The path of the generated text.
QString CheminTexteGenere();
// Writes the document as rich text; `entete` asks for the header paragraph of the text kind
// `genre` (0 natal, 1 forecast, 2 two charts, 3 solar return); ModeAffichage takes `codeSortie`.
// `titre` heads the printed blocks after the first; returns the last page printed (0: none). False
// `ecrit` when the file could not be written.
int16_t GenererTexteRtf(bool& entete, int16_t& genre, const QString& titre, int16_t nombreParagraphes,
                        int16_t& codeSortie, bool* ecrit = nullptr);

}  // namespace GestionShowTextes
