// The main window offscreen: the menu bar shows the built model, popup menus are made from their
// model, closing the window runs the quit command.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/forms/ZoneMdi.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "shell/BarreMenus.h"
#include "shell/EtatDispatch.h"
#include "shell/GeometrieFenetre.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "shell/ActionsMenus.h"
#include "shell/Attente.h"
#include "shell/BarresLaterales.h"
#include "shell/MenusPopup.h"
#include "shell/SequenceDemarrage.h"
#include "windows/FrmPelwick.h"
#include "core/Restaurer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <gtest/gtest.h>

namespace essai_fenetre_principale {

namespace {

// The documents folder in `dossier`, with a window-geometry record that holds no rectangle.
void ViderFenetreXY(const QTemporaryDir& dossier)
{
    DossierDocuments = dossier.path() + u'/';
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    QFile f(A2::CheminFenetreXY());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(16, '\0'));
}

// The captions of the visible actions of a menu (separators as "-").
QStringList Actions(const QMenu* m)
{
    QStringList l;
    for (const QAction* a : m->actions())
        if (a->isVisible()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return l;
}

BarreMenus::Barre BarreEssai()
{
    BarreMenus::Barre b;
    BarreMenus::Menu m;
    m.tableau = QStringLiteral("Men1");
    m.legende = QStringLiteral("&Natal");
    m.visible = true;
    auto article = [](int16_t i, int16_t c, const char* l, bool visible, bool separateur = false) {
        BarreMenus::Article a;
        a.index = i;
        a.commande = c;
        a.legende = QLatin1String(l);
        a.visible = visible;
        a.actif = visible;
        a.separateur = separateur;
        return a;
    };
    m.articles = {article(1, 78, "Natal...", true), article(2, 0, "-", true, true), article(3, 148, "Hidden", false),
                  article(4, 75, "Lists", true)};
    b.menus.push_back(m);
    BarreMenus::Menu cache = m;
    cache.tableau = QStringLiteral("Men2");
    cache.legende = QStringLiteral("&Comparisons");
    cache.visible = false;
    b.menus.push_back(cache);
    return b;
}

}  // namespace

TEST(FenetrePrincipale, MenuBarShowsTheVisibleMenusAndItems)
{
    FrmPelwick w;
    EXPECT_EQ(ZoneMdiPrincipale, w.zoneMdi());
    BarreMenus::BarreCourante = BarreEssai();
    w.AppliquerBarre();
    const QList<QMenu*> menus = w.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList titres;
    for (QAction* a : w.menuBar()->actions()) titres << a->text();
    EXPECT_EQ(titres, QStringList{QStringLiteral("&Natal")});
    const QMenu* natal = w.menuBar()->findChild<QMenu*>(QStringLiteral("Men1"));
    ASSERT_NE(natal, nullptr);
    EXPECT_EQ(Actions(natal), (QStringList{QStringLiteral("Natal..."), QStringLiteral("-"), QStringLiteral("Lists")}));
    EXPECT_EQ(natal->actions().first()->data().toInt(), 78);
}

TEST(FenetrePrincipale, ShippedMenusInTheChosenLanguage)
{
    LangueChargee langue(2, QStringLiteral("US"));
    ASSERT_TRUE(langue.charge());
    FrmPelwick w;
    // The product window's hooks as a bare start leaves them (an earlier start-up of this process
    // may have installed them).
    const BarreMenus::ServicesProduitTextesType produitInstalle = BarreMenus::ServicesProduitTextes;
    BarreMenus::ServicesProduitTextes = {};
    A2::ConstruireMenus();
    QStringList titres;
    for (QAction* a : w.menuBar()->actions()) titres << a->text();
    EXPECT_TRUE(titres.contains(QStringLiteral("&Files"))) << titres.join(u' ').toStdString();
    EXPECT_TRUE(titres.contains(QStringLiteral("&Natal")));
    // No menu begins or ends with a separator, none shows two in a row.
    for (const QMenu* m : w.menuBar()->findChildren<QMenu*>()) {
        const QStringList a = Actions(m);
        if (a.isEmpty()) continue;
        EXPECT_NE(a.first(), QStringLiteral("-")) << m->objectName().toStdString();
        EXPECT_NE(a.last(), QStringLiteral("-")) << m->objectName().toStdString();
        for (qsizetype i = 1; i < a.size(); ++i) EXPECT_FALSE(a[i] == a[i - 1] && a[i] == QStringLiteral("-"));
    }
    // The Interpretation menu ends with the text-module product's item, disabled while its
    // window is not installed.
    const QMenu* interpretation = w.menuBar()->findChild<QMenu*>(QStringLiteral("Men8"));
    ASSERT_NE(interpretation, nullptr);
    const QAction* produit = interpretation->actions().last();
    EXPECT_EQ(produit->objectName(), QStringLiteral("mnuOVN"));
    EXPECT_EQ(produit->shortcut(), QKeySequence(QStringLiteral("Shift+F6")));
    EXPECT_FALSE(produit->isEnabled());
    BarreMenus::ServicesProduitTextes = produitInstalle;
}

TEST(FenetrePrincipale, ResizingStoresTheGeometryOnlyUnderTheCapitalScreenSwitch)
{
    QTemporaryDir dossier;
    Restaurer<QString> documents(DossierDocuments), ligne(LigneCommande);
    ViderFenetreXY(dossier);
    FrmPelwick w;
    w.show();
    LigneCommande = QStringLiteral("/scr");
    w.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(A2::LireFenetreXY(-1), RectTwips{});
    LigneCommande = QStringLiteral("/SCR");
    w.resize(720, 520);
    QCoreApplication::processEvents();
    const RectTwips r = A2::LireFenetreXY(-1);
    EXPECT_NEAR(r.largeur, 720 * 1440.0 / w.logicalDpiX(), 1.0);
    EXPECT_NEAR(r.hauteur, 520 * 1440.0 / w.logicalDpiY(), 1.0);
}

// Under "/SCR" a maximised window stores its rectangle as well (the screen's), before the test
// that leaves a maximised window where it is.
TEST(FenetrePrincipale, AMaximisedWindowStoresItsGeometryUnderTheScreenSwitch)
{
    QTemporaryDir dossier;
    Restaurer<QString> documents(DossierDocuments), ligne(LigneCommande);
    ViderFenetreXY(dossier);
    FrmPelwick w;
    w.resize(600, 400);
    w.show();
    QCoreApplication::processEvents();
    LigneCommande = QStringLiteral("/SCR");
    w.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isMaximized());
    ASSERT_NE(w.width(), 600);
    // The record emptied, a resize of the maximised window (as the system sends when the screen
    // changes) writes it again.
    ViderFenetreXY(dossier);
    QResizeEvent redimension(w.size(), QSize(600, 400));
    QCoreApplication::sendEvent(&w, &redimension);
    const RectTwips r = A2::LireFenetreXY(-1);
    EXPECT_NEAR(r.largeur, w.width() * 1440.0 / w.logicalDpiX(), 1.0);
    EXPECT_NEAR(r.hauteur, w.height() * 1440.0 / w.logicalDpiY(), 1.0);
}

