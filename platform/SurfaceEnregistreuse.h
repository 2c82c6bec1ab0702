#pragma once
// A drawing surface that keeps the list of what is drawn on it, in user units and in device
// pixels, with the pen, fill and font of each operation. The tests of the drawing read it.

#include "platform/SurfaceDessin.h"

#include <QList>

class SurfaceEnregistreuse : public SurfaceDessin {
public:
    // A surface of the given size in pixels at a resolution in dots per inch.
    explicit SurfaceEnregistreuse(QSize pixels = QSize(1000, 1000), double resolution = 96.0);

    const QList<PrimitiveDessin>& Primitives() const { return m_primitives; }
    void Vider() { m_primitives.clear(); }

protected:
    QSize TaillePeripherique() const override { return m_taille; }
    QPointF ResolutionPeripherique() const override { return {m_resolution, m_resolution}; }
    void Executer(const PrimitiveDessin& p) override { m_primitives.append(p); }

private:
    QSize m_taille;
    double m_resolution;
    QList<PrimitiveDessin> m_primitives;
};
