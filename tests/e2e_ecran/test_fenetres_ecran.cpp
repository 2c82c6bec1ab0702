// Every window as the user sees it, through the real main window after the real start-up of a
// new user, on an offscreen screen of 1366 x 768 (the smallest desktop the program supports):
// each enabled item of the menu bar is clicked, each dialog it shows is cancelled with Escape.
// - A cancelled dialog leaves the windows of the document area as they were: it opens no chart
//   window (the options dialogs, the date searches and aspectarians, the directions...).
// - Every dialog and window the menus open fits the screen's available area, and every window of
//   the document area fits the area, at its default size.
// - No window of the document area stands under the side bars of the command panels.
#include "ParcoursFenetres.h"

#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "windows/FrmCarte.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "e2e/MenusEssai.h"
#include "e2e/RechercheEssai.h"
#include "windows/AjustementEcran.h"
#include "palette/forms/FrmRevaruNew.h"
#include "palette/forms/FrmRevaruOld.h"
#include "palette/forms/InstallationPalette.h"
#include "palette/Disponibilite.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/forms/FenetresPanneaux.h"
#include "panels/forms/FrmPostMetro1.h"
#include "dialoguesoptions/forms/FrmForces.h"
#include "e2e/MethodePersonnelle.h"
#include "techniques/ForcesUtilisateur.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QMap>
#include <QTableWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollArea>
#include <QGroupBox>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <QTest>

#include <QGuiApplication>
#include <QScreen>

namespace essai_fenetres_ecran {

namespace {

using namespace parcours;

class FenetresEcran : public ProgrammeEssai {
protected:
    // The visible area of the document area's windows, in the area's coordinates.
    static QRect ZoneVisible(FrmPelwick& fenetre) { return fenetre.zoneMdi()->viewport()->geometry(); }
    // `pendant` run over the start chart's natal wheel alone in the document area.
    void SurThemeNatal(const std::function<void(FrmPelwick&)>& pendant)
    {
        Executer(
            [&](FrmPelwick& fenetre) {
                ViderZone(fenetre);
                MontrerThemeNatal();
                pendant(fenetre);
            },
            [] { ThemeDuDemarrage(kNaissance); });
    }
};

using DialoguesAnnules = FenetresEcran;
using ContenanceEcran = FenetresEcran;
using BandesLaterales = FenetresEcran;

}  // namespace

TEST_F(ContenanceEcran, TheTestScreenIsADesktopOf1366By768)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    if (!qEnvironmentVariableIsEmpty("VELMOR_ECRAN")) GTEST_SKIP() << "another screen size was asked for";
    EXPECT_EQ(ecran->availableGeometry(), QRect(0, 0, 1366, 768));
    EXPECT_DOUBLE_EQ(ecran->logicalDotsPerInchX(), 96.0);
}

// A window of the document area larger than the area, on this desktop's screen, is brought to the
// area's size and place; one that fits keeps its size and place.
TEST(AjustementEcranZone, AWindowOfTheDocumentAreaFitsTheArea)
{
    AjustementEcran::Installer();
    QMdiArea zone;
    zone.resize(600, 400);
    zone.show();
    QMdiSubWindow* s = zone.addSubWindow(new QWidget);
    s->resize(900, 700);
    s->move(50, 30);
    s->show();
    QApplication::processEvents();
    EXPECT_TRUE(QRect(QPoint(0, 0), zone.viewport()->size()).contains(s->geometry()))
        << s->width() << "x" << s->height() << " at " << s->x() << "," << s->y();
    auto* petit = zone.addSubWindow(new QWidget);
    petit->resize(200, 150);
    petit->move(10, 20);
    petit->show();
    QApplication::processEvents();
    EXPECT_EQ(petit->geometry(), QRect(10, 20, 200, 150));
}

// A dialog that fits when it is shown and that its layout makes taller than the screen afterwards
// (its text taking more lines once the window has its width: the English date-search dialogs
// grew to 780 px) is brought back within the screen, its content scrolling, its buttons reachable.
TEST(AjustementEcranZone, ADialogThatGrowsPastTheScreenOnceShownIsBroughtBack)
{
    AjustementEcran::Installer();
    const QRect dispo = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* texte = new QLabel(QStringLiteral("une ligne"), &d);
    l->addWidget(texte);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    l->addWidget(ok);
    d.show();
    QApplication::processEvents();
    ASSERT_TRUE(dispo.contains(d.frameGeometry()));
    const QSize avant = d.size();
    texte->setMinimumHeight(dispo.height() + 100);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(dispo.contains(d.frameGeometry()))
        << d.frameGeometry().width() << "x" << d.frameGeometry().height() << " at " << d.frameGeometry().x() << ","
        << d.frameGeometry().y();
    EXPECT_NE(d.findChild<QScrollArea*>(QStringLiteral("DefilementFenetre")), nullptr) << "the content does not scroll";
    EXPECT_GE(d.width(), avant.width());
}

// Escape in a dialog opened from the menus, the document area empty: nothing opens there.
TEST_F(DialoguesAnnules, ACancelledDialogOpensNoWindow)
{
    QStringList fautes;
    int annules = 0;
    Executer([&](FrmPelwick& fenetre) {
        Parcourir(
            fenetre, [&] { ViderZone(fenetre); },
            [&](const Effet& e) {
                if (!e.DialogueAnnule()) return;
                ++annules;
                if (!e.documentsApres.isEmpty())
                    fautes << e.chemin + QStringLiteral(": ") + e.modales.front().classe +
                                  QStringLiteral(" cancelled, then ") + e.documentsApres.join(QStringLiteral(", ")) +
                                  QStringLiteral(" opened");
            });
    });
    // The options dialogs, the date searches, the directions ... are among them.
    EXPECT_GT(annules, 40);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " items:\n" << qPrintable(fautes.join(u'\n'));
}

