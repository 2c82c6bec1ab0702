#pragma once
// The drawings of the aspect figures and of the aspect emblem in the centre of the chart wheel.
// A row of the figure table (astro/FiguresAspects.h) is drawn from the figure file of the table
// window: the frame is redrawn, the central disc cleared, the figure's aspect lines drawn again
// through the aspect search (the aspect list left untouched) and its name written at the centre.
// The emblem (astro/EmblemeAspects.h) is drawn as grey hatched sectors, one per planet group,
// or as one hatched disc for the evenly spread chart. The planetary pattern
// (techniques/FigurePlanetaire.h) is shaded likewise over its occupied arcs.

#include "techniques/FigurePlanetaire.h"

#include <QString>
#include <cstdint>

namespace Blason {

// Draws the figure of a table row (1 = the first figure; a row beyond the file's end gives the
// last figure). Nothing when the figure file is missing or its line is damaged.
void AfficherFiguresGrille(int32_t rang);
// Draws the emblem of the chart of the first level on the current surface and returns its
// number (0..44). SlotCourant becomes the entry slot of the first level.
int16_t DessinerBlason();
// The inner radius of the zodiac ring, its disc first filled with the background colour when
// `remplir` (the wheel's GRZ::GetRayonInterieurZodiaque until the wheel installs its own).
float RayonInterieurZodiaque(bool remplir);

}  // namespace Blason

namespace Figure {

// Shades the pattern of a slot on the current surface: a hatched sector from the centre over each
// group (one, three for the tripod), a dark grey line from the zodiac ring to the centre at the
// excepted planet and a dashed one at the bowl's midpoint. The aspects drawn stay.
void DessinerFigurePlanetaire(int16_t slot, const ResultatFigure& figure);

}  // namespace Figure
