#pragma once
// A drawing surface on paper: a QPrinter or a QPdfWriter (any paged device), opened for the
// whole document. The drawable area is the device's printable page; pen widths are device dots.

#include "platform/SurfaceDessin.h"

#include <QPainter>

class QPagedPaintDevice;

class SurfaceImprimante : public SurfaceDessin {
public:
    // Starts the document on the device (which must outlive the surface). Actif() tells whether
    // the device could be opened.
    explicit SurfaceImprimante(QPagedPaintDevice* peripherique);
    ~SurfaceImprimante() override;

    bool Actif() const { return m_peintre.isActive(); }
    // Resolution in dots per inch.
    int PrintQuality() const;
    // 1 portrait, 2 landscape.
    int16_t Orientation() const;
    // NewPage: the next page; the current point goes back to (0, 0).
    bool NouvellePage();
    // EndDoc: ends and sends the document; later drawing does nothing.
    void FinDocument();
    // The device printed on (the layer that made it may cancel its job).
    QPagedPaintDevice* Peripherique() const { return m_peripherique; }

protected:
    QSize TaillePeripherique() const override;
    QPointF ResolutionPeripherique() const override;
    QSize TailleExterieure() const override;
    void Executer(const PrimitiveDessin& p) override;

private:
    QPagedPaintDevice* m_peripherique;
    QPainter m_peintre;
};
