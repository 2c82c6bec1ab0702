// The sign glyphs of the graphic cycles' value axis as a user meets them in the real program,
// offscreen: the transits of a month drawn with the sign passages chosen, then the mouse over a
// glyph names its sign in the chart window's tooltip text.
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
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 0, QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"),
                              mauvaise);
        ASSERT_FALSE(mauvaise);
        {
            GardeSlotCourant garde(0);
            ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        }
        QAction* cycles = nullptr;
        for (QAction* a : fenetre.findChildren<QAction*>())
            if (!a->menu() && a->data().toInt() == 81) cycles = a;
        ASSERT_NE(cycles, nullptr);
        // A month of the Sun's transits from 1 January 2024, longitudes, every passage chosen.
        JourJulienSlot[1] = 8765.5;
        CalendrierSlot[1] = 0;
        OptInt[113] = 0;
        OptInt[170] = 1;
        OptInt[171] = 0;
        OptInt[161] = 0;
        OptInt[162] = 0;
        OptInt[172] = 0;
        OptInt[174] = 0;
        OptInt[175] = 1;
        TypeDisposition = 0;
        OptStr[21] = QString(47, u'0');
        OptStr[21][0] = u'2';
        OptStr[30] = QString(60, u'1');
        Veilleur veilleur(
            {{QStringLiteral("frmOpt5Cyc"), [](QWidget* w) { static_cast<frmOpt5Cyc*>(w)->CmdOk->click(); }}});
        cycles->trigger();
        for (int i = 0; i < 250 && CommandeCarte != 81; ++i) QTest::qWait(20);
        QTest::qWait(50);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const GraphicEphemeris::Graphique& g = GraphicEphemeris::DernierGraphique();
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