TEST(FenetrePrincipale, PopupMenuIsBuiltFromItsModel)
{
    FrmPelwick w;
    MenuContextuelModele& m = Menu(MenuContextuel::Gri);
    const MenuContextuelModele garde = m;
    m.Entrees.assign(5, EntreeMenuContextuel{});
    m.Entrees[0].Caption = QStringLiteral("@");
    m.Entrees[0].Enabled = false;
    m.Entrees[1].Caption = QStringLiteral("-");
    m.Entrees[2].Caption = QStringLiteral("Delete the row");
    m.Entrees[3].Caption = QStringLiteral("Hidden");
    m.Entrees[3].Visible = false;
    m.Entrees[4].Caption = QString();   // no caption: not shown
    QMenu* menu = w.ConstruireMenu(MenuContextuel::Gri, &w);
    EXPECT_EQ(Actions(menu), (QStringList{QStringLiteral("@"), QStringLiteral("-"), QStringLiteral("Delete the row")}));
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    delete menu;
    m = garde;
}

TEST(FenetrePrincipale, ClosingRunsTheQuitCommand)
{
    // The chart command of the current window decides the dispatch's path (none: the quit
    // becomes a redraw and the window runs the executor itself); either way the user is asked
    // once. The dispatch's state as a fresh start leaves it, whatever ran before.
    const int16_t commandeFenetre = CommandeFenetre, groupe = GroupeMenu;
    const bool tableau = TableauEnCours;
    TableauEnCours = false;
    GroupeMenu = 0;
    for (const int16_t commande : {int16_t(0), int16_t(78)}) {
        SCOPED_TRACE(commande);
        CommandeFenetre = commande;
        FrmPelwick w;
        w.show();
        // A quit command that does not end the program leaves the window open.
        int demandes = 0;
        ServicesDispatch.Quitter = [&] { ++demandes; };
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(demandes, 1);
    }
    // The window's own quit ends the program.
    FrmPelwick w2;
    int fins = 0;
    TerminerProgramme = [&] { ++fins; };
    w2.show();
    EXPECT_TRUE(w2.close());
    EXPECT_TRUE(w2.Quitte());
    EXPECT_EQ(fins, 1);
    TerminerProgramme = nullptr;
    CommandeFenetre = commandeFenetre;
    GroupeMenu = groupe;
    TableauEnCours = tableau;
}

