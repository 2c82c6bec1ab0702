#pragma once
// Text with symbol fonts: every text the drawing layer writes goes through here. A text is a
// TypTexteCouleur record (size factor, characters, symbol-font flags, colour); one text may mix
// the text font and the main symbol font with the markers "@@1" (symbol font) and "@@2" (text
// font) after a leading "@@". The writer places the text by an alignment code (3 to 12), sizes
// the font from the surface's base size, applies the printer's rules and returns the width.
//
// Symbol characters: a character c of a symbol font is drawn as the font's code point U+F000 + c
// (the fonts map c both ways; text shaping treats some Latin-1 characters specially), and a
// character that came through Windows-1252 text (U+20AC for 128 ...) goes back to its byte first.

#include "drawing/EtatDessin.h"

#include <QString>
#include <cstdint>

namespace GR {

// The font name of a record: "VelmorSymb", "VelmorA"/"Velmor11" or "Arial".
QString NomPoliceTexte(const TypTexteCouleur& texte);
// The characters of a symbol-font text as they are drawn (U+F000 + byte).
QString CaracteresSymboles(const QString& texte);
void SetPoliceSymbole(PoliceSurface& police, const TypTexteCouleur& texte);
// The font of that name on a surface, with the character set its glyphs are read in.
void SetNomPolice(PoliceSurface& police, const QString& nom);
float SetTailleTexte(SurfaceDessin* surface, const TypTexteCouleur& texte);
float SetTailleTexteSurface(const TypTexteCouleur& texte);
void AjusterTailleTexte(SurfaceDessin* surface, float gauche, float droite, TypTexteCouleur& texte);
float LargeurTexte(const QString& texte);
float HauteurTexte(const QString& texte);
void SetCouleurTexteImprimante(int32_t couleur);
// The width the text would take on the surface at its size, without writing it.
float MesurerTexteSymboles(SurfaceDessin* surface, const TypTexteCouleur& texte);
// Writes on the given surface; returns the width written plus the width of "X".
float EcrireTexteSymboles(SurfaceDessin* surface, bool sansDecalage, int16_t alignement, float espacement, float x,
                          float y, TypTexteCouleur& texte);
// Writes on the surface of the current output mode (nothing in mode 1 or without a surface).
void AfficherTexte(bool sansDecalage, int16_t alignement, float espacement, float x, float y, TypTexteCouleur& texte);

}  // namespace GR
