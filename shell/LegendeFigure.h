#pragma once
// The figures drawn over the chart shown and named in its window's caption: the planetary pattern
// of a slot and the chart's emblem.

#include <cstdint>

namespace AS {

// The pattern's text (its first line, all of it under start code 159) added to the caption.
void AjouterLegendeFigure(int16_t slot);
// The same and, when `dessiner`, the pattern's groups shaded on the current surface.
void LegendeFigurePlanetaire(int16_t slot, bool dessiner);
// The emblem of the chart's first level drawn on the current surface in place of the aspects; its
// number is kept (Blason::NumeroBlason) and its name added to the caption.
void DessinerEmbleme();
// A redraw's emblem (true; its number kept) or pattern of the slot, drawn in place of the aspects
// without a caption (the finished window gets it).
void RedessinerFigureAspects(bool embleme, int16_t slot);
// The emblem's name added to the caption when the chart has one (the window's heading).
void AjouterLegendeEmbleme();

}  // namespace AS
