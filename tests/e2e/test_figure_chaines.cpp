// The chains figure of rulerships on the user's road: a natal chart (15 June 1990, 12:30 UT,
// Paris), then "Planetary Chains..." from the menu. From references_arbre.mjs (astronomy-engine
// 2.1.19): Mercury 65.73 (Gemini), Venus 48.80 (Taurus), Mars 11.06 (Aries) and Saturn 294.03
// (Capricorn) stand in their own signs; the Sun 84.15 is in Gemini (ruled by Mercury), Uranus
// 278.16 and Neptune 283.72 in Capricorn (ruled by Saturn). In the tree the four are roots in the
// first row, each with a double circle, and the points they rule stand in lower rows; the circle
// starts at 9 o'clock; a dragged point keeps its place through a printing.

#include "RechercheEssai.h"
#include "ImpressionEnregistree.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "speciaux/ChainesPlanetes.h"
#include "windows/SourisCarte.h"

#include <cmath>
#include <map>

namespace essai_figure_chaines {

namespace {

using FigureChainesMenu = ProgrammeEssai;

void Lancer(FrmPelwick& fenetre)
{
    Veilleur veilleur(OkParametresCarte());
    QAction* action = ActionCommande(fenetre.menuBar(), 306);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
}

// The number of centres on a printout of the figure with one circle, and with two (a point in its
// own sign).
std::pair<int, int> CerclesSimplesDoubles(const SurfaceEnregistreuse& s)
{
    std::map<std::pair<long, long>, int> centres;
    for (const PrimitiveDessin& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Ellipse || p.genre == PrimitiveDessin::Genre::Arc)
            ++centres[{std::lround(p.debut.x()), std::lround(p.debut.y())}];
    int simples = 0, doubles = 0;
    for (const auto& [c, n] : centres) {
        if (n == 1) ++simples;
        else if (n == 2) ++doubles;
    }
    return {simples, doubles};
}

}  // namespace

TEST_F(FigureChainesMenu, TheRowsTheTreeTheCircleAndADragKeptThroughPrinting)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        // The rows, the user's layout: each point stands lower than its ruler (the Sun than
        // Mercury, Uranus and Neptune than Saturn, Jupiter in Cancer than the Moon), the points
        // in their own signs, with no further ruler, in the top half.
        Lancer(fenetre);
        EXPECT_EQ(OptInt[288], 1);
        {
            const auto& r = MA::FigureCourante;
            for (int p = 0; p < 10; ++p) ASSERT_TRUE(r.Contient(p)) << p;
            const std::pair<int, int> liens[] = {{0, 2}, {7, 6}, {8, 6}, {5, 1}};
            for (const auto& [gouverne, maitre] : liens)
                EXPECT_GT(r.y[size_t(gouverne)], r.y[size_t(maitre)]) << gouverne << " " << maitre;
            for (int racine : {2, 3, 4, 6}) EXPECT_LT(r.y[size_t(racine)], 0) << racine;
        }

        // With the start code that offers the layouts: the tree.
        CodeDemarrage = 373;
        OptInt[288] = 0;
        Lancer(fenetre);
        ASSERT_EQ(OptInt[288], 0);
        MA::FigureChaines f = MA::FigureCourante;
        for (int racine : {2, 3, 4, 6}) {
            ASSERT_TRUE(f.Contient(racine)) << racine;
            EXPECT_EQ(f.y[size_t(racine)], -400) << racine;
        }
        for (int gouverne : {0, 7, 8}) {
            ASSERT_TRUE(f.Contient(gouverne)) << gouverne;
            EXPECT_GT(f.y[size_t(gouverne)], -400) << gouverne;
        }
        // The roots side by side, a column step (137) apart at least.
        EXPECT_GE(std::abs(f.x[2] - f.x[6]), 137);

        // Drawn again: one circle around each point, two around the points in their own signs.
        SurfaceEnregistreuse enregistreuse(QSize(2000, 2000), 96);
        {
            const Restaurer<SurfaceDessin*> ecran(Surfaces.fenetre[0]);
            const Restaurer<int16_t> mode(ModeAffichage);
            const Restaurer<int16_t> niveau(NiveauCourant);
            Surfaces.fenetre[0] = &enregistreuse;
            ModeAffichage = 0;
            NiveauCourant = 0;
            MA::DessinerFigureChaines();
        }
        int figure = 0;
        for (int p = 0; p < 47; ++p) figure += f.Contient(p) ? 1 : 0;
        const auto [simples, doubles] = CerclesSimplesDoubles(enregistreuse);
        // Mercury, Venus, Mars and Saturn; Pluto in Scorpio too when the options give Scorpio to Pluto.
        EXPECT_GE(doubles, 4);
        EXPECT_LE(doubles, 5);
        EXPECT_EQ(simples + doubles, figure);