// Escape in a dialog while the natal chart is shown: the chart window may be drawn again, but no
// other window opens beside it.
TEST_F(DialoguesAnnules, ACancelledDialogOpensNoWindowBesideTheChartShown)
{
    QStringList fautes;
    int annules = 0;
    Executer([&](FrmPelwick& fenetre) {
        MontrerThemeNatal();
        ASSERT_FALSE(Documents(fenetre).isEmpty()) << "the natal chart is shown";
        const QStringList natal = Titres(Documents(fenetre));
        Parcourir(
            fenetre,
            [&] {
                // The natal chart alone, as after its command.
                if (Titres(Documents(fenetre)) != natal) {
                    ViderZone(fenetre);
                    MontrerThemeNatal();
                }
            },
            [&](const Effet& e) {
                if (!e.DialogueAnnule()) return;
                ++annules;
                if (e.documentsApres.size() > e.documentsAvant.size())
                    fautes << e.chemin + QStringLiteral(": ") + e.modales.front().classe +
                                  QStringLiteral(" cancelled, then ") + e.documentsApres.join(QStringLiteral(", ")) +
                                  QStringLiteral(" shown");
            });
    });
    EXPECT_GT(annules, 40);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " items:\n" << qPrintable(fautes.join(u'\n'));
}

// Escape in a date search's dialog over the windows of a new user's start: the windows stay as
// they were, each with its own title (the celestial sphere was drawn again as the natal chart).
TEST_F(DialoguesAnnules, ACancelledSearchLeavesTheWindowsOfTheStartAsTheyWere)
{
    Executer([&](FrmPelwick& fenetre) {
        QApplication::processEvents();
        const QStringList avant = Titres(Documents(fenetre));
        for (const int16_t commande : {int16_t(112), int16_t(103), int16_t(106)}) {
            SCOPED_TRACE(commande);
            QAction* action = ActionCommande(fenetre.menuBar(), commande);
            ASSERT_NE(action, nullptr);
            Annuleur annuleur;
            action->trigger();
            for (int i = 0; i < 50 && annuleur.vues.empty(); ++i) QTest::qWait(20);
            QTest::qWait(100);
            EXPECT_FALSE(annuleur.vues.empty());
            EXPECT_EQ(Titres(Documents(fenetre)), avant);
        }
    });
}

// Each dialog and window at its default size within the screen's available area (its frame
// included: its title bar and its buttons are reachable); each window of the document area within
// the area's visible part (its close button reachable).
TEST_F(ContenanceEcran, EveryWindowTheMenusOpenFitsTheScreen)
{
    QStringList fautes;
    int vues = 0;
    Executer([&](FrmPelwick& fenetre) {
        const QRect ecran = fenetre.screen()->availableGeometry();
        EXPECT_TRUE(ecran.contains(fenetre.frameGeometry()))
            << "main window " << fenetre.frameGeometry().width() << "x" << fenetre.frameGeometry().height();
        for (QWidget* w : Hautes(fenetre))
            if (!ecran.contains(w->frameGeometry()))
                fautes << QStringLiteral("at start: %1 \"%2\" %3x%4 at %5,%6")
                              .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle())
                              .arg(w->frameGeometry().width())
                              .arg(w->frameGeometry().height())
                              .arg(w->frameGeometry().x())
                              .arg(w->frameGeometry().y());
        const auto noter = [&](const Effet& e, const Vue& v, const QRect& zone) {
            ++vues;
            if (zone.contains(v.cadre)) return;
            fautes << QStringLiteral("%1: %2 \"%3\" %4x%5 at %6,%7")
                          .arg(e.chemin, v.classe, v.titre)
                          .arg(v.cadre.width())
                          .arg(v.cadre.height())
                          .arg(v.cadre.x())
                          .arg(v.cadre.y());
        };
        Parcourir(fenetre, [&] { ViderZone(fenetre); },
                  [&](const Effet& e) {
                      for (const Vue& v : e.modales) noter(e, v, ecran);
                      for (const Vue& v : e.hautes) noter(e, v, ecran);
                      const QRect zone = ZoneVisible(fenetre);
                      for (const Vue& v : e.documents) noter(e, v, QRect(QPoint(0, 0), zone.size()));
                  });
    });
    EXPECT_GT(vues, 100);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " windows:\n" << qPrintable(fautes.join(u'\n'));
}

// The function screen opened anew from the left side bar, as the user opens it; null when none
// shows.
static Metro::FrmMetro1* OuvrirEcranFonctions(FrmPelwick& fenetre)
{
    Metro::DechargerEcranFonctions();
    QTest::mouseClick(fenetre.barreGauche(), Qt::LeftButton);
    QApplication::processEvents();
    Metro::FrmMetro1* ecran = Metro::EcranFonctionsFenetre();
    return ecran && ecran->isVisible() ? ecran : nullptr;
}

// The function screen, opened from the left side bar, stands below the main window's menus (they
// stay reachable) and within the screen.
TEST_F(ContenanceEcran, TheFunctionScreenLeavesTheMenusReachable)
{
    Executer([&](FrmPelwick& fenetre) {
        Metro::FrmMetro1* ecran = OuvrirEcranFonctions(fenetre);
        ASSERT_NE(ecran, nullptr);
        const QRect cadre = ecran->frameGeometry();
        const int basMenus = fenetre.menuBar()->mapToGlobal(QPoint(0, fenetre.menuBar()->height())).y();
        EXPECT_GE(cadre.top(), basMenus) << "the menus end at " << basMenus;
        // Under a desktop whose title bars are 30 pixels high (this screen draws thinner frames),
        // the screen's title bar stays below the menus too.
        EXPECT_GE(ecran->geometry().top() - 30, basMenus) << "the menus end at " << basMenus;
        EXPECT_TRUE(fenetre.screen()->availableGeometry().contains(cadre))
            << cadre.width() << "x" << cadre.height() << " at " << cadre.x() << "," << cadre.y();
    });
}

