#pragma once
// A figure drawn in one call on a drawing surface: corners are given in the surface's user
// units, turned into device pixels as they come (rounded, halves to even), and drawn as an open
// polyline or a closed polygon filled with the surface's fill, with a pen of the figure's own
// or the surface's pen. The chart drawing keeps such objects for the whole run and binds them
// again whenever the output surface changes.
//
// It lives beside the drawing surface (platform/) because it draws through it; the foundations
// (core/) stay free of any drawing.

#include "platform/SurfaceDessin.h"

#include <QPoint>
#include <optional>
#include <vector>

class Polygone {
public:
    Polygone();   // Class_Initialize: empty figure, centre (0, 0), no pen, colour 0

    // Binds a surface: keeps its scale origin and the pixels per unit across and down (negative
    // when the scale runs the other way); the surface's own scale is left as it was. The colour
    // becomes -1 (no colour chosen yet).
    void Device(SurfaceDessin* surface);
    SurfaceDessin* Support() const { return m_support; }

    // The figure's own pen (style 0 solid ... 5 none, width in pixels, colour); it replaces any
    // pen set before and is given up by the next Draw.
    void SetStylo(int16_t style, int16_t largeur, int32_t couleur);
    bool APlume() const { return m_stylo.has_value(); }

    // A colour kept for the callers; the figure never draws with it.
    void SetCouleur(int32_t couleur) { m_couleur = couleur; }
    int32_t GetCouleur() const { return m_couleur; }

    // The point at a distance and an angle (radians) from the centre; its sine is scaled by the
    // vertical ratio of the current surface, so that arcs stay round on every surface.
    void PointArc(float distance, float angle);
    // A corner at (x, y) from the centre; a corner that rounds to the last pixel is not added.
    void Point(float x, float y);
    // Closes the figure: a copy of the first corner, always added.
    void BouclerTracer();
    // A corner relative to the last one (the step converted like an absolute point).
    void PointStep(float dx, float dy);
    void SetDecentre(float x, float y);
    float GetCentreX() const { return m_centreX; }
    float GetCentreY() const { return m_centreY; }

    // Draws the corners as a polyline (ligne true) or as a filled polygon, gives up the pen,
    // and empties the figure with its centre back at (0, 0).
    void Draw(bool ligne);

    // The figure as it stands: corners 1 to NombreCoins() in device pixels (0 is a placeholder).
    int NombreCoins() const { return int(m_points.size()) - 1; }
    QPoint Coin(int i) const { return m_points.at(size_t(i)); }
    float GaucheEchelle() const { return m_gaucheEchelle; }
    float HautEchelle() const { return m_hautEchelle; }
    float FacteurX() const { return m_facteurX; }
    float FacteurY() const { return m_facteurY; }

    // The scaled sine (the sine times the vertical ratio of the current surface) belongs to the
    // chart drawing layer, which registers it at start-up; until then the plain sine is used.
    using FonctionSinusEchelle = float (*)(float angle);
    static void DefinirSinusEchelle(FonctionSinusEchelle fonction);

private:
    int32_t VersPixelX(float x) const;
    int32_t VersPixelY(float y) const;

    SurfaceDessin* m_support = nullptr;
    float m_gaucheEchelle = 0, m_hautEchelle = 0;
    float m_facteurX = 0, m_facteurY = 0;
    std::vector<QPoint> m_points;
    float m_centreX = 0, m_centreY = 0;
    std::optional<PlumeDessin> m_stylo;
    int32_t m_couleur = 0;
};
