#pragma once
// Drawing surfaces by output mode and their device state: which surface a drawing call lands on
// (ModeAffichage), its offset, the mirroring of sky maps, the vertical ratio that keeps circles
// round, the pen, fill and font properties with the printer's corrections (pen widths scaled
// by the printer's resolution, colours turned black in black-and-white printing), and the
// binding of the shared polygons. The primitives, the text writer and the backgrounds build on it.
// The surfaces themselves are registered by their windows in Surfaces (EtatDessin.h).

#include "drawing/EtatDessin.h"

#include <cstdint>

namespace GR1 {

// The surface of the current output mode, or nullptr in a mode that has none.
SurfaceDessin* SurfaceCourante();
// The offset pair of the current surface (mode 7 the printer's, -1 the enlarged picture's,
// every other mode the screen's).
PaireSimple GetDecalageSurface();
// Sky maps (commands 300, 393, 490) are mirrored when OptInt(165) is 1.
bool EstCarteCielInversee();
// RapportEcran from line 65 of the file settings (percent).
void LireRapportEcran();
// Sets RapportVertical(0) for the current surface; shows text 1570 and falls back to the
// screen when no printer is known.
void CalculerRapportSurface();
// Refreshes the chart or enlarged picture, then lets pending window events run.
void RafraichirSurface();

}  // namespace GR1

namespace GR {

// sin(angle) x RapportVertical(0).
float SinusEchelle(float angle);
// The current surface is the printer.
bool EstImprimante();
// Selector -1 Cls, 0 DrawWidth (printer scaling written back), 1 DrawStyle, 2 DrawMode,
// 3 Font.Size.
void SetProprieteSurface(int16_t selecteur, int16_t& valeur);
// Printer pen factor for a resolution d in dots per inch (start codes 982-984, OptInt(232)).
int16_t FacteurPlumeImprimante(int d);
void SetEpaisseurTraitAnneau(float largeurBase);
// The colour to use on the current surface (black-and-white printing, white on paper).
int32_t CouleurPourImprimante(bool forcerNoir, int32_t couleur);
void SetRemplissage(int32_t couleurTrait, int32_t couleurRemplissage, int16_t styleRemplissage);
void AnnulerRemplissage();
// The shared polygon (created on first use) and its binding to the current surface.
Polygone& PolygoneCourantObjet();
void LierPolygoneSurface(bool avecDecalage);
void DessinerPolygones(int16_t premier, int16_t dernier);
// Per-level computation of commands 102 and 119.
void CalculerNiveauxCommande();

}  // namespace GR

namespace GRZ {
// The printer writes text with a transparent background.
void SetTexteTransparentImprimante();
}  // namespace GRZ
