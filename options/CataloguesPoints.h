#pragma once
// Catalogue files and the categories of point-list entries (module GestionListe, shared by the
// star routines, the point lists, the star and orb dialogs and the maps).
//
// Catalogue numbers (OptInt(141) holds the chosen one):
//   0 the current star file of the language: the options folder's "Star<LL>.dat" when it
//     exists, else the program folder's; 1 "StarAll.dat"; 2 "StarQuenfor.dat"; 3
//     "StarVarrekDulv.dat"; 4 "DemLunInde.dat" (Indian lunar mansions); 5 "DemLunArab.dat" (Arab
//     lunar mansions), all in the program folder; any other number has no file (empty path).
//
// Categories: a star's category (0 to 3, the magnitude class of the astronomical catalogue or
// the number of a star line) or the kind of a point-list entry (negative) names three option
// slots: the OptInt slot of its display flag (0: none), the OptInt2 slot of its orb in tenths
// of a degree (for the antiscia -27 and -26 the orb itself, in whole degrees) and the
// OptCouleur slot of its colour. See OptionsCategorie below for the table.

#include <QString>
#include <cstdint>

namespace GestionListe {

// ---- Catalogue files ------------------------------------------------------------------------
inline constexpr int16_t kCatalogueEtoilesCourant = 0;
inline constexpr int16_t kCatalogueAstronomique = 1;   // StarAll.dat
inline constexpr int16_t kCatalogueQuenfor = 2;
inline constexpr int16_t kCatalogueVarrekDulvane = 3;
inline constexpr int16_t kCatalogueDemeuresInde = 4;
inline constexpr int16_t kCatalogueDemeuresArabes = 5;

// Path of catalogue `numero` (empty outside 0 to 5).
QString GetFichierCatalogue(int16_t numero);
// Path of catalogue 0.
QString GetFichierEtoilesCourant();

// Parts (figures 0) or Uranian figures (figures not 0) file. `fichierProgramme` in: -1 asks for
// the program's file; out: -1 when the program's file was chosen.
QString GetFichierPartsFigures(int16_t figures, int16_t& fichierProgramme);
// Writes the generated figures file at `chemin` (every ordered triple of three different points
// 0 to 46 shown in the current slot: "A+B-C,A,B,-C" by their abbreviations); false when the
// file could not be written (reported).
bool EcrireFiguresUser(const QString& chemin);

// ---- Categories of point-list entries -----------------------------------------------------------
// Categories of the star catalogues.
inline constexpr int16_t kCategorieEtoile0 = 0;
inline constexpr int16_t kCategorieEtoile3 = 3;
inline constexpr int16_t kNombreCategoriesEtoiles = 4;
// Other entry kinds that have slots of their own.
inline constexpr int16_t kCategorieDemeuresInde = 4;   // shares its slots with the midpoints (-7)
inline constexpr int16_t kCategorieMilieux = -7;

struct OptionsCategorie {
    int16_t affichage = 0;   // OptInt slot of the display flag, 0 none
    int16_t orbe = 0;        // OptInt2 slot of the orb (-27, -26: the orb in whole degrees)
    int16_t couleur = 245;   // OptCouleur slot of the colour
};

//   category      display  orb                               colour
//   0 .. 3        121+c    6+c                               273+c
//   4, -7         0        265                               261
//   -27           0        |orb of aspect 33|, whole         107
//   -26           0        |orb of aspect 34|, whole         108
//   -25, -24      0        0                                 0
//   -22, -21, -3  0        3                                 247
//   -15           0        81                                245
//   -14           0        OptInt(72) + 80                   245
//   -11           0        262                               259
//   -10           0        263                               260
//   -8            0        264                               261
//   -4            0        268                               218
//   -2            0        4                                 271
//   -1            0        5                                 272
//   other         0        0                                 245
OptionsCategorie GetOptionsCategoriePoint(int16_t categorie);

}  // namespace GestionListe

namespace ASTROGEO {
// Sign index 0 (Aries) to 11 (Pisces) of "ARI", "TAU", "GEM", "CNC", "LEO", "VIR", "LIB", "SCO",
// "SGR", "CAP", "AQR", "PSC" in any case; -1 for any other text.
int16_t GetIndexSigneAbrege(const QString& abreviation);
}  // namespace ASTROGEO
