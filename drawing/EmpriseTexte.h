#pragma once
// The extent of what the drawing layer writes, measured with the font metrics of the surface:
// between OuvrirEmprise and FermerEmprise every text written through the symbol-text writer
// (TexteSymboles.h) adds its ink, the box of its inked pixels in device pixels, without the
// line's leading or the side bearings. With `mesureSeule` nothing reaches the surface meanwhile:
// a text is measured where it would go (a glyph drawn as lines or as a picture adds its box).
// Extents do not nest. Owned by the drawing layer; no hook.

#include <QRectF>

namespace GR {

void OuvrirEmprise(bool mesureSeule = false);
// The extent since OuvrirEmprise; an invalid rectangle when nothing was written.
QRectF FermerEmprise();
// Whether an extent is open for measuring only: a writer of something else than a text (a glyph
// drawn as lines or as a picture) then adds its box (device pixels) and draws nothing.
bool EmpriseMesureSeule();
void AjouterEmprise(const QRectF& pixels);

}  // namespace GR