// Every chart command brings the main window to the front (the dispatch's AfficherFenetrePrincipale):
// a maximised or resized window keeps its size, a minimised one comes back.
TEST(FenetrePrincipale, BringingTheWindowToTheFrontKeepsItsSize)
{
    FrmPelwick w;
    w.showMaximized();
    ASSERT_TRUE(w.isMaximized());
    ASSERT_TRUE(ServicesDispatch.AfficherFenetrePrincipale);
    ServicesDispatch.AfficherFenetrePrincipale();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_TRUE(w.isVisible());

    w.showNormal();
    w.resize(900, 650);
    ServicesDispatch.AfficherFenetrePrincipale();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.size(), QSize(900, 650));

    w.showMinimized();
    ServicesDispatch.AfficherFenetrePrincipale();
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(w.size(), QSize(900, 650));
}

TEST(FenetrePrincipale, ArrangementCascadesTheWindowsRightOfThePalette)
{
    FrmPelwick w;
    w.resize(1200, 900);
    w.show();
    for (int i = 0; i < 3; ++i) w.zoneMdi()->addSubWindow(new QWidget)->show();
    w.Arranger(315);
    const auto f = w.zoneMdi()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0]->pos(), QPoint(0, 0));
    EXPECT_EQ(f[1]->pos().x() - f[0]->pos().x(), f[2]->pos().x() - f[1]->pos().x());
    EXPECT_GT(f[1]->pos().y(), 0);
}

