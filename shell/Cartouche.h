#pragma once
// The title block of a chart: four corner blocks of text around the wheel (1 bottom left, 2
// bottom right, 3 top left, 4 top right) with the names of the charts, their date and place
// lines, the technique and the caption the chart's title routine hands over. What each block
// holds depends on the chart command, the number of levels shown and the layout; the writing
// itself (fitting, corners, lines, bold and symbol glyphs) is the drawing's (TI::EcrireBlocCartouche).
//
// Installed at start-up as ServicesDesTitres.ImprimerCartouche (shell/InstallationDispatch.h).

#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"

#include <QString>
#include <cstdint>

// A chart is drawn from a row of a dated-event table (the table window sets it while it draws).
inline bool EvenementTableauAffiche = false;

namespace AS {

// The composed block (text record, larger first line, bold, portrait factor) without writing it;
// an empty text when the block writes nothing.
TI::BlocCartouche ComposerCartouche(int16_t bloc, bool texteDonne, TypTexteCouleur& cellule, const QString& extra);
// Composes block `bloc` (or takes the cell's text when `texteDonne`) and writes it on the surface
// of the output mode inside `zone`. An empty text writes nothing.
void ImprimerCartouche(int16_t bloc, bool texteDonne, TypTexteCouleur& cellule, const QString& extra,
                       const RectangleSimple& zone);

}  // namespace AS
