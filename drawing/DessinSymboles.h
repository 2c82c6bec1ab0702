#pragma once
// Glyph drawing: puts the glyph of one item (sign, chart point, Moon phase, listed asteroid) on
// the current surface at a point, as a picture file (styles 2 and 3, or a text naming a picture),
// as a vector drawing from its definition on a 29 x 29 grid (style 0; the definitions are data,
// donnees/VecteursSymboles.tsv), or as text in a symbol font (styles 1, 4 and the fallbacks).
// Two wrappers draw the signs of the zodiac ring and the points of a ring with their size rules
// and register their click zones.

#include "drawing/EtatDessin.h"

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace DessinSymboles {

// One command of a vector definition.
struct CommandeVecteur {
    QChar lettre;            // 'C', 'D' or 'P'
    std::array<int16_t, 5> champs{};
};
// A definition string read into its commands (reading stops at the first position that holds
// no C, D or P).
std::vector<CommandeVecteur> LireDefinition(const QString& definition);
// The definitions: signs by number, points by code, and the Earth (heliocentric Sun).
struct Definitions {
    std::map<int16_t, QString> signes;
    std::map<int16_t, QString> points;
    QString terre;
};
// Reads the definitions file's text; broken lines go to `erreurs`.
Definitions LireDefinitions(const QString& texte, QStringList* erreurs = nullptr);
const Definitions& DefinitionsSymboles();
// The definition of an item (code -12..-1 a sign, else a point; the Sun by the centre rule);
// empty when the item has none.
QString DefinitionDe(int16_t code);
// Builds GrilleSymbole for a radius on the current output mode when it differs from the last.
void PreparerGrille(float rayon);

}  // namespace DessinSymboles

namespace GR1 {

void DessinerSymbole(int16_t code, float x, float y, float taille, float rayon, int32_t couleur,
                     float* tailleUtilisee = nullptr);
void DessinerSymboleCouleur(float& taille, int16_t signe, float x, float y);
void DessinerSymbolePoint(int32_t couleur, float tailleBase, float facteurRayon, int16_t point, int16_t itemClic,
                          float x, float y, float* tailleUtilisee = nullptr);
QString GetFichierSymbole(bool bitmap, int16_t code);

}  // namespace GR1