TEST(FenetrePrincipale, EveryHookOfTheMainWindowIsSetOnceItExists)
{
    DialoguesCommunsFenetres::Installer();
    {
        FrmPelwick w;
        EXPECT_EQ(ZoneMdiPrincipale, w.zoneMdi());
        EXPECT_TRUE(ServicesMenus.Afficher);
        EXPECT_TRUE(ServicesDispatch.AfficherFenetrePrincipale);
        EXPECT_TRUE(ServicesDispatch.Quitter);
        EXPECT_TRUE(ServicesDispatch.Bip);
        EXPECT_TRUE(BarreMenus::AppliquerBarre);
        EXPECT_TRUE(ServicesFenetresPrincipales.Arranger);
        // OptionsVoisins::services.ConstruireMenus and MajCochesJeuxOptions work on the menu bar's
        // model, window or not: the start-up installs them (Demarrage::InstallerServicesPrincipaux and
        // the foundations), before the options are read.
        EXPECT_TRUE(OptionsVoisins::services.EtatMenuCommande);
        EXPECT_TRUE(Attente::Services.ActiverFenetre);
        EXPECT_TRUE(TerminerProgramme);
        for (const auto* f : {&ServicesDialogues.AfficherInpBox}) EXPECT_TRUE(*f);
        EXPECT_TRUE(ServicesDialogues.AfficherSaisieTexte);
        EXPECT_TRUE(ServicesDialogues.AfficherOuiNon);
        EXPECT_TRUE(ServicesDialogues.AfficherAttente);
        EXPECT_TRUE(ServicesMenusPopup.CopierTexteActif);
        EXPECT_TRUE(ServicesActionsMenus.FichierTextesPopup);
        EXPECT_TRUE(ServicesActionsMenus.TexteObjetClique);
        EXPECT_TRUE(ServicesActionsMenus.AfficherPopUpTexte);
    }
    // A window that is gone leaves no hook pointing at it.
    EXPECT_EQ(ZoneMdiPrincipale, nullptr);
    EXPECT_FALSE(ServicesMenus.Afficher);
    EXPECT_FALSE(BarreMenus::AppliquerBarre);
    EXPECT_FALSE(ServicesMenusPopup.CopierTexteActif);
    EXPECT_FALSE(Attente::Services.ActiverFenetre);
    TerminerProgramme = nullptr;
}

TEST(FenetrePrincipale, SideBarsForwardTheirMouseToThePanels)
{
    FrmPelwick w;
    w.show();
    QStringList appels;
    auto& s = Metro::ServicesPanneaux;
    s.AfficherEcranFonctions = [&] { appels << QStringLiteral("afficher"); };
    s.InitBarresCartes = [&] { appels << QStringLiteral("init"); };
    s.MontrerBarreCarte = [&] { appels << QStringLiteral("montrer"); };
    s.ActiverBarresBoutons = [&](bool) { appels << QStringLiteral("barres"); };
    QWidget* gauche = w.barreGauche();
    QWidget* droite = w.barreDroite();
    gauche->show();
    droite->show();
    // Both bars stand at the edges of the window area, 200 twips wide.
    EXPECT_EQ(gauche->x(), w.zoneMdi()->x());
    EXPECT_EQ(droite->geometry().right(), w.zoneMdi()->geometry().right());
    EXPECT_EQ(gauche->width(), qRound(200 * gauche->logicalDpiX() / 1440.0));
    QTest::mouseClick(gauche, Qt::LeftButton);
    EXPECT_EQ(appels, QStringList{QStringLiteral("afficher")});
    appels.clear();
    QTest::mouseDClick(droite, Qt::LeftButton);
    EXPECT_TRUE(appels.contains(QStringLiteral("init")));
    EXPECT_TRUE(appels.contains(QStringLiteral("montrer")));
    Metro::ServicesPanneaux = Metro::ServicesPanneauxType{};
}

TEST(FenetrePrincipale, PlainTextCopyTakesTheFocusedTextBox)
{
    QWidget fenetre;
    auto* ligne = new QLineEdit(QStringLiteral("Bélier 12°"), &fenetre);
    fenetre.show();
    ligne->setFocus();
    QApplication::setActiveWindow(&fenetre);
    ligne->setFocus();
    QString erreur;
    if (QApplication::focusWidget() != ligne) GTEST_SKIP() << "no keyboard focus on this platform";
    ASSERT_TRUE(FrmPelwick::CopierTexteActif(erreur)) << erreur.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Bélier 12°"));
    // Without a text box in focus the copy fails with a reason.
    ligne->clearFocus();
    fenetre.setFocus();
    if (QApplication::focusWidget() == ligne) return;
    EXPECT_FALSE(FrmPelwick::CopierTexteActif(erreur));
    EXPECT_FALSE(erreur.isEmpty());
}

}  // namespace essai_fenetre_principale
