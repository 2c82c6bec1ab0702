#pragma once
// The report blocks of the length-of-life techniques (namespace Ancien): the Hyleg, the Anareta,
// the Alchocoden with the years of life and the temperament, written through the traditional
// report frame (techniques/CadreRapport.h) from the computations of techniques/VieTraditionnelle.h;
// and the full traditional report, which runs the techniques of the natal chart one below the
// other in one table.
//
// Each routine runs alone (`seul`: it opens its frame, with a table of its own, and closes it on
// every road out) or as a block of a larger report (the frame is the caller's; the block starts
// at LigneBaseTableau). With `ecrire` clear it only computes. Every block stays inside its own
// rows: the Hyleg's mark of a Part of Fortune or Ascendant Hyleg is written on the block's row
// below the planets, not at a row of the next block; the full report starts each block below the
// last row written before it, the traditional aspect list included.
//
// No hooks: the table producers (tables/ProducteursVie.cpp) call these for commands 364 to 367
// and 373.

#include <QString>
#include <cstdint>
#include <optional>

namespace Ancien {

// The Hyleg (command 365); 5 columns alone.
int16_t Hyleg(bool seul, bool ecrire);
// The Anareta (command 366); 7 columns alone.
int16_t Anerete(bool seul, bool ecrire);

// The Alchocoden and the second candidate (-1 when none); 5 columns alone.
struct Alchocodens {
    int16_t alchocoden = -1;
    int16_t second = -1;
};
Alchocodens Alchocoden(bool seul, bool ecrire);
// The years of life that an Alchocoden grants (none without an Alchocoden), written on row 9 of
// the Alchocoden's block, which must be the block of LigneBaseTableau: "Durée = 15.8 ans", or
// text 8350 when the corrections take more than the base years. The cursor ends on the block's
// row 11.
std::optional<double> AnneesDeVie(bool ecrire, int16_t alchocoden);
// That line for a number of years.
QString TexteAnneesDeVie(double annees);
// Command 367: the Alchocoden's table with its years of life.
void AlchocodenAnneesDeVie();

// The temperament (command 373): the text number of the temperament (3270 .. 3273). Alone it has
// 5 columns, 6 with the glyph column (the names of the testimonies in a column of their own, when
// both symbol-font flags are on).
int32_t Temperament(bool seul, bool ecrire);

// The full traditional report of the natal chart (command 364), in one table of 11 columns:
// the rulers of the day and hour, the traditional aspects (from column 6) beside the temperament,
// then the dignities and the Almuten, the Hyleg, the Anareta, the Alchocoden and the years of life.
void AstrologieAncienne();

}  // namespace Ancien
