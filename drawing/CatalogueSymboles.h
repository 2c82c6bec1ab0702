#pragma once
// The symbol catalogue: which glyph stands for every item the program draws or writes (chart
// points, configurable points, signs, phases of the Moon, listed asteroids, table marks). It
// answers with a glyph record (TypTexteCouleur): the characters, the symbol font they belong to,
// a size factor and a colour entry (OptCouleur index; for signs the sign's colour itself).
// Glyph numbers 32..473 become characters through the mapping of the current symbol font
// (GestionFontes::CaractereSymbole). The asteroid list is data (donnees/AsteroidesListe.tsv).

#include "drawing/EtatDessin.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace CatalogueSymboles {

// One entry of the asteroid list: glyph number (0 none), alternative second-font character
// (-1 none), colour entry.
struct AsteroideListe {
    int16_t code = 0;
    int16_t glyphe = 0;
    int16_t alternatif = -1;
    int16_t couleur = 101;
};
// The list as read from its data file (codes 220 to 340, without 238 and 243).
const std::vector<AsteroideListe>& ListeAsteroides();
// Reads a list from text (one entry a line: code, glyph or "-", alternative or "-", colour);
// a broken line is reported in `erreurs` and skipped.
std::vector<AsteroideListe> LireListeAsteroides(const QString& texte, QStringList* erreurs = nullptr);
const AsteroideListe* AsteroideDeCode(int16_t code);
// Fills NumerosSymbolesPoints (Mercury and Venus swapped by OptInt(213)).
void InitNumerosSymboles();

}  // namespace CatalogueSymboles

namespace GR1 {

TypTexteCouleur GetSymbole(bool resoudre, int16_t code);
TypTexteCouleur GetSymbolePoint(int16_t point);
TypTexteCouleur GetSymboleSigne(int16_t signe);
int16_t GetSymbolePhaseLune();
bool EstSignesSecondeFonte();
QString GetCaractereSymbole(int16_t glyphe);
// A glyph of the symbol font by its glyph number (not a point's or a list's code), as a symbol
// text of size 1 in colour 0; empty when the font has no character for it.
TypTexteCouleur GetGlyphe(int16_t glyphe);

}  // namespace GR1
