/*
 * Draws primitives into a QImage that keeps them from one call to the next. Each call opens its
 * own painter and closes it on return, so the image is free to be read or resized in between.
 * Refresh only runs the callback, if one is set.
 */
#include "platform/SurfaceImage.h"

#include "platform/PeintreSurface.h"

#include <QPainter>
#include <cmath>

namespace {

QImage NouvelleImage(QSize pixels, double resolution, int32_t fond)
{
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Dots per metre from dots per inch: 96 / 0.0254 = 3779.5, rounded to 3780.
    const int parMetre = int(std::lround(resolution / 0.0254));
    image.setDotsPerMeterX(parMetre);
    image.setDotsPerMeterY(parMetre);
    image.fill(PeintreSurface::Couleur(fond));
    return image;
}

}  // namespace

SurfaceImage::SurfaceImage(QSize pixels, double resolution)
    : m_image(NouvelleImage(pixels, resolution > 0 ? resolution : 96.0, 0xFFFFFF)),
      m_resolution(resolution > 0 ? resolution : 96.0)
{
    InitialiserEchelle();
}

void SurfaceImage::Redimensionner(QSize pixels)
{
    QImage image = NouvelleImage(pixels, m_resolution, BackColor());
    {
        // The block ends the painter before the image is handed to m_image.
        QPainter peintre(&image);
        peintre.drawImage(QPoint(0, 0), m_image);
    }
    m_image = image;
    TailleChangee();
}

void SurfaceImage::Executer(const PrimitiveDessin& p)
{
    if (p.genre == PrimitiveDessin::Genre::Rafraichissement) {
        if (m_rafraichir) m_rafraichir();
        return;
    }
    QPainter peintre(&m_image);
    // Only a text needs the surface's font: building it for every line would cost more than the line.
    static const QFont kSansTexte;
    PeintreSurface::Peindre(peintre, p, p.genre == PrimitiveDessin::Genre::Texte ? PoliceQt() : kSansTexte,
                            m_image.size());
}