// The function screen shows its tiles whole, within the screen: none is cut by the window's edge
// (the last column used to be half out of sight on a 1366-pixel screen); the columns beyond the
// window are wholly out of sight, for the sideways scroll.
TEST_F(ContenanceEcran, TheFunctionScreenShowsItsTilesWhole)
{
    Executer([&](FrmPelwick& fenetre) {
        Metro::FrmMetro1* ecran = OuvrirEcranFonctions(fenetre);
        ASSERT_NE(ecran, nullptr);
        Photographier(ecran, 1, QStringLiteral("function_screen"), ecran->windowTitle());
        const QRect zone = fenetre.screen()->availableGeometry();
        EXPECT_TRUE(zone.contains(ecran->frameGeometry()))
            << ecran->width() << "x" << ecran->height() << " at " << ecran->x() << "," << ecran->y();
        QStringList coupees;
        int vues = 0;
        for (const Metro::BoutonPanneau* b :
             ecran->Pic1->findChildren<Metro::BoutonPanneau*>(QStringLiteral("CmdMetro")))
            if (b->isVisible()) {
                const QRect r(b->mapTo(ecran, QPoint(0, 0)), b->size());
                if (ecran->rect().contains(r)) ++vues;
                else if (ecran->rect().intersects(r))
                    coupees << QStringLiteral("%1 at %2,%3")
                                   .arg(b->tag.section(u'|', 0, 0).trimmed())
                                   .arg(r.x())
                                   .arg(r.y());
            }
        EXPECT_GT(vues, 30);
        EXPECT_TRUE(coupees.isEmpty()) << "the window is " << ecran->width() << "x" << ecran->height() << " at "
                                       << ecran->x() << "; cut:\n" << qPrintable(coupees.join(u'\n'));
    });
}

// The grid of the personal strengths' signs table (Options > techniques, the personal method's
// "Valeurs") opens on its whole table of twelve signs by the seventeen points, within the screen:
// it used to open on six columns and six rows, the rest to be scrolled both ways. The one row of
// the aspects' table leaves no blank under it.
TEST_F(ContenanceEcran, TheWeightsGridOfTheSignsOpensOnItsWholeTable)
{
    bool vu = false;
    int hauteurAspects = 0, lignesAspects = 0;
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_TRUE(FORCES::EcrireForcesU(FORCES::CheminForcesU(), FORCES::PoidsForcesU{}));
        const QRect zone = fenetre.screen()->availableGeometry();
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), essai::OuvrirMethodePersonnelle()},
                           {QStringLiteral("FrmForces"), [&](QWidget* w) {
                                auto* f = static_cast<FrmForces*>(w);
                                f->ChkFor[0]->click();
                                f->CmdGrille[0]->click();
                                // The aspects' table, one row: no blank under it.
                                f->ChkFor[3]->click();
                                FrmGrille aspects(const_cast<FORCES::PoidsForcesU&>(f->Poids()), 3,
                                                  f->ChkFor[3]->text());
                                aspects.show();
                                QApplication::processEvents();
                                hauteurAspects = aspects.Grid1->height();
                                lignesAspects = aspects.Grid1->rowHeight(0) + aspects.Grid1->rowHeight(1) +
                                                2 * aspects.Grid1->frameWidth() +
                                                aspects.Grid1->horizontalScrollBar()->sizeHint().height();
                                aspects.CmdOP[1]->click();
                                f->CmdOP[1]->click();
                            }},
                           {QStringLiteral("FrmGrille"), [&](QWidget* w) {
                                auto* g = static_cast<FrmGrille*>(w);
                                vu = true;
                                QApplication::processEvents();
                                EXPECT_EQ(g->Grid1->columnCount(), 13);
                                EXPECT_EQ(g->Grid1->rowCount(), 18);
                                EXPECT_EQ(g->Grid1->horizontalScrollBar()->maximum(), 0);
                                EXPECT_EQ(g->Grid1->verticalScrollBar()->maximum(), 0);
                                EXPECT_TRUE(zone.contains(g->frameGeometry()))
                                    << g->width() << "x" << g->height() << " at " << g->x() << "," << g->y();
                                g->CmdOP[1]->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_TRUE(vu);
    EXPECT_GT(lignesAspects, 0);
    EXPECT_LE(hauteurAspects, lignesAspects);
}

// The ephemeris dialog (Special > Ephemeris), taller than the screen, is as tall as the screen
// allows and as wide as its content, its content scrolled up and down in it: under a desktop
// whose text is a little larger (as the window frames of a desktop made it on this screen) it
// opened as a box of some 460 x 410 pixels scrolled both ways, its buttons and its column of signs
// out of sight (its own sizing, run after the screen's fitting, took the small size of the
// scroll area).
TEST_F(ContenanceEcran, TheEphemerisDialogTakesTheHeightOfTheScreen)
{
    const QFont police = QApplication::font();
    QFont grande = police;
    grande.setPointSizeF(police.pointSizeF() * 1.25);
    QApplication::setFont(grande);
    Executer([&](FrmPelwick& fenetre) {
        const QRect ecran = fenetre.screen()->availableGeometry();
        QAction* a = essai::ActionMenu(fenetre, 549);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        EpGenererEph* d = EpGenererEph::Instance();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->isVisible());
        Photographier(d, 1, QStringLiteral("ephemeris_dialog"), d->windowTitle());
        const QRect cadre = d->frameGeometry();
        EXPECT_TRUE(ecran.contains(cadre)) << cadre.width() << "x" << cadre.height() << " at " << cadre.x() << ","
                                           << cadre.y();
        const auto* defilement = d->findChild<QScrollArea*>(QStringLiteral("DefilementFenetre"));
        const int besoin = defilement && defilement->widget() ? defilement->widget()->sizeHint().height()
                                                               : d->sizeHint().height();
        // Within the 34 pixels a desktop's frame takes, the dialog stands as tall as the screen or
        // its content, whichever is less.
        EXPECT_GE(cadre.height(), std::min(besoin, ecran.height()) - 34) << "content of " << besoin << " px";
        if (defilement) EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible()) << "scrolled sideways";
        d->close();
        QApplication::processEvents();
    });
    QApplication::setFont(police);
}

