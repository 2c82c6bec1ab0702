#pragma once
// Paints the primitives of a drawing surface with a QPainter, in device pixels. Shared by the
// image and printer back ends; geometry is drawn without anti-aliasing (one pixel is one pixel,
// as the drawings expect), text with the device's own rendering.

#include "platform/SurfaceDessin.h"

#include <QColor>

class QPainter;

namespace PeintreSurface {

// The RGB long of the options (red in the low byte) as a colour.
inline QColor Couleur(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// The picture with its white pixels made transparent.
QImage BlancTransparent(const QImage& image);

void Peindre(QPainter& peintre, const PrimitiveDessin& p, const QFont& police, QSize taille);

}  // namespace PeintreSurface
