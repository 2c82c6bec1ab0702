/*
 * Paints primitives on a paged device through one painter that stays open for the whole document,
 * begun in the constructor and ended by FinDocument or the destructor. Once it is inactive,
 * drawing and page changes do nothing. With a null device the size falls back to 1 by 1 pixel and
 * the resolution to 96, so the scale can still be set up.
 */
#include "platform/SurfaceImprimante.h"

#include "platform/PeintreSurface.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

SurfaceImprimante::SurfaceImprimante(QPagedPaintDevice* peripherique) : m_peripherique(peripherique)
{
    if (m_peripherique) m_peintre.begin(m_peripherique);
    InitialiserEchelle();
}

SurfaceImprimante::~SurfaceImprimante() { FinDocument(); }

QSize SurfaceImprimante::TaillePeripherique() const
{
    if (!m_peripherique) return {1, 1};
    return {std::max(1, m_peripherique->width()), std::max(1, m_peripherique->height())};
}

QPointF SurfaceImprimante::ResolutionPeripherique() const
{
    if (!m_peripherique) return {96, 96};
    return {double(std::max(1, m_peripherique->logicalDpiX())), double(std::max(1, m_peripherique->logicalDpiY()))};
}

// The sheet with its margins, never reported smaller than the drawable area.
QSize SurfaceImprimante::TailleExterieure() const
{
    if (!m_peripherique) return TaillePeripherique();
    const QRect feuille = m_peripherique->pageLayout().fullRectPixels(int(ResolutionX()));
    return feuille.size().expandedTo(TaillePeripherique());
}

int SurfaceImprimante::PrintQuality() const { return int(ResolutionX()); }

int16_t SurfaceImprimante::Orientation() const
{
    if (!m_peripherique) return 1;
    return m_peripherique->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool SurfaceImprimante::NouvellePage()
{
    if (!Actif()) return false;
    const bool ok = m_peripherique->newPage();
    // The current point goes back even when newPage fails; scale, pen and font stay as they were.
    SetCurrentX(0);
    SetCurrentY(0);
    return ok;
}

void SurfaceImprimante::FinDocument()
{
    if (m_peintre.isActive()) m_peintre.end();
}

void SurfaceImprimante::Executer(const PrimitiveDessin& p)
{
    if (!Actif() || p.genre == PrimitiveDessin::Genre::Rafraichissement) return;
    PeintreSurface::Peindre(m_peintre, p, PoliceQt(), TaillePixels());
}