// The tools palette names its three pages whole (their tabs, in the palette's width).
TEST_F(ContenanceEcran, TheToolsPaletteShowsTheNamesOfItsPagesWhole)
{
    Executer([&](FrmPelwick&) {
        FrmRevaruNew* palette = PaletteOutils::Fenetre();
        ASSERT_NE(palette, nullptr);
        ASSERT_TRUE(palette->isVisible());
        QStringList coupes;
        int montres = 0;
        for (const QTabBar* t : palette->findChildren<QTabBar*>())
            if (t->isVisible())
                for (int i = 0; i < t->count(); ++i) {
                    ++montres;
                    if (t->tabRect(i).width() < t->fontMetrics().horizontalAdvance(t->tabText(i)) + 8)
                        coupes << t->tabText(i);
                }
        for (const QToolButton* b : palette->findChildren<QToolButton*>())
            if (b->isVisible() && b->objectName().startsWith(QStringLiteral("RangOnglet"))) {
                ++montres;
                if (b->width() < b->fontMetrics().horizontalAdvance(b->text()) + 8) coupes << b->text();
            }
        EXPECT_EQ(montres, 3);
        EXPECT_TRUE(coupes.isEmpty()) << qPrintable(coupes.join(u'\n'));
        // Nothing else stands over the tabs.
        QRect onglets;
        for (const QToolButton* b : palette->findChildren<QToolButton*>())
            if (b->isVisible() && b->objectName().startsWith(QStringLiteral("RangOnglet"))) onglets |= b->geometry();
        for (const QWidget* w : palette->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->objectName().startsWith(QStringLiteral("RangOnglet")))
                EXPECT_FALSE(w->geometry().intersects(onglets)) << qPrintable(w->objectName()) << " over the tabs";
    });
}

// The windows that the Files menu lists at its end, as its items read (before the menu strips their
// accelerator marks).
static QStringList FenetresDuMenuFichiers(FrmPelwick& fenetre)
{
    QStringList t;
    QMenu* fichiers = fenetre.menuBar()->findChild<QMenu*>(QStringLiteral("Men0"));
    if (!fichiers) return {QStringLiteral("no Files menu")};
    emit fichiers->aboutToShow();
    for (const QAction* a : fichiers->actions())
        if (a->property("fenetre").isValid() && !a->isSeparator()) t << a->text();
    return t;
}

// The Files menu ends with the windows of the document area the user sees: a chart window closed
// by the user leaves it.
TEST_F(ContenanceEcran, AClosedChartWindowLeavesTheFilesMenu)
{
    SurThemeNatal([&](FrmPelwick& fenetre) {
        const QList<QMdiSubWindow*> ouvertes = Documents(fenetre);
        ASSERT_EQ(ouvertes.size(), 1);
        const QString titre = ouvertes.front()->windowTitle();
        const auto fenetresDuMenu = [&] { return FenetresDuMenuFichiers(fenetre); };
        EXPECT_EQ(fenetresDuMenu(), QStringList{titre});
        ouvertes.front()->close();
        QApplication::processEvents();
        EXPECT_TRUE(fenetresDuMenu().isEmpty()) << qPrintable(fenetresDuMenu().join(u','));
    });
}

// A table read in front of the chart, then a chart command: the chart window comes to the front as
// the active window of the area, so that the File menu's printing acts on the chart the user sees
// (it printed the table hidden behind it).
TEST_F(ContenanceEcran, AChartCommandAfterATableMakesTheChartWindowTheActiveOne)
{
    SurThemeNatal([&](FrmPelwick& fenetre) {
        Commande(70);
        QMdiSubWindow* table = fenetre.zoneMdi()->activeSubWindow();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(dynamic_cast<FrmCarte*>(table->widget()), nullptr) << "the strengths table is in front";
        CommandeAcceptee(85);
        QApplication::processEvents();
        QMdiSubWindow* active = fenetre.zoneMdi()->activeSubWindow();
        ASSERT_NE(active, nullptr);
        EXPECT_NE(dynamic_cast<FrmCarte*>(active->widget()), nullptr) << qPrintable(active->windowTitle());
        EXPECT_TRUE(active->windowTitle().startsWith(Ressources::NettoyerLibelle(Ressources::TexteLong(1349))))
            << qPrintable(active->windowTitle());
        // Its activation keeps the synastry in the slots (the natal chart the window showed
        // before does not come back over it).
        EXPECT_EQ(CommandeFenetre, 85);
    });
}

// A window's title may hold an "&" (a synastry's window names both charts "Ana Lyon & Jean Raroza"):
// the Files menu lists it as the title reads, the "&" doubled so that the menu neither drops it as
// an accelerator mark nor underlines the letter after it.
TEST_F(ContenanceEcran, TheFilesMenuListsAWindowTitleWithItsAmpersand)
{
    SurThemeNatal([&](FrmPelwick& fenetre) {
        const QList<QMdiSubWindow*> ouvertes = Documents(fenetre);
        ASSERT_EQ(ouvertes.size(), 1);
        ouvertes.front()->setWindowTitle(QStringLiteral("Synastrie  Ana Lyon & Jean Raroza"));
        EXPECT_EQ(FenetresDuMenuFichiers(fenetre), QStringList{QStringLiteral("Synastrie  Ana Lyon && Jean Raroza")});
    });
}

