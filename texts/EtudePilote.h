#pragma once
// The study driver: the one entry of the study engine's studies (text family 4). It reads the
// study choices from the options line of the current study module, chooses the study type,
// lets the study object write its cards into one card list (EtudeFiches.h) and turns the cards,
// in order, into the paragraphs of section 0 of the interpretation document. It keeps nothing
// of a study after the call.
//
// Commands: 438 the natal study (EtudeNatal.h), 466 the couple study of slots 0 and 1
// (EtudeCouple.h), 437 the dated forecast by domain (EtudeDates.h) of the native of slot 0 from
// the day of slot 1: its first and last day are left in slots 1 and 2. Its 31-day mode runs from
// slot 1's day; a mode outside 0..3 writes nothing and leaves slots 1 and 2 alone; should the
// forecast stop half-way, slots 1 and 2 get back their values.
//
// Owns nothing global; installs no hook. Reached from the text creation driver (CreationTexte.h).

#include <QString>
#include <cstdint>

class ZvFiche;

namespace ZV {

// Study type of a command, its options line and the output code (15 printing, else showing):
// natal 20/21 or, with character 2 "1", 22/23; couple 24..29 by the numeric value of character 2
// (0 for any value outside 0..2); dated forecast 30/31, 36/37, 33/34, 42/43 by mode 0..3; -1 for
// a dated mode outside 0..3 or another command.
int16_t TypeEtudeCommande(int16_t commande, const QString& ligne, int16_t codeSortie);
// Domain code of a dated forecast from characters 3..5 of its line; -1 when none is chosen.
int16_t CodeDomaine(const QString& ligne);
// Appends the cards of a list to section 0 of the document: "~SautPage" a page break, other "~"
// cards nothing, "#" rows with "\tab " between cells, "_" keys without a trailing variant after
// a tag, and in study type 20 a graded key loses its tag, or becomes "_VOIR TEXTE" + its tag when
// the same key was already told.
void ConvertirFiches(const ZvFiche& fiche, int16_t typeEtude);
// Builds the study of CommandePrecedente for the output code into the document.
void GenererEtude(int16_t codeSortie);

}  // namespace ZV
