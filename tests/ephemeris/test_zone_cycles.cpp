// The graphic cycles in a drawable zone smaller than the surface (a printed page keeps its data
// lines above it): the label bands, the 5 % margins and the plot measured from the zone's edges.

#include "EnvironnementEphemerides.h"
#include "ephemeris/EphemerideGraphique.h"
#include "platform/SurfaceEnregistreuse.h"

#include <gtest/gtest.h>

namespace essai_zone_cycles {

TEST(ZoneCycles, ThePlotIsLaidOutInTheZoneGiven)
{
    env_ephemerides::Preparer();
    SurfaceEnregistreuse s(QSize(1200, 800), 96);
    s.Scale(0, 0, 1200, 800);
    GraphicEphemeris::ParametresGraphique p;
    p.points = {0};
    p.fin = p.debut + 10;
    p.zone = QRectF(QPointF(100, 150), QPointF(1100, 750));
    const GraphicEphemeris::Graphique g = GraphicEphemeris::Dessiner(s, p, [](int16_t, double) { return 1.0; });
    const GraphicEphemeris::Trace& t = g.trace;
    EXPECT_DOUBLE_EQ(t.x1, 100);
    EXPECT_DOUBLE_EQ(t.y1, 150);
    EXPECT_DOUBLE_EQ(t.margeX, 50);
    EXPECT_DOUBLE_EQ(t.margeY, 30);
    EXPECT_DOUBLE_EQ(t.gauche, 100 + t.largeurEtiquettes + 50);
    EXPECT_DOUBLE_EQ(t.droite, 1050);
    EXPECT_DOUBLE_EQ(t.haut, 150 + t.hauteurEtiquettes + 30);
    EXPECT_DOUBLE_EQ(t.bas, 720);
    // Nothing of the curve above the zone's top.
    for (const auto& c : g.courbes)
        for (const auto& m : c.morceaux)
            for (const QPointF& q : m) EXPECT_GE(q.y(), t.haut - 1e-9);
}

}  // namespace essai_zone_cycles
