#pragma once
// A drawing surface on an image: the chart pictures on screen, and the pictures saved as BMP or
// JPEG. What is drawn stays in the image (a persistent picture); Refresh tells the window that
// shows it to repaint.

#include "platform/SurfaceDessin.h"

#include <functional>

class SurfaceImage : public SurfaceDessin {
public:
    // An image of the given size in pixels at a resolution in dots per inch (96: 15 twips per
    // pixel), cleared to the back colour (white).
    explicit SurfaceImage(QSize pixels, double resolution = 96.0);

    const QImage& Image() const { return m_image; }

    // A new size: the picture keeps what was drawn at its top left corner and the rest takes the
    // back colour; a user scale stays, a fixed unit is measured anew.
    void Redimensionner(QSize pixels);

    // Called by Refresh (the window showing the picture repaints).
    void SurRafraichir(std::function<void()> rappel) { m_rafraichir = std::move(rappel); }

protected:
    QSize TaillePeripherique() const override { return m_image.size(); }
    QPointF ResolutionPeripherique() const override { return {m_resolution, m_resolution}; }
    void Executer(const PrimitiveDessin& p) override;

private:
    QImage m_image;
    double m_resolution;
    std::function<void()> m_rafraichir;
};
