// A table chosen from the menus while a chart window is maximised (which opens the enlarged view of
// the chart): through the real main window on the test screen, as the user clicks the items.
// - The table's window comes up in front of the enlarged view, at a size that shows its grid, with
//   its rows written, and it is the active window of the document area.
// - The enlarged view keeps the chart it was opened with: the table command is not drawn as a
//   wheel over it.
#include "ParcoursFenetres.h"

#include "e2e/MenusEssai.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FulCarte.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

namespace essai_tableaux_vue_agrandie {

namespace {

using parcours::Attendre;

// The table windows of the menus tried, each a window of rows of its own.
struct CasTableau {
    const char* nom;
    int commande;
};
const CasTableau kTableaux[] = {
    {"Ashtakavargas", 429},
    {"Uranian positions", 411},
    {"Classical Astrology", 364},
    {"Uranian distances", 412},
};

// The window of the area the user sees on top: the last visible one in the stacking order.
QMdiSubWindow* Dessus(QMdiArea* zone)
{
    QMdiSubWindow* haut = nullptr;
    for (QMdiSubWindow* w : zone->subWindowList(QMdiArea::StackingOrder))
        if (w->isVisible()) haut = w;
    return haut;
}

class TableauxVueAgrandie : public ProgrammeEssai {
protected:
    static FulCarte* ChoisirTableauVueAgrandie(FrmPelwick& fenetre, int commande);
};

// The natal chart's window maximised, which opens the enlarged view; then the menu item of the
// table command chosen. Returns the enlarged view.
FulCarte* TableauxVueAgrandie::ChoisirTableauVueAgrandie(FrmPelwick& fenetre, int commande)
{
    QMdiArea* zone = fenetre.zoneMdi();
    parcours::ViderZone(fenetre);
    MontrerThemeNatal();
    Attendre();
    QMdiSubWindow* carte = zone->activeSubWindow();
    EXPECT_NE(carte, nullptr) << "no chart window";
    if (!carte) return nullptr;
    carte->showMaximized();
    Attendre();
    FulCarte* vue = FulCarte::Existante();
    EXPECT_TRUE(vue && vue->isVisible()) << "maximising opened no enlarged view";
    QAction* a = essai::ActionMenu(fenetre, commande);
    EXPECT_TRUE(a && a->isEnabled()) << "no menu item runs command " << commande;
    if (!vue || !a) return nullptr;
    a->trigger();
    Attendre();
    parcours::AttendrePeintureZone(fenetre);
    return vue;
}

// The table window on top of the area, active, its grid shown with its rows at a size that shows
// more than a caption bar.
void VerifierTableauDevant(FrmPelwick& fenetre, const char* quand)
{
    SCOPED_TRACE(quand);
    QMdiArea* zone = fenetre.zoneMdi();
    QMdiSubWindow* dessus = Dessus(zone);
    ASSERT_NE(dessus, nullptr);
    auto* tableau = dynamic_cast<FrmDonne*>(dessus->widget());
    ASSERT_NE(tableau, nullptr) << "on top: \"" << qPrintable(dessus->windowTitle()) << "\"";
    EXPECT_EQ(zone->currentSubWindow(), dessus);
    ASSERT_NE(tableau->Grid1, nullptr);
    EXPECT_GT(tableau->Grid1->model()->rowCount(), 2);
    EXPECT_GE(dessus->width(), 300) << dessus->width() << "x" << dessus->height();
    EXPECT_GE(dessus->height(), 150) << dessus->width() << "x" << dessus->height();
    EXPECT_TRUE(tableau->Grid1->isVisible());
    EXPECT_GE(tableau->Grid1->height(), 100);
    EXPECT_TRUE(QRect(QPoint(0, 0), zone->viewport()->size()).contains(dessus->geometry()))
        << dessus->x() << "," << dessus->y() << " " << dessus->width() << "x" << dessus->height();
}

}  // namespace

TEST_F(TableauxVueAgrandie, ATableChosenWhileTheChartIsMaximisedComesUpInFrontAtItsSize)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            for (const CasTableau& cas : kTableaux) {
                SCOPED_TRACE(cas.nom);
                FulCarte* vue = ChoisirTableauVueAgrandie(fenetre, cas.commande);
                ASSERT_NE(vue, nullptr);
                parcours::Photographier(fenetre.zoneMdi(), cas.commande, QStringLiteral("table over enlarged view"),
                                        QString::fromLatin1(cas.nom));
                VerifierTableauDevant(fenetre, "opened");
                // The enlarged view stays up behind it, maximised, until the user leaves it.
                EXPECT_TRUE(vue->isVisible());
                EXPECT_TRUE(vue->EstMaximisee());
            }
            if (FulCarte* v = FulCarte::Existante(); v && v->isVisible()) v->CmdOk->click();
            QApplication::processEvents();
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

// The main window resized with the table in front: the enlarged view behind is drawn again for
// its new size where it stands, with the chart it was opened for; the table stays in front of it.
TEST_F(TableauxVueAgrandie, TheViewBehindATableIsDrawnAgainWhereItStandsWhenResized)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            FulCarte* vue = ChoisirTableauVueAgrandie(fenetre, 429);
            ASSERT_NE(vue, nullptr);
            VerifierTableauDevant(fenetre, "opened");
            int dessins = 0;
            int16_t dessinee = 0;
            QSize taille;
            SurfaceDessin::Temoin = [&](const SurfaceDessin& s, const PrimitiveDessin& p) {
                if (&s != &vue->Pic->Surface() || p.genre != PrimitiveDessin::Genre::Effacement) return;
                ++dessins;
                taille = s.TaillePixels();
                dessinee = CommandeCarte;
            };
            const QSize avant = vue->Pic->size();
            fenetre.showNormal();
            fenetre.resize(fenetre.width() * 3 / 4, fenetre.height() * 3 / 4);
            Attendre();
            parcours::AttendrePeintureZone(fenetre);
            SurfaceDessin::Temoin = nullptr;
            ASSERT_NE(vue->Pic->size(), avant) << "the view kept its size";
            EXPECT_GE(dessins, 1) << "the view was not drawn again";
            EXPECT_EQ(taille, vue->Pic->size());
            EXPECT_EQ(dessinee, 78) << "the view drew another chart than the natal one";
            // The table stays in front of the view, the current window of the area.
            const QList<QMdiSubWindow*> pile = fenetre.zoneMdi()->subWindowList(QMdiArea::StackingOrder);
            QMdiSubWindow* tableau = nullptr;
            for (QMdiSubWindow* w : pile)
                if (w->isVisible() && dynamic_cast<FrmDonne*>(w->widget())) tableau = w;
            ASSERT_NE(tableau, nullptr) << "the table window went";
            EXPECT_GT(pile.indexOf(tableau), pile.indexOf(static_cast<QMdiSubWindow*>(vue->parentWidget())))
                << "the enlarged view came over the table";
            EXPECT_EQ(fenetre.zoneMdi()->currentSubWindow(), tableau);
            // Nor does the chart window the view was opened from: the user still reads the table.
            QMdiSubWindow* dessus = Dessus(fenetre.zoneMdi());
            EXPECT_EQ(dessus, tableau) << "on top: \"" << qPrintable(dessus ? dessus->windowTitle() : QString())
                                       << "\"";
            EXPECT_TRUE(vue->isVisible());
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_tableaux_vue_agrandie