        // Printed: the figure's positions are those of the screen afterwards.
        SurfaceEnregistreuse papier(QSize(2000, 2800), 300);
        const auto imprimer = [&] { essai::ImprimerFigure(papier, 306); };
        imprimer();
        EXPECT_FALSE(papier.Primitives().empty());
        EXPECT_EQ(MA::FigureCourante.x, f.x);
        EXPECT_EQ(MA::FigureCourante.y, f.y);

        // The user drags the Sun and releases it: it alone takes the new place, which printing keeps.
        const PaireSimple o = GR1::GetDecalageSurface();
        const size_t i = size_t(0 - Visual::kPremierPointZone);
        Visual::ZonesClic.pointsX[i][0][0] = int16_t(300 + std::lround(o.x));
        Visual::ZonesClic.pointsY[i][0][0] = int16_t(250 + std::lround(o.y));
        ASSERT_TRUE(Visual::ServicesSouris.DessinerFigureCirculaire);
        Visual::ServicesSouris.DessinerFigureCirculaire();
        EXPECT_EQ(MA::FigureCourante.x[0], 300);
        EXPECT_EQ(MA::FigureCourante.y[0], 250);
        EXPECT_EQ(MA::FigureCourante.x[6], f.x[6]);
        EXPECT_EQ(MA::FigureCourante.y[6], f.y[6]);
        const auto avant = MA::FigureCourante;
        imprimer();
        EXPECT_EQ(MA::FigureCourante.x, avant.x);
        EXPECT_EQ(MA::FigureCourante.y, avant.y);

        // The circle: the first point shown (the Sun) at 9 o'clock, every point at radius 350.
        OptInt[288] = 2;
        Lancer(fenetre);
        EXPECT_EQ(MA::FigureCourante.x[0], -350);
        EXPECT_EQ(MA::FigureCourante.y[0], 0);
        for (int p = 0; p < 10; ++p) {
            ASSERT_TRUE(MA::FigureCourante.Contient(p)) << p;
            EXPECT_NEAR(std::hypot(MA::FigureCourante.x[size_t(p)], MA::FigureCourante.y[size_t(p)]), 350, 1) << p;
        }
    });
}

// On a window twice as wide as it is high the circles stay round, so an arrow must leave its
// ruler's circle and reach the ruled point's circle wherever it points: the ends are pulled in by
// the surface's vertical ratio. Each arrow is five segments (the shaft, then two barbs from the tip
// each with its line back to the notch): the shaft's start and the two barbs' start, the tip, lie
// on a circle's outline.
TEST_F(FigureChainesMenu, TheArrowsMeetTheCirclesOnAWideWindow)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        Lancer(fenetre);
        SurfaceEnregistreuse large(QSize(2000, 1000), 96);
        large.Scale(-500, -500, 500, 500);
        {
            const Restaurer<SurfaceDessin*> ecran(Surfaces.fenetre[0]);
            const Restaurer<int16_t> mode(ModeAffichage);
            const Restaurer<int16_t> niveau(NiveauCourant);
            const Restaurer<float> rapport(RapportVertical[0]);
            Surfaces.fenetre[0] = &large;
            ModeAffichage = 0;
            NiveauCourant = 0;
            GR1::CalculerRapportSurface();
            ASSERT_NEAR(RapportVertical[0], 2.0, 0.01);
            MA::DessinerFigureChaines();
        }
        std::vector<std::pair<QPointF, double>> cercles;
        std::vector<QPointF> debuts;
        for (const PrimitiveDessin& p : large.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Ellipse) cercles.push_back({p.debutPixels, p.rayonXPixels});
            else if (p.genre == PrimitiveDessin::Genre::Segment) debuts.push_back(p.debutPixels);
        }
        ASSERT_FALSE(cercles.empty());
        ASSERT_EQ(debuts.size() % 5, 0u);
        const size_t fleches = debuts.size() / 5;
        ASSERT_GE(fleches, 3u) << "the Sun, Uranus and Neptune under their rulers at least";
        size_t surUnCercle = 0;
        for (const QPointF& d : debuts)
            for (const auto& [c, r] : cercles)
                if (std::abs(std::hypot(d.x() - c.x(), d.y() - c.y()) - r) < 1.5) {
                    ++surUnCercle;
                    break;
                }
        EXPECT_EQ(surUnCercle, 3 * fleches);
    });
}

}  // namespace essai_figure_chaines