// Ctrl+F4 closes the active window of the document area, as its close box does; with no window
// open it does nothing.
TEST_F(ContenanceEcran, CtrlF4ClosesTheActiveChartWindow)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            ViderZone(fenetre);
            MontrerThemeNatal();
            ASSERT_EQ(Documents(fenetre).size(), 1);
            QApplication::setActiveWindow(&fenetre);
            QTest::keyClick(&fenetre, Qt::Key_F4, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_TRUE(Documents(fenetre).isEmpty());
            QTest::keyClick(&fenetre, Qt::Key_F4, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_TRUE(fenetre.isVisible());
        },
        [] { ThemeDuDemarrage(kNaissance); });
}

// With the side bar of the function screen shown at the left of the document area, no window of
// the area starts under it (the bar of the chart windows' button bars stays over the right edge).
TEST_F(BandesLaterales, NoWindowOfTheAreaStandsUnderASideBar)
{
    QStringList fautes;
    int vues = 0;
    Executer(
        [&](FrmPelwick& fenetre) {
        MontrerThemeNatal();
        QWidget* gauche = fenetre.barreGauche();
        ASSERT_TRUE(gauche->isVisible()) << "the start shows the function screen's bar";
        const auto verifier = [&](const QString& quand) {
            for (QMdiSubWindow* w : Documents(fenetre)) {
                ++vues;
                // What the user sees of the window: the part of it inside the area's viewport.
                const QWidget* vue = fenetre.zoneMdi()->viewport();
                const QRect r = QRect(w->mapTo(&fenetre, QPoint(0, 0)), w->size()) &
                                QRect(vue->mapTo(&fenetre, QPoint(0, 0)), vue->size());
                if (r.isEmpty()) continue;
                for (QWidget* b : {gauche}) {
                    if (!b->isVisible()) continue;
                    const QRect bande(b->mapTo(&fenetre, QPoint(0, 0)), b->size());
                    if (bande.intersects(r))
                        fautes << QStringLiteral("%1: \"%2\" at %3..%4 under the bar at %5..%6")
                                      .arg(quand, w->windowTitle())
                                      .arg(r.left())
                                      .arg(r.right())
                                      .arg(bande.left())
                                      .arg(bande.right());
                }
            }
        };
        verifier(QStringLiteral("natal chart"));
        // The windows arranged, maximised, and the window of a table.
        for (QMdiSubWindow* w : Documents(fenetre)) w->move(0, 0);
        verifier(QStringLiteral("moved to the area's corner"));
        if (!Documents(fenetre).isEmpty()) {
            Documents(fenetre).front()->showMaximized();
            QApplication::processEvents();
            verifier(QStringLiteral("maximised"));
            Documents(fenetre).front()->showNormal();
        }
        // The chart parameters accepted: each chart command draws its chart.
        Parcourir(fenetre, {}, [&](const Effet& e) { verifier(e.chemin); },
                  {QStringLiteral("FrmPostMenu"), QStringLiteral("FrmAstroGeo")});
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
    EXPECT_GT(vues, 20);
    EXPECT_TRUE(fautes.isEmpty()) << fautes.size() << " windows:\n" << qPrintable(fautes.join(u'\n'));
}

}  // namespace essai_fenetres_ecran
namespace essai_fenetres_ecran {

namespace {

class DialoguesDatesLangues : public FenetresEcran, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FenetresEcran::SetUp();
        m_langue = qgetenv("VELMOR_LANGUE");
        qputenv("VELMOR_LANGUE", GetParam());
    }
    void TearDown() override
    {
        qputenv("VELMOR_LANGUE", m_langue);
        FenetresEcran::TearDown();
    }
    QByteArray m_langue;
};

}  // namespace

// The aspectarians of the progressions (Transits > Transits/Progressions, Directions >
// Secondary/Secondary) and the graphic cycles (Transits > Graphic Cycles, Directions > Progressed
// Graphic Cycles, Transits > Helio Graphic Cycles) in every language: the dialog stands whole on
// a 768-pixel screen, its OK and Cancel in sight, its content neither scrolled nor squeezed (the
// aspectarians' column of passages and times asked 776 pixels in every language, 780 framed in
// English; the cycles' natal points under their transiting planets about 1090).
TEST_P(DialoguesDatesLangues, TheProgressionsAspectariansAndGraphicCyclesFitTheScreenWithoutScrolling)
{
    Executer([&](FrmPelwick& fenetre) {
        const QRect ecran = fenetre.screen()->availableGeometry();
        for (const int commande : {400, 187, 81, 383, 603}) {
            SCOPED_TRACE(commande);
            QAction* a = essai::ActionMenu(fenetre, commande);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->isEnabled());
            bool vu = false;
            QTimer t;
            t.setInterval(5);
            QObject::connect(&t, &QTimer::timeout, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d || !d->isVisible() || vu) return;
                vu = true;
                // The dialog's layout settles (its wrapped texts take their lines) once it is up.
                QTest::qWait(150);
                EXPECT_TRUE(ecran.contains(d->frameGeometry()))
                    << d->frameGeometry().width() << "x" << d->frameGeometry().height();
                EXPECT_EQ(d->findChild<QScrollArea*>(QStringLiteral("DefilementFenetre")), nullptr)
                    << qPrintable(d->windowTitle()) << " scrolls";
                // Nor squeezed below the height its controls ask for.
                const int cadre = d->frameGeometry().height() - d->height();
                EXPECT_LE(d->sizeHint().height() + cadre, ecran.height()) << qPrintable(d->windowTitle());
                d->reject();
            });
            t.start();
            a->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(vu) << "no dialog came up";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Langues, DialoguesDatesLangues, ::testing::Values("FR", "US", "IT", "SP"));

}  // namespace essai_fenetres_ecran

