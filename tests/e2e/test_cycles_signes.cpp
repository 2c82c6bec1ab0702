// The sign glyphs of the graphic cycles' value axis as a user meets them in the real program,
// offscreen: the transits of a month drawn with the sign passages chosen, then the mouse over a
// glyph names its sign in the chart window's tooltip text.
#include "CyclesEssai.h"
#include "ProgrammeEssai.h"
#include "astro/CalculTheme.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/ZonesClic.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/Options.h"
#include "predictive/forms/FrmOpt5Cyc.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace essai_cycles_signes {

namespace {

using CyclesSignes = ProgrammeEssai;

TEST_F(CyclesSignes, TheMouseOverASignGlyphOfTheAxisNamesTheSign)
{
    Executer([&](FrmPelwick& fenetre) {
        essai::ChargerNatal();
        // A month of the Sun's transits from 1 January 2024, longitudes, every passage chosen.
        essai::OptionsCommunes();
        JourJulienSlot[1] = 8765.5;
        OptInt[175] = 1;
        essai::PointsMobiles({0});
        OptStr[30] = QString(60, u'1');
        const GraphicEphemeris::Graphique* trace = essai::LancerCycles(fenetre, 81);
        ASSERT_NE(trace, nullptr);
        const GraphicEphemeris::Graphique& g = *trace;
        ASSERT_EQ(g.signes.size(), 12u);
        // The graph stands on the window's picture.
        const SurfaceDessin& image = GestionCarte::FenetreCourante()->Pic[0]->Surface();
        EXPECT_GE(g.trace.x1, image.ScaleLeft() - 1e-6);
        EXPECT_GE(g.trace.y1, image.ScaleTop() - 1e-6);
        EXPECT_LE(g.trace.x2, image.ScaleLeft() + image.ScaleWidth() + 1e-6);
        EXPECT_LE(g.trace.y2, image.ScaleTop() + image.ScaleHeight() + 1e-6);
        EXPECT_GT(g.trace.largeur, 0.5 * image.ScaleWidth());
        EXPECT_GT(g.trace.hauteur, 0.5 * image.ScaleHeight());
        // Over Taurus, Leo and Pisces, then over the middle of the plot (no sign there).
        const struct {
            size_t signe;
            const char* nom;
        } cas[] = {{1, "TAUREAU"}, {4, "LION"}, {11, "POISSONS"}};
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            const QPointF centre = g.signes[c.signe].second;
            Visual::TrouverZone(false, float(centre.x()), float(centre.y()), false, 0);
            EXPECT_EQ(Visual::TypeZoneTrouvee, Visual::ZoneSigne);
            EXPECT_EQ(Visual::IndexZoneTrouvee, static_cast<int16_t>(c.signe));
            EXPECT_TRUE(Visual::GetTexteZone(true, false).Texte.startsWith(QString::fromLatin1(c.nom)))
                << qPrintable(Visual::GetTexteZone(true, false).Texte);
        }
        const GraphicEphemeris::Trace& t = g.trace;
        Visual::TrouverZone(false, float((t.gauche + t.droite) / 2), float((t.haut + t.bas) / 2), false, 0);
        EXPECT_NE(Visual::TypeZoneTrouvee, Visual::ZoneSigne);
    });
}

}  // namespace

}  // namespace essai_cycles_signes
