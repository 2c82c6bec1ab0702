// The strength graph on the user's road: a natal chart, "Planetary Strengths..." from the menu: the
// scored points stand one a column at heights by their scores, each score written under its point;
// drawing the graph again (printing) leaves the chart's scores as they were.

#include "RechercheEssai.h"
#include "ImpressionEnregistree.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Ressources.h"
#include "core/Forces.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetresCarte.h"
#include "windows/SourisCarte.h"
#include "windows/FrmCarte.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "speciaux/ChainesPlanetes.h"
#include "speciaux/GraphiqueForces.h"

#include <QPushButton>

#include <cmath>

namespace essai_graphique_forces_menu {

namespace {

using GraphiqueForcesMenu = ProgrammeEssai;

// The natal chart, "Planetary Strengths..." from the menu bar, its parameters accepted; `vus`: the
// other windows that showed meanwhile.
void MontrerGraphique(FrmPelwick& fenetre, QStringList& vus)
{
    ChargerNatal();
    Veilleur veilleur(OkParametresCarte());
    QAction* action = ActionCommande(fenetre.menuBar(), 327);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QApplication::processEvents();
    vus = veilleur.vus;
}

}  // namespace

TEST_F(GraphiqueForcesMenu, TheGraphShowsTheScoresAndRedrawsKeepThem)
{
    Executer([&](FrmPelwick& fenetre) {
        QStringList vus;
        ASSERT_NO_FATAL_FAILURE(MontrerGraphique(fenetre, vus));
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        const MA::GraphiqueForces g = MA::GraphiqueCourant;
        ASSERT_FALSE(g.vide);
        ASSERT_GE(g.points.size(), 2u);
        const auto scores = ForcesPlanetes;
        // Columns from left to right in point order; the strongest point highest.
        for (size_t k = 1; k < g.points.size(); ++k) {
            EXPECT_GT(g.points[k].x, g.points[k - 1].x);
            EXPECT_GT(g.points[k].point, g.points[k - 1].point);
        }
        float fort = -1e9f;
        for (const auto& q : g.points) fort = std::max(fort, scores[size_t(SlotCourant)][size_t(q.point)]);
        EXPECT_EQ(g.scoreFort, int(std::nearbyint(fort)));

        SurfaceEnregistreuse enregistreuse(QSize(2000, 2800), 300);
        for (int fois = 0; fois < 3; ++fois) essai::ImprimerFigure(enregistreuse, 327);
        EXPECT_EQ(ForcesPlanetes, scores);
        QStringList textes;
        for (const PrimitiveDessin& p : enregistreuse.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
        // Each score under its point, as a whole number.
        for (const auto& q : MA::GraphiqueCourant.points)
            EXPECT_TRUE(textes.contains(QString::number(int(std::nearbyint(q.score)))))
                << q.point << qPrintable(textes.join(u' '));

        // The user drags the weakest point to the height of the strongest and releases it: it alone
        // takes the strongest score, as a whole number.
        const MA::GraphiqueForces avant = MA::GraphiqueCourant;
        const MA::PointGraphique* faible = nullptr;
        for (const auto& q : avant.points)
            if (q.y == avant.yFaible) faible = &q;
        ASSERT_NE(faible, nullptr);
        const PaireSimple o = GR1::GetDecalageSurface();
        const size_t i = size_t(faible->point - Visual::kPremierPointZone);
        Visual::ZonesClic.pointsX[i][0][0] = int16_t(faible->x + std::lround(o.x));
        Visual::ZonesClic.pointsY[i][0][0] = int16_t(avant.yFort + std::lround(o.y));
        ASSERT_TRUE(Visual::ServicesSouris.DessinerFigureCirculaire);
        Visual::ServicesSouris.DessinerFigureCirculaire();
        for (const auto& q : avant.points) {
            const float attendu = q.point == faible->point ? float(avant.scoreFort) : scores[0][size_t(q.point)];
            EXPECT_EQ(ForcesPlanetes[0][size_t(q.point)], attendu) << q.point;
        }

        // The first point dragged sideways between the second and the third: the line from the
        // second now goes to it and on to the third (each point joined to the nearest on its right).
        ASSERT_GE(MA::GraphiqueCourant.points.size(), 3u);
        const MA::PointGraphique a = MA::GraphiqueCourant.points[0], b = MA::GraphiqueCourant.points[1],
                                 c = MA::GraphiqueCourant.points[2];
        const int milieu = (b.x + c.x) / 2;
        ASSERT_GT(milieu, b.x);
        const size_t ia = size_t(a.point - Visual::kPremierPointZone);
        Visual::ZonesClic.pointsX[ia][0][0] = int16_t(milieu + std::lround(o.x));
        Visual::ZonesClic.pointsY[ia][0][0] = int16_t(a.y + std::lround(o.y));
        Visual::ServicesSouris.DessinerFigureCirculaire();
        // Printed, the graph's positions stand at the sheet's scale.
        MA::EchelleFigure echelle;
        essai::ImprimerSur(enregistreuse, [&] {
            ServicesDispatch.DessinerFigure(327);
            echelle = MA::EchelleDessinFigure();
        });
        const auto joint = [&](int x1, int y1, int x2, int y2) {
            const QPointF debut(echelle.X(x1), echelle.Y(y1)), fin(echelle.X(x2), echelle.Y(y2));
            for (const PrimitiveDessin& p : enregistreuse.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Segment && p.debut == debut && p.fin == fin) return true;
            return false;
        };
        EXPECT_TRUE(joint(b.x, b.y, milieu, a.y));
        EXPECT_TRUE(joint(milieu, a.y, c.x, c.y));
        EXPECT_FALSE(joint(b.x, b.y, c.x, c.y));
    });
}

// The printed size of the options (a percentage) sets the size of the printed graph, as it sets
// that of the printed chains figure: printed at 50 %, every line and circle of the graph stands at
// half its place and size printed at 100 %, and the labels read the same scores, those of the
// screen.
TEST_F(GraphiqueForcesMenu, TheGraphPrintsAtThePrintedSizeOfTheOptions)
{
    Executer([&](FrmPelwick& fenetre) {
        QStringList vus;
        ASSERT_NO_FATAL_FAILURE(MontrerGraphique(fenetre, vus));
        ASSERT_FALSE(MA::GraphiqueCourant.vide);
        const auto ecran = MA::GraphiqueCourant.points;
        const Restaurer<int16_t> taille(OptInt[10]);
        // On the printer the circles too are drawn as segments.
        struct Feuille {
            std::vector<std::pair<QPointF, QPointF>> segments;
            QStringList textes;
        };
        const auto imprimer = [&](int16_t pourCent) {
            OptInt[10] = pourCent;
            SurfaceEnregistreuse papier(QSize(2000, 2800), 300);
            essai::ImprimerFigure(papier, 327);
            Feuille f;
            for (const PrimitiveDessin& p : papier.Primitives()) {
                if (p.genre == PrimitiveDessin::Genre::Segment) f.segments.emplace_back(p.debut, p.fin);
                else if (p.genre == PrimitiveDessin::Genre::Texte) f.textes << p.texte;
            }
            return f;
        };
        const Feuille entier = imprimer(100), moitie = imprimer(50);
        ASSERT_FALSE(entier.segments.empty());
        ASSERT_EQ(moitie.segments.size(), entier.segments.size());
        for (size_t i = 0; i < entier.segments.size(); ++i) {
            const auto& [a, b] = entier.segments[i];
            const auto& [c, d] = moitie.segments[i];
            // Whole units rounded at each size: within a unit and a half of half.
            for (const auto& [grand, petit] : {std::pair{a, c}, std::pair{b, d}}) {
                EXPECT_NEAR(petit.x(), grand.x() / 2, 1.5) << i;
                EXPECT_NEAR(petit.y(), grand.y() / 2, 1.5) << i;
            }
        }
        for (const MA::PointGraphique& q : ecran) {
            const QString score = QString::number(int(std::nearbyint(q.score)));
            EXPECT_TRUE(entier.textes.contains(score)) << q.point << qPrintable(entier.textes.join(u' '));
            EXPECT_TRUE(moitie.textes.contains(score)) << q.point << qPrintable(moitie.textes.join(u' '));
        }
        // The screen's graph is as it was.
        ASSERT_EQ(MA::GraphiqueCourant.points.size(), ecran.size());
        for (size_t k = 0; k < ecran.size(); ++k) {
            EXPECT_EQ(MA::GraphiqueCourant.points[k].x, ecran[k].x);
            EXPECT_EQ(MA::GraphiqueCourant.points[k].y, ecran[k].y);
        }
    });
}

}  // namespace essai_graphique_forces_menu

namespace essai_graphique_forces_menu {

// The strengths graph shown after the 90-degree dial: its window, its caption and the heading
// drawn in its picture name the strengths, not the dial.
TEST_F(GraphiqueForcesMenu, TheGraphsTitleIsTheStrengthsAfterADial)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        Veilleur veilleur(OkParametresCarte());
        QAction* cadran = ActionCommande(fenetre.menuBar(), 415);
        ASSERT_NE(cadran, nullptr);
        ASSERT_TRUE(cadran->isEnabled());
        cadran->trigger();
        QApplication::processEvents();
        FrmCarte* f = GestionCarte::FenetreCourante();
        ASSERT_NE(f, nullptr);
        const QString titreCadran = f->windowTitle();
        QAction* action = ActionCommande(fenetre.menuBar(), 327);
        ASSERT_NE(action, nullptr);
        // The texts the graph's picture is drawn with.
        QStringList textes;
        SurfaceDessin::Temoin = [&textes](const SurfaceDessin&, const PrimitiveDessin& p) {
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
        };
        action->trigger();
        QApplication::processEvents();
        SurfaceDessin::Temoin = nullptr;
        f = GestionCarte::FenetreCourante();
        ASSERT_NE(f, nullptr);
        const QString attendu = Ressources::NettoyerLibelle(Ressources::Texte(1103)) + u' ' + Ressources::Texte(2203);
        EXPECT_TRUE(f->windowTitle().startsWith(attendu)) << qPrintable(f->windowTitle()) << " / dial: "
                                                          << qPrintable(titreCadran);
        EXPECT_NE(f->windowTitle(), titreCadran);
        // The heading at the top right names the strengths too (it named the window's last chart).
        const QString nomCadran = Ressources::NettoyerLibelle(Ressources::Texte(3629));
        EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [&](const QString& t) { return t.startsWith(attendu); }))
            << qPrintable(textes.join(u'|'));
        EXPECT_FALSE(std::any_of(textes.begin(), textes.end(), [&](const QString& t) { return t.contains(nomCadran); }))
            << qPrintable(textes.join(u'|'));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
}

}  // namespace essai_graphique_forces_menu