namespace essai_fenetres_ecran {

namespace {

using PaletteLangues = DialoguesDatesLangues;

}  // namespace

// The tools palette's "Lists and Tables" page in every language: each button reads its whole
// caption in a legible size, or, where none fits, a caption cut with an ellipsis whose tool tip
// begins with the whole caption; no two buttons read the same ("Positio", "Positio" and "Midpt.",
// "Midpt." were cut from "Positions of the asteroids", "Positions of the stars", "Midpt.Pos" and
// "Midpt.Conj").
TEST_P(PaletteLangues, TheListsAndTablesButtonsReadTheirCaptions)
{
    Executer([&](FrmPelwick&) {
        FrmRevaruNew* palette = PaletteOutils::Fenetre();
        ASSERT_NE(palette, nullptr);
        palette->SelectionnerOnglet(3);
        QApplication::processEvents();
        Photographier(palette, 3, QStringLiteral("palette"), QString::fromLatin1(GetParam()));
        QStringList fautes, lus;
        int entiers = 0;
        for (size_t b = 0; b < palette->ButO.size(); ++b) {
            const QPushButton* o = palette->ButO[b];
            if (!o || !o->isVisible() || o->parentWidget() != palette->CadTab[3]) continue;
            QString legende, bulle;
            int16_t groupe = 0;
            ASSERT_TRUE(GestionRevaru::LegendeBoutonPalette(palette->CommandeBouton[b], legende, bulle, groupe));
            QStyleOptionButton option;
            option.initFrom(o);
            const int place = o->style()->subElementRect(QStyle::SE_PushButtonContents, &option, o).width();
            EXPECT_GE(o->font().pointSizeF(), 8.0) << qPrintable(o->text());
            if (o->text() == legende && o->fontMetrics().horizontalAdvance(legende) <= place) ++entiers;
            else if (!o->text().endsWith(u'…') || o->toolTip().section(u'\n', 0, 0) != legende)
                fautes << QStringLiteral("\"%1\" for \"%2\" (tip \"%3\")").arg(o->text(), legende, o->toolTip());
            if (lus.contains(o->text())) fautes << QStringLiteral("\"%1\" twice").arg(o->text());
            lus << o->text();
        }
        EXPECT_GT(entiers, 40);
        EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
    });
}

// The two buttons below the pages ("Options" and the switch to the other palette, "Formato 1/2"
// was cut to "ormato 1/2" in Italian) read their whole captions in every language.
TEST_P(PaletteLangues, TheButtonsBelowThePagesReadTheirWholeCaptions)
{
    Executer([&](FrmPelwick&) {
        FrmRevaruNew* palette = PaletteOutils::Fenetre();
        ASSERT_NE(palette, nullptr);
        QApplication::processEvents();
        for (const QPushButton* o : {palette->CmdOptions, palette->CmdChgeOutil}) {
            ASSERT_NE(o, nullptr);
            QStyleOptionButton option;
            option.initFrom(o);
            const int place = o->style()->subElementRect(QStyle::SE_PushButtonContents, &option, o).width();
            EXPECT_LE(o->fontMetrics().horizontalAdvance(o->text()), place) << qPrintable(o->text());
            EXPECT_FALSE(o->text().endsWith(u'…')) << qPrintable(o->text());
            EXPECT_GE(o->font().pointSizeF(), 8.0) << qPrintable(o->text());
        }
    });
}

// The palette's "Display on Chart" page in every language: each frame reads its whole title (the
// Spanish "Examinar el archivo de cartas :" and the French "Parcourir le fichier de thèmes :" were
// cut), the time advance's box its whole "Automatique" beside the unit, and the browsing and step
// buttons their captions ("Retroceder" was cut at both ends), or a cut caption whose tool tip
// begins with the whole one.
TEST_P(PaletteLangues, TheDisplayPagesFramesBoxAndButtonsReadWhole)
{
    Executer([&](FrmPelwick&) {
        FrmRevaruNew* palette = PaletteOutils::Fenetre();
        ASSERT_NE(palette, nullptr);
        palette->SelectionnerOnglet(2);
        QApplication::processEvents();
        QStringList fautes;
        QWidget* page = palette->CadTab[2];
        for (QGroupBox* g : page->findChildren<QGroupBox*>()) {
            if (!g->isVisible() || g->title().isEmpty()) continue;
            if (g->fontMetrics().horizontalAdvance(g->title()) > g->width() - 16)
                fautes << QStringLiteral("frame \"%1\"").arg(g->title());
            if (g->title().endsWith(u'…') && !g->toolTip().startsWith(g->title().chopped(1)))
                fautes << QStringLiteral("frame \"%1\" without its whole title").arg(g->title());
            EXPECT_GE(g->font().pointSizeF(), 8.0) << qPrintable(g->title());
        }
        QCheckBox* automatique = palette->ChkAvceTps;
        ASSERT_NE(automatique, nullptr);
        EXPECT_EQ(automatique->text(), Ressources::Texte(2449));
        if (automatique->sizeHint().width() > automatique->width())
            fautes << QStringLiteral("box \"%1\"").arg(automatique->text());
        if (palette->LabAvceTps->isVisible() && automatique->geometry().right() >= palette->LabAvceTps->x())
            fautes << QStringLiteral("box \"%1\" under \"%2\"").arg(automatique->text(), palette->LabAvceTps->text());
        for (size_t b = 0; b < palette->ButO.size(); ++b) {
            const int16_t c = palette->CommandeBouton[b];
            QPushButton* o = palette->ButO[b];
            if (!o || !o->isVisible() || (c != 174 && c != 175 && c != 213 && c != 243)) continue;
            QStyleOptionButton option;
            option.initFrom(o);
            const int place = o->style()->subElementRect(QStyle::SE_PushButtonContents, &option, o).width();
            const QString legende = o->property("legende").toString();
            if (o->text() == legende ? o->fontMetrics().horizontalAdvance(legende) > place
                                     : !o->text().endsWith(u'…') || !o->toolTip().startsWith(legende))
                fautes << QStringLiteral("button \"%1\" for \"%2\"").arg(o->text(), legende);
        }
        EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
    });
}

// The older palette in every language: its frames stand within the window, each with its three
// buttons a row inside it (the third ran past the window's edge), each frame reads its whole title
// ("Changements données NATAL :" was cut) or a cut one whose tool tip is the whole, and the switch
// back reads "Formato 2/2" whole.
TEST_P(PaletteLangues, TheOlderPalettesFramesAndButtonsReadWhole)
{
    Executer([&](FrmPelwick&) {
        FrmRevaruNew* palette = PaletteOutils::Fenetre();
        ASSERT_NE(palette, nullptr);
        palette->CmdChgeOutil->click();
        QApplication::processEvents();
        FrmRevaruOld* a = PaletteOutils::FenetreAncienne();
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        QStringList fautes;
        int cadres = 0;
        for (QGroupBox* g : a->findChildren<QGroupBox*>()) {
            if (!g->isVisible() || g->title().isEmpty()) continue;
            ++cadres;
            const QString titre = g->toolTip().isEmpty() ? g->title() : g->toolTip();
            if (g->fontMetrics().horizontalAdvance(g->title()) > g->width() - 16)
                fautes << QStringLiteral("frame \"%1\"").arg(g->title());
            if (!g->toolTip().isEmpty() && !(g->title().endsWith(u'…') && titre.startsWith(g->title().chopped(1))))
                fautes << QStringLiteral("frame \"%1\" for \"%2\"").arg(g->title(), titre);
            if (g->mapTo(a, QPoint(g->width(), 0)).x() > a->width())
                fautes << QStringLiteral("frame \"%1\" past the window").arg(titre);
            for (QPushButton* b : g->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                if (b->isVisible() && b->geometry().right() >= g->width())
                    fautes << QStringLiteral("button \"%1\" past \"%2\"").arg(b->text(), titre);
        }
        EXPECT_GE(cadres, 2);
        QPushButton* retour = a->findChild<QPushButton*>(QStringLiteral("CmdChgeOutil"));
        ASSERT_NE(retour, nullptr);
        EXPECT_EQ(retour->text(), Ressources::TexteParametres(4503, {QStringLiteral("|1"), QStringLiteral("2")}));
        QStyleOptionButton option;
        option.initFrom(retour);
        const int place = retour->style()->subElementRect(QStyle::SE_PushButtonContents, &option, retour).width();
        EXPECT_LE(retour->fontMetrics().horizontalAdvance(retour->text()), place) << qPrintable(retour->text());
        EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
        retour->click();
        QApplication::processEvents();
    });
}

INSTANTIATE_TEST_SUITE_P(Langues, PaletteLangues, ::testing::Values("FR", "US", "IT", "SP"));

using TuilesLangues = DialoguesDatesLangues;

// The tiles of the function screen, opened from the left side bar, write their captions within
// themselves in every language: every line of a caption, in the font the tile writes it in, ends
// inside the tile ("Transits/Progressions Aspectarian..." ran past its tile on one line, "Helio
// Transits/Transits Aspectarian..." and "Aspectario Tránsitos/Tránsitos Helio..." lost their
// ends), in a size still legible.
TEST_P(TuilesLangues, TheFunctionScreenWritesEachCaptionWithinItsTile)
{
    Executer([&](FrmPelwick& fenetre) {
        Metro::FrmMetro1* ecran = OuvrirEcranFonctions(fenetre);
        ASSERT_NE(ecran, nullptr);
        Photographier(ecran, 2, QStringLiteral("function_screen"), QString::fromLatin1(GetParam()));
        QStringList debordent;
        int vues = 0, coupees = 0;
        const auto tuiles = ecran->Pic1->findChildren<Metro::BoutonPanneau*>(QStringLiteral("CmdMetro"));
        for (const Metro::BoutonPanneau* b : tuiles) {
            if (!b->isVisible() || b->tag.section(u'|', 0, 0).trimmed().isEmpty()) continue;
            ++vues;
            QFont police;
            const Metro::FaceBouton face = b->FaceEcrite(police);
            EXPECT_GE(police.pointSizeF(), 6.5) << qPrintable(b->tag);
            const QFontMetricsF m(police);
            for (const Metro::LigneLegende& l : face.lignes) {
                // Cut with an ellipsis only where the smallest size still could not hold it.
                if (l.texte.endsWith(u'…')) {
                    EXPECT_LT(police.pointSizeF() - 0.5, 6.5) << qPrintable(l.texte);
                    ++coupees;
                }
                const QRectF trace(Metro::EnPixels(l.gauche), Metro::EnPixels(l.haut), m.horizontalAdvance(l.texte),
                                   m.height());
                if (!QRectF(b->rect()).contains(trace))
                    debordent << QStringLiteral("'%1' (%2 px from %3) in %4 x %5")
                                     .arg(l.texte)
                                     .arg(trace.width())
                                     .arg(trace.left())
                                     .arg(b->width())
                                     .arg(b->height());
            }
        }
        EXPECT_GT(vues, 30);
        EXPECT_TRUE(debordent.isEmpty()) << qPrintable(debordent.join(u'\n'));
        // The ellipsis stays the exception.
        EXPECT_LE(coupees, 2);
    });
}

INSTANTIATE_TEST_SUITE_P(Langues, TuilesLangues, ::testing::Values("FR", "US", "IT", "SP"));

using DialogueCompactLangues = DialoguesDatesLangues;

// The compact parameters dialog of a transits tile (Shift+Ctrl on the function screen's tile) fits
// the screen and shows its frames whole in every language: the data frame, the age frame and the points frame stand
// inside the dialog's visible area without overlapping, their titles read whole, and the panel
// buttons stand in sight beside them.
TEST_P(DialogueCompactLangues, TheCompactDialogOfATransitsTileShowsItsFramesWhole)
{
    const QMap<QString, QString> kCadran90{{QStringLiteral("FR"), QStringLiteral("Thème de 90°")},
                                           {QStringLiteral("US"), QStringLiteral("Chart of 90°")},
                                           {QStringLiteral("IT"), QStringLiteral("Tema di 90°")},
                                           {QStringLiteral("SP"), QStringLiteral("Carta de 90°")}};
    bool vu = false;
    Executer([&](FrmPelwick& fenetre) {
        CommandeAcceptee(78);
        Metro::FrmMetro1* ecran = OuvrirEcranFonctions(fenetre);
        ASSERT_NE(ecran, nullptr);
        Metro::BoutonPanneau* tuile = nullptr;
        const auto chercher = [&] {
            for (Metro::BoutonPanneau* b : ecran->CmdMetro)
                if (b->commande == 74 && b->isVisible()) tuile = b;
        };
        chercher();
        if (!tuile) ecran->AjouterCommande(74, Ressources::Texte(3034), 0);
        chercher();
        ASSERT_NE(tuile, nullptr);
        const QRect zone = fenetre.screen()->availableGeometry();
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                vu = true;
                                QApplication::processEvents();
                                Photographier(w, 1, QStringLiteral("compact_dialog_transits"),
                                              QString::fromLatin1(GetParam()));
                                // It proposes the 90-degree dial, named in the user's language
                                // (text 4247 of langlib/texts: "Thème de |1", "Chart of |1",
                                // "Tema di |1", "Carta de |1"); the chart's own drawing is chosen
                                // for the presentations.
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                QString coche;
                                for (QRadioButton* o : d->Chx3)
                                    if (o->isChecked()) coche = o->text();
                                EXPECT_EQ(coche, kCadran90.value(QString::fromLatin1(GetParam())));
                                ASSERT_FALSE(d->Chx3.empty());
                                d->Chx3[0]->click();
                                QApplication::processEvents();
                                Photographier(w, 2, QStringLiteral("compact_dialog_transits_wheel"),
                                              QString::fromLatin1(GetParam()));
                                EXPECT_TRUE(zone.contains(w->frameGeometry()))
                                    << w->width() << "x" << w->height() << " at " << w->x() << "," << w->y();
                                auto* defilement = w->findChild<QScrollArea*>();
                                ASSERT_NE(defilement, nullptr);
                                const QRect vue = defilement->viewport()->rect();
                                std::vector<QGroupBox*> cadres;
                                for (const char* nom : {"CadDonnees", "CadAge", "CadPla"}) {
                                    auto* g = w->findChild<QGroupBox*>(QLatin1String(nom));
                                    ASSERT_NE(g, nullptr) << nom;
                                    EXPECT_TRUE(g->isVisible()) << nom;
                                    const QRect r(g->mapTo(defilement->viewport(), QPoint(0, 0)), g->size());
                                    EXPECT_TRUE(vue.contains(r)) << nom << " at " << r.x() << "," << r.y() << " "
                                                                 << r.width() << "x" << r.height();
                                    const QFontMetrics fm(g->font());
                                    EXPECT_LE(fm.horizontalAdvance(g->title()), g->width() - 16)
                                        << nom << " " << g->title().toStdString();
                                    cadres.push_back(g);
                                }
                                for (size_t i = 0; i < cadres.size(); ++i)
                                    for (size_t j = i + 1; j < cadres.size(); ++j)
                                        EXPECT_FALSE(cadres[i]->geometry().intersects(cadres[j]->geometry()))
                                            << cadres[i]->objectName().toStdString() << " / "
                                            << cadres[j]->objectName().toStdString();
                                int boutons = 0;
                                for (QPushButton* b : static_cast<FrmPostMetro1*>(w)->CmdMetro) {
                                    if (!b->isVisible()) continue;
                                    ++boutons;
                                    const QRect r(b->mapTo(defilement->viewport(), QPoint(0, 0)), b->size());
                                    EXPECT_TRUE(vue.contains(r)) << b->text().toStdString();
                                    // The data-entry button stands in the data frame's right part.
                                    for (QGroupBox* g : cadres)
                                        if (g->objectName() != QLatin1String("CadDonnees"))
                                            EXPECT_FALSE(g->geometry().intersects(b->geometry()))
                                                << b->text().toStdString() << " / "
                                                << g->objectName().toStdString();
                                }
                                // Data entry, Cancel and the presentations of a transits chart.
                                EXPECT_GE(boutons, 5);
                                static_cast<QDialog*>(w)->reject();
                            }}});
        QTest::mouseClick(tuile, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                          QPoint(tuile->width() / 2, tuile->height() / 2));
        for (int i = 0; i < 1500 && !vu; ++i) QTest::qWait(10);
    });
    EXPECT_TRUE(vu);
}

INSTANTIATE_TEST_SUITE_P(Langues, DialogueCompactLangues, ::testing::Values("FR", "US", "IT", "SP"));

}  // namespace essai_fenetres_ecran
