// The command panels as the user meets them, in the program started as main() starts it: the left
// side band shows and a click on it shows the function screen; a tile of the natal chart opens the
// chart's parameters dialog; a tile dragged to another place is there again at the next start; a
// chart bar appears over the chart window, as a child of it, and its button runs its command.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "TextesMenu.h"
#include "charts/DialoguesFichiers.h"
#include "core/MenusContextuels.h"
#include "core/DialoguesCommuns.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/RegKeys.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/EtatPanneaux.h"
#include "panels/forms/FenetresPanneaux.h"
#include "windows/FrmShowPopUp.h"
#include "charts/Saisie.h"
#include "panels/forms/FrmPostMetro1.h"
#include "shell/EtatDispatch.h"
#include "help/SujetsAide.h"
#include "help/forms/FenetreAide.h"
#include "help/forms/InstallationAide.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsFichier.h"
#include "panels/PostMetro.h"
#include "palette/forms/FrmRevaruNew.h"
#include "palette/forms/InstallationPalette.h"
#include "shell/BarresLaterales.h"
#include "shell/Clavier.h"
#include "shell/PostMenu.h"
#include "shell/SequenceDemarrage.h"
#include "shell/ActionsMenus.h"
#include "core/ValeursSpeciales.h"
#include "speciaux/PhasesLunaires.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPostMenu.h"
#include "drawing/EtatDessin.h"
#include "texts/forms/FrmShowTextes.h"

#include <QDate>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QCheckBox>

namespace essai_panneaux_e2e {

using namespace Metro;

class PanneauxUtilisateur : public ProgrammeEssai {
protected:
    // The program's clock reads `moment` while the object lives (the chart of the start, the
    // transits, the returns of the year and the horary charts are cast for it); the clock the
    // test found is put back after.
    class MomentFixe {
    public:
        explicit MomentFixe(const QDateTime& moment) : m_avant(servicesEntree.InstantPresent)
        {
            servicesEntree.InstantPresent = [moment] { return moment; };
        }
        ~MomentFixe() { servicesEntree.InstantPresent = m_avant; }
        MomentFixe(const MomentFixe&) = delete;
        MomentFixe& operator=(const MomentFixe&) = delete;

    private:
        std::function<QDateTime()> m_avant;
    };
    // The function screen shown at 1024 x 720; null when it does not show.
    static FrmMetro1* EcranFonctionsOuvert()
    {
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        if (!ecran) return nullptr;
        ecran->resize(1024, 720);
        QApplication::processEvents();
        return ecran;
    }
    // The natal chart shown without the function screen over it, in a chart window of 900 x 650;
    // null when no chart window shows.
    static FrmCarte* ThemeNatalSansEcranFonctions()
    {
        DechargerEcranFonctions();
        MontrerThemeNatal();
        FrmCarte* carte = GestionCarte::FenetreCourante();
        if (!carte) return nullptr;
        carte->resize(900, 650);
        QApplication::processEvents();
        return carte;
    }
    static BoutonPanneau* Tuile(const std::vector<BoutonPanneau*>& boutons, int16_t commande)
    {
        for (BoutonPanneau* b : boutons)
            if (b->commande == commande && b->isVisible()) return b;
        return nullptr;
    }
    // The bar of the current chart window brought up (command 584) with a button for `commande`,
    // as the dispatcher gives one to a command run from the menu; null when the bar or its button
    // does not show.
    static BoutonPanneau* BoutonBarreCarte(int16_t commande)
    {
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        FrmMetroCart* barre = BarreCourante();
        if (!barre) return nullptr;
        barre->Modele().AjouterCommande(commande);
        barre->Synchroniser();
        return Tuile(barre->CmdMetro, commande);
    }
    static void Cliquer(QWidget* w, Qt::MouseButton bouton = Qt::LeftButton, Qt::KeyboardModifiers mod = {})
    {
        QTest::mousePress(w, bouton, mod, QPoint(w->width() / 2, w->height() / 2));
        QTest::mouseRelease(w, bouton, mod, QPoint(w->width() / 2, w->height() / 2));
        QApplication::processEvents();
    }
    // The mouse entering the function screen's help button: the help pop-up shown, null none.
    static QTextEdit* SurvolerAide(BoutonPanneau* aide)
    {
        QEvent survol(QEvent::Enter);
        QApplication::sendEvent(aide, &survol);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmNewPopUp") && w->isVisible()) return qobject_cast<QTextEdit*>(w);
        return nullptr;
    }
    // The compact dialog opened by a Shift+Ctrl click on the function screen's tile of `commande`
    // (added under `nom` when the screen has none), looked at by `regarder` once it is up, then
    // cancelled. True when the dialog came up; no other modal window may come up on the way.
    static bool OuvrirDialogueTuile(int16_t commande, const QString& nom,
                                    const std::function<void(FrmPostMetro1*)>& regarder)
    {
        bool vu = false;
        MontrerThemeNatal();
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        if (!ecran) return false;
        if (!Tuile(ecran->CmdMetro, commande)) ecran->AjouterCommande(commande, nom, 0);
        BoutonPanneau* tuile = Tuile(ecran->CmdMetro, commande);
        if (!tuile) return false;
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                vu = true;
                                QApplication::processEvents();
                                regarder(d);
                                d->reject();
                            }}});
        Cliquer(tuile, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        for (int i = 0; i < 1500 && !vu; ++i) QTest::qWait(10);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        return vu;
    }
    // The chart's own drawing (the drawing group's first option) chosen in the compact dialog in
    // place of the 90-degree dial it proposes: the presentations, the three levels and the age
    // frame come back.
    static void ChoisirDessinPropre(FrmPostMetro1* d)
    {
        if (!d->Chx3.empty() && !d->Chx3[0]->isHidden()) d->Chx3[0]->click();
        QApplication::processEvents();
    }
    // A drag with the left button, by `delta` pixels, of a tile in edit mode.
    static void Glisser(QWidget* w, QPoint delta)
    {
        const QPoint centre(w->width() / 2, w->height() / 2);
        const QPoint global = w->mapToGlobal(centre);
        auto envoyer = [w](QEvent::Type t, QPoint g, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(t, QPointF(w->mapFromGlobal(g)), QPointF(g), b, bs, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        envoyer(QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) envoyer(QEvent::MouseMove, global + delta * k / 4, Qt::NoButton, Qt::LeftButton);
        envoyer(QEvent::MouseButtonRelease, global + delta, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
};

TEST_F(PanneauxUtilisateur, TheLeftBandShowsTheFunctionScreenWhoseNatalTileOpensTheParametersDialog)
{
    bool dialogueVu = false;
    Executer([&](FrmPelwick& fenetre) {
        DechargerEcranFonctions();
        ASSERT_TRUE(fenetre.barreGauche()->isVisible());
        ASSERT_TRUE(fenetre.barreDroite()->isVisible());
        EXPECT_EQ(EcranFonctionsFenetre(), nullptr);
        Cliquer(fenetre.barreGauche());
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        EXPECT_TRUE(ecran->isVisible());
        // The first showing generated the internal list: the help button, then the natal chart.
        BoutonPanneau* natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        BoutonPanneau* aide = Tuile(ecran->CmdMetro, 575);
        ASSERT_NE(aide, nullptr);
        EXPECT_EQ(aide->tag.trimmed(), Ressources::Texte(5051));
        // The mouse over the help button shows the screen's help of the language in a pop-up.
        QTextEdit* popUp = SurvolerAide(aide);
        EXPECT_TRUE(PopUpAideAffiche);
        ASSERT_NE(popUp, nullptr);
        EXPECT_TRUE(popUp->toPlainText().contains(QStringLiteral("Ctrl+"))) << popUp->toPlainText().toStdString();
        QEvent ailleurs(QEvent::Enter);
        QApplication::sendEvent(natal, &ailleurs);
        EXPECT_FALSE(PopUpAideAffiche);
        // A click on the help button opens the same help in the text window, with its own help
        // button, under "Aide sur l'écran"; the help topic becomes the screen's.
        Cliquer(aide);
        FrmShowPopUp* texte = FrmShowPopUp::Courante();
        ASSERT_NE(texte, nullptr);
        EXPECT_TRUE(texte->isVisible());
        EXPECT_EQ(texte->windowTitle(), QStringLiteral("Aide sur l'écran"));
        EXPECT_TRUE(texte->CmdAid->isVisible());
        EXPECT_TRUE(texte->rtfTexte->toPlainText().contains(QStringLiteral("Ctrl+")));
        EXPECT_EQ(SujetAide, 83);
        EXPECT_TRUE(ecran->isVisible());
        texte->close();
        // A plain click asks for a dialog (no "Metr1Click" set): the compact parameters dialog; the
        // menu item opens the chart parameters dialog.
        bool compactVu = false;
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                dialogueVu = true;
                                static_cast<QDialog*>(w)->reject();
                            }},
                           {QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                compactVu = true;
                                static_cast<QDialog*>(w)->reject();
                            }}});
        Cliquer(natal);
        for (int i = 0; i < 1000 && !compactVu; ++i) QTest::qWait(10);
        EXPECT_TRUE(compactVu);
        EXPECT_FALSE(dialogueVu);
        // The screen comes back behind the other windows once the command has returned.
        EXPECT_TRUE(ecran->isVisible());
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        // The tile's close cross deletes it; the natal chart run from the menus gets a tile again,
        // captioned as its menu item.
        natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        QEvent entree(QEvent::Enter);
        QApplication::sendEvent(natal, &entree);
        ASSERT_TRUE(ecran->ImgClose->isVisible());
        ASSERT_EQ(ecran->ImgClose->parentWidget(), natal);
        ecran->ImgClose->click();
        EXPECT_EQ(Tuile(ecran->CmdMetro, 78), nullptr);
        QAction* action = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(action, nullptr);
        dialogueVu = false;
        action->trigger();
        for (int i = 0; i < 1000 && !dialogueVu; ++i) QTest::qWait(10);
        BoutonPanneau* nouvelle = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(nouvelle, nullptr);
        EXPECT_EQ(nouvelle->tag.trimmed(), action->text().remove(u'&'));
    });
    EXPECT_TRUE(dialogueVu);
}

// The close cross of the tile under the mouse stays while the mouse goes on over the background,
// and goes once the mouse passes over the window outside the background (the strip below it).
TEST_F(PanneauxUtilisateur, TheCloseCrossGoesWhenTheMouseLeavesTheBackground)
{
    Executer([&](FrmPelwick&) {
        FrmMetro1* ecran = EcranFonctionsOuvert();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        const auto bouger = [](QWidget* w, QPoint ici) {
            QMouseEvent e(QEvent::MouseMove, QPointF(ici), QPointF(w->mapToGlobal(ici)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        bouger(natal, QPoint(natal->width() / 2, natal->height() / 2));
        ASSERT_TRUE(ecran->ImgClose->isVisible());
        ASSERT_EQ(ecran->ImgClose->parentWidget(), natal);
        // The background's last row of pixels holds no tile.
        ASSERT_EQ(ecran->Pic1->childAt(QPoint(natal->x(), ecran->Pic1->height() - 1)), nullptr);
        bouger(ecran->Pic1, QPoint(natal->x(), ecran->Pic1->height() - 1));
        EXPECT_TRUE(ecran->ImgClose->isVisible()) << "over the background";
        const int bas = ecran->Pic1->geometry().bottom() + 1;
        ASSERT_LT(bas, ecran->height()) << "a strip of the window below the background";
        bouger(ecran, QPoint(natal->x(), bas));
        EXPECT_FALSE(ecran->ImgClose->isVisible()) << "over the window below the background";
    });
}

// The keys of the chart window and of the function screen reach what they stand for: the left
// arrow shows the function screen, the right arrow brings up the chart's bar, F2 opens the chart
// data entry (the File menu's shortcut), whatever codes the window system gives those keys.
TEST_F(PanneauxUtilisateur, TheArrowsAndF2OfTheWindowsReachTheirCommands)
{
    Executer([&](FrmPelwick&) {
        FrmCarte* carte = ThemeNatalSansEcranFonctions();
        ASSERT_NE(carte, nullptr);
        ASSERT_EQ(EcranFonctionsFenetre(), nullptr);
        QTest::keyClick(carte->Pic[0], Qt::Key_Left);
        QApplication::processEvents();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr) << "the left arrow";
        EXPECT_TRUE(ecran->isVisible());
        FermerBarreCarte();
        ASSERT_TRUE(BarreCourante() == nullptr || !BarreCourante()->isVisible());
        QTest::keyClick(carte->Pic[0], Qt::Key_Right);
        QApplication::processEvents();
        ASSERT_NE(BarreCourante(), nullptr) << "the right arrow";
        EXPECT_TRUE(BarreCourante()->isVisible());
        Veilleur veilleur;
        QTest::keyClick(ecran->Pic1, Qt::Key_F2);
        for (int i = 0; i < 300 && veilleur.vus.isEmpty(); ++i) QTest::qWait(10);
        EXPECT_EQ(veilleur.vus, QStringList{QStringLiteral("FrmSaisieSimpl \"Saisie des Données\"")}) << "F2";
    });
}

// The keys of a table window and of the tools palette act as in a chart window: the left arrow
// shows the function screen; ">" typed in the table (command 584 in the program's key table,
// shell/donnees/Touches.tsv) brings up the chart's bar of buttons. Both windows used to keep their
// keys to themselves (the palette passed on typed characters only).
TEST_F(PanneauxUtilisateur, TheKeysOfATableWindowAndOfThePaletteActAsInAChartWindow)
{
    Executer([&](FrmPelwick&) {
        FrmCarte* carte = ThemeNatalSansEcranFonctions();
        ASSERT_NE(carte, nullptr);
        Commande(90);
        FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(EcranFonctionsFenetre(), nullptr);
        QTest::keyClick(table->Grid1, Qt::Key_Left);
        QApplication::processEvents();
        ASSERT_NE(EcranFonctionsFenetre(), nullptr) << "the left arrow of the table window";
        EXPECT_TRUE(EcranFonctionsFenetre()->isVisible());
        FermerBarreCarte();
        ASSERT_TRUE(BarreCourante() == nullptr || !BarreCourante()->isVisible());
        QTest::keyClick(table->Grid1, Qt::Key_Greater, Qt::ShiftModifier);
        QApplication::processEvents();
        ASSERT_NE(BarreCourante(), nullptr) << "\">\" typed in the table window";
        EXPECT_TRUE(BarreCourante()->isVisible());
        DechargerEcranFonctions();
        ASSERT_EQ(EcranFonctionsFenetre(), nullptr);
        FrmRevaruNew* palette = PaletteOutils::Fenetre();
        ASSERT_NE(palette, nullptr);
        QTest::keyClick(palette, Qt::Key_Left);
        QApplication::processEvents();
        ASSERT_NE(EcranFonctionsFenetre(), nullptr) << "the left arrow of the palette";
        EXPECT_TRUE(EcranFonctionsFenetre()->isVisible());
    });
}

// F1 on the function screen opens the page of the command under way until the screen's help
// button is clicked; from then on it opens the screen's own page (83).
TEST_F(PanneauxUtilisateur, AfterItsHelpButtonF1OnTheFunctionScreenOpensTheScreensPage)
{
    Executer([&](FrmPelwick&) {
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* aide = Tuile(ecran->CmdMetro, 575);
        ASSERT_NE(aide, nullptr);
        const auto pageF1 = [&] {
            ecran->activateWindow();
            QTest::keyClick(ecran->Pic1, Qt::Key_F1);
            FenetreAide* f1 = FenetreAide::Ouverte();
            if (!f1 || !f1->isVisible()) return QString();
            const QString page = QFileInfo(f1->Navigateur()->source().toLocalFile()).fileName();
            f1->close();
            return page;
        };
        const auto page = [](int32_t sujet) {
            return AIDEWIN::Sujets().PageOuDefaut(AIDEWIN::SujetDemande(sujet, false), false) + QStringLiteral(".htm");
        };
        EXPECT_EQ(pageF1().toStdString(), page(CommandeCourante).toStdString());
        Cliquer(aide);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<FrmShowPopUp*>(w); p && p->isVisible()) p->close();
        ASSERT_NE(page(83), page(575));
        EXPECT_EQ(pageF1().toStdString(), page(83).toStdString());
    });
}

// A drag on the background of the function screen, with the left or the middle button, moves the
// columns sideways by twice the drag; the left edge of the background goes no further right than
// 2600 twips, and a long drag to the left stops once the last column of tiles stands at the
// window's left edge.
TEST_F(PanneauxUtilisateur, ADragOnTheBackgroundScrollsTheColumnsWithinTheirLimits)
{
    Executer([&](FrmPelwick&) {
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        const auto glisser = [&](int dx, Qt::MouseButton bouton) {
            const QPoint depart = ecran->Pic1->mapToGlobal(QPoint(ecran->Pic1->width() / 2, 2));
            const QPoint fin = depart + QPoint(dx, 0);
            QMouseEvent appui(QEvent::MouseButtonPress, QPointF(ecran->Pic1->mapFromGlobal(depart)), QPointF(depart),
                              bouton, bouton, Qt::NoModifier);
            QApplication::sendEvent(ecran->Pic1, &appui);
            QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(ecran->Pic1->mapFromGlobal(fin)), QPointF(fin),
                                bouton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(ecran->Pic1, &relache);
            QApplication::processEvents();
        };
        const auto dansFenetre = [&](QWidget* w) { return w->mapTo(ecran, QPoint(0, 0)).x(); };
        ASSERT_EQ(ecran->Pic1->x(), 0);
        const int avant = dansFenetre(natal);
        glisser(-40, Qt::LeftButton);
        EXPECT_EQ(ecran->Pic1->x(), -80);
        EXPECT_EQ(dansFenetre(natal), avant - 80) << "the tiles move with the background";
        glisser(30, Qt::MiddleButton);
        EXPECT_EQ(ecran->Pic1->x(), -20) << "the middle button";
        glisser(2000, Qt::LeftButton);
        EXPECT_EQ(ecran->Pic1->x(), EnPixels(2600));
        // The tile of the last column in use.
        BoutonPanneau* derniere = nullptr;
        for (BoutonPanneau* b : ecran->CmdMetro)
            if (b->isVisible() && (!derniere || b->x() > derniere->x())) derniere = b;
        ASSERT_NE(derniere, nullptr);
        ASSERT_GT(derniere->x(), ecran->width() / 2);
        glisser(-20000, Qt::LeftButton);
        EXPECT_EQ(dansFenetre(derniere), 0) << "the last column at the window's left edge";
    });
}

TEST_F(PanneauxUtilisateur, ADraggedTileKeepsItsPlaceAfterARestart)
{
    QPoint place;
    Executer([&](FrmPelwick&) {
        FrmMetro1* ecran = EcranFonctionsOuvert();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        const QPoint avant = natal->pos();
        const QString bulle = natal->toolTip();
        // A right click puts it into edit mode, where its tool tip reads "Déplacer"; a click
        // without a move ends it, giving back the command's tool tip.
        Cliquer(natal, Qt::RightButton);
        EXPECT_EQ(natal->marqueEdition, 1);
        natal->repaint();
        EXPECT_EQ(natal->toolTip(), QStringLiteral("Déplacer"));
        {
            // The tile that may be dragged is outlined along its edges, one pixel wide, in the
            // colour of highlighted text; the pixels inside are the tile's own.
            const QImage image = natal->grab().toImage();
            const QColor trait = natal->palette().color(QPalette::HighlightedText);
            const int w = image.width(), h = image.height();
            for (const QPoint p : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
                EXPECT_EQ(image.pixelColor(p), trait) << p.x() << "," << p.y();
            for (const QPoint p : {QPoint(w / 2, 1), QPoint(w / 2, h - 2), QPoint(1, h / 2), QPoint(w - 2, h / 2)})
                EXPECT_NE(image.pixelColor(p), trait) << p.x() << "," << p.y();
        }
        EXPECT_NE(bulle, QStringLiteral("Déplacer"));
        Cliquer(natal);
        EXPECT_EQ(natal->marqueEdition, 0);
        natal->repaint();
        EXPECT_EQ(natal->toolTip(), bulle);
        // In edit mode again, a drag two columns to the right moves it.
        Cliquer(natal, Qt::RightButton);
        EXPECT_EQ(natal->marqueEdition, 1);
        Glisser(natal, QPoint(2 * EnPixels(2600), 0));
        natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        EXPECT_NE(natal->pos(), avant);
        place = natal->pos();
    });
    ASSERT_FALSE(place.isNull());
    Executer([&](FrmPelwick&) {
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        EXPECT_EQ(natal->pos(), place);
        // Only one button of the command after the move.
        int nombre = 0;
        for (BoutonPanneau* b : ecran->CmdMetro) nombre += b->isVisible() && b->commande == 78 ? 1 : 0;
        EXPECT_EQ(nombre, 1);
    });
}

// The bar shown by a key stays while the cursor is elsewhere (the main window's 200 ms cursor timer
// runs all along): it goes once the cursor has come over it and left.
TEST_F(PanneauxUtilisateur, AChartBarLiesOverTheChartWindowAndItsButtonRunsItsCommand)
{
    Executer([&](FrmPelwick& fenetre) {
        FrmCarte* carte = ThemeNatalSansEcranFonctions();
        ASSERT_NE(carte, nullptr);
        // Command 584 (the right arrow's) shows the bar of the chart kind.
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        FrmMetroCart* barre = BarreCourante();
        ASSERT_NE(barre, nullptr);
        EXPECT_EQ(barre->parentWidget(), carte);
        EXPECT_TRUE(barre->isVisible());
        EXPECT_EQ(barre->TypeCarte(), 78);
        EXPECT_EQ(barre->geometry(), carte->rect());
        // Only the buttons take the mouse: the mask is made of them.
        BoutonPanneau* pas = Tuile(barre->CmdMetro, 175);
        ASSERT_NE(pas, nullptr);
        EXPECT_TRUE(barre->mask().contains(pas->geometry().center()));
        EXPECT_FALSE(barre->mask().contains(barre->rect().center()));
        EXPECT_TRUE(QFileInfo::exists(DossierDocuments + QStringLiteral("Velmor_Dat/Boutons78.Dat")));
        // The generated set follows the chart shown: a natal chart's bar has no button of the
        // commands that work on a second or third level (43, 60, 280 and 340 of the default list),
        // while the commands listed after them get theirs.
        for (int16_t c : {43, 60, 280, 340}) EXPECT_EQ(Tuile(barre->CmdMetro, c), nullptr) << c;
        EXPECT_NE(Tuile(barre->CmdMetro, 56), nullptr);
        // "+1 pas" steps the chart's time at once: the title line changes.
        const QString avant = carte->LabelData[0]->text();
        Cliquer(pas);
        QApplication::processEvents();
        EXPECT_NE(carte->LabelData[0]->text(), avant);
        EXPECT_EQ(CommandeBoutonClique, 175);
        // The asteroids' button shows their points on the chart; the bar stays over the chart.
        BoutonPanneau* asteroides = Tuile(barre->CmdMetro, 576);
        ASSERT_NE(asteroides, nullptr);
        // Their computation shows the busy window captioned "Calcul", with its bar, then closes it.
        QStringList legendes;
        double fraction = -1;
        int fermetures = 0;
        const auto afficher = ServicesDialogues.AfficherAttente;
        const auto fermer = ServicesDialogues.FermerAttente;
        ServicesDialogues.AfficherAttente = [&](const QString& legende, const QString&, double f) {
            legendes << legende;
            if (legende == QStringLiteral("Calcul")) fraction = f;
        };
        ServicesDialogues.FermerAttente = [&] { ++fermetures; };
        Cliquer(asteroides);
        ServicesDialogues.AfficherAttente = afficher;
        ServicesDialogues.FermerAttente = fermer;
        EXPECT_EQ(legendes.count(QStringLiteral("Calcul")), 1) << legendes.join(u'|').toStdString();
        EXPECT_EQ(fraction, 0.0);
        EXPECT_EQ(fermetures, legendes.size());
        EXPECT_EQ(CommandeBoutonClique, 576);
        // For one second after the click, the chart's pictures ignore the mouse: a press on the
        // second level's picture does not make it the current level; afterwards it does.
        ASSERT_NE(carte->Pic[1], nullptr);
        NiveauCourant = 0;
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(carte->Pic[1]->mapToGlobal(QPoint(5, 5))),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(carte->Pic[1], &appui);
        EXPECT_EQ(NiveauCourant, 0);
        HeureDernierClicBouton -= 1.5;
        QApplication::sendEvent(carte->Pic[1], &appui);
        EXPECT_EQ(NiveauCourant, 1);
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 5),
                            QPointF(carte->Pic[1]->mapToGlobal(QPoint(5, 5))), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(carte->Pic[1], &relache);
        NiveauCourant = 0;
        EXPECT_EQ(BarreCourante(), barre);
        EXPECT_EQ(barre->parentWidget(), carte);
        // Several ticks of the cursor timer with the cursor away from the chart: the bar stays.
        QCursor::setPos(fenetre.mapToGlobal(QPoint(2, 2)));
        QTest::qWait(650);
        EXPECT_TRUE(barre->isVisible());
        // The cursor over a button, then away: the bar is hidden.
        QCursor::setPos(asteroides->mapToGlobal(asteroides->rect().center()));
        QTest::qWait(450);
        EXPECT_TRUE(barre->isVisible());
        QCursor::setPos(fenetre.mapToGlobal(QPoint(2, 2)));
        for (int i = 0; i < 100 && barre->isVisible(); ++i) QTest::qWait(10);
        EXPECT_FALSE(barre->isVisible());
    });
}

// The mouse over a button of a chart bar outlines it: a 5-pixel frame in dark teal (red 0, green 83,
// blue 103) that ends 10 twips short of the right and bottom edges, so that it hugs all four edges
// inside the thin outline of the edge itself; the button's face fills the inside. (The frame stood
// 10 pixels in from the right and bottom edges.)
TEST_F(PanneauxUtilisateur, TheButtonUnderTheMouseIsOutlinedAlongItsFourEdges)
{
    Executer([&](FrmPelwick&) {
        FrmCarte* carte = ThemeNatalSansEcranFonctions();
        ASSERT_NE(carte, nullptr);
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        FrmMetroCart* barre = BarreCourante();
        ASSERT_NE(barre, nullptr);
        BoutonPanneau* pas = Tuile(barre->CmdMetro, 175);
        ASSERT_NE(pas, nullptr);
        QTest::mouseMove(pas, QPoint(pas->width() / 2, pas->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(pas->survole);
        const QImage image = pas->grab().toImage();
        const int w = image.width(), h = image.height();
        ASSERT_GT(w, 40);
        ASSERT_GT(h, 20);
        const QColor teal(0, 83, 103);
        const auto couleur = [&image](int x, int y) { return QColor(image.pixel(x, y)); };
        // Three pixels in from each edge: the teal frame, on all four sides.
        EXPECT_EQ(couleur(w / 2, 2), teal);
        EXPECT_EQ(couleur(2, h / 2), teal);
        EXPECT_EQ(couleur(w / 2, h - 3), teal) << "bottom";
        EXPECT_EQ(couleur(w - 3, h / 2), teal) << "right";
        // Ten pixels in from the right and bottom edges: the face, no frame.
        EXPECT_NE(couleur(w / 2, h - 10), teal);
        EXPECT_NE(couleur(w - 10, h - 10), teal);
    });
}

// The captions of a chart bar are written in Arial at 9.75 points, not bold, the size of the bar's
// first button (a caption too wide for its button is made smaller, as on the function screen,
// whose tiles are bold at 9.75 points).
TEST_F(PanneauxUtilisateur, TheChartBarsCaptionsAreWrittenAt9_75Points)
{
    Executer([&](FrmPelwick&) {
        FrmCarte* carte = ThemeNatalSansEcranFonctions();
        ASSERT_NE(carte, nullptr);
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        FrmMetroCart* barre = BarreCourante();
        ASSERT_NE(barre, nullptr);
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_BARRE"))
            carte->grab().save(qEnvironmentVariable("VELMOR_IMAGE_BARRE"));
        int entieres = 0, vus = 0;
        for (BoutonPanneau* b : barre->CmdMetro) {
            if (!b->isVisible()) continue;
            ++vus;
            EXPECT_EQ(b->font().family(), QStringLiteral("Arial")) << b->tag.toStdString();
            EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 9.75) << b->tag.toStdString();
            EXPECT_FALSE(b->font().bold()) << b->tag.toStdString();
            if (b->PoliceLegende().pointSizeF() == 9.75) ++entieres;
        }
        EXPECT_GT(vus, 10);
        EXPECT_GT(entieres, vus / 2) << "most captions fit at their size";
        OuvrirEcranFonctions(false);
        QApplication::processEvents();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        ASSERT_FALSE(ecran->CmdMetro.empty());
        EXPECT_TRUE(ecran->CmdMetro[0]->font().bold());
        EXPECT_DOUBLE_EQ(ecran->CmdMetro[0]->font().pointSizeF(), 9.75);
    });
}

// A chart window moved partly off the main window: its bar, activated again, shows only the
// buttons wholly inside the main window; back inside, the next activation shows them all again.
TEST_F(PanneauxUtilisateur, ABarShowsOnlyTheButtonsWhollyInsideTheMainWindow)
{
    Executer([&](FrmPelwick& fenetre) {
        DechargerEcranFonctions();
        MontrerThemeNatal();
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        auto* sous = qobject_cast<QMdiSubWindow*>(carte->parentWidget());
        ASSERT_NE(sous, nullptr);
        fenetre.resize(1400, 1000);
        carte->resize(900, 650);
        sous->move(0, 0);
        QApplication::processEvents();
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        FrmMetroCart* barre = BarreCourante();
        ASSERT_NE(barre, nullptr);
        // The buttons of the leftmost and of the rightmost column of the generated set.
        BoutonPanneau *gauche = nullptr, *droite = nullptr;
        for (BoutonPanneau* b : barre->CmdMetro) {
            if (b->commande < 1 || !b->isVisibleTo(barre)) continue;
            if (!gauche || b->x() < gauche->x()) gauche = b;
            if (!droite || b->x() > droite->x()) droite = b;
        }
        ASSERT_NE(gauche, nullptr);
        ASSERT_NE(droite, nullptr);
        ASSERT_GT(droite->x(), barre->width() / 2) << fenetre.width() << " " << carte->width();
        // Two thirds of the chart window beyond the main window's right edge.
        const int bordDroit = sous->parentWidget()->mapFrom(&fenetre, QPoint(fenetre.width(), 0)).x();
        sous->move(bordDroit - sous->width() / 3, 0);
        QApplication::processEvents();
        ASSERT_GT(droite->mapToGlobal(QPoint(droite->width(), 0)).x(), fenetre.frameGeometry().right());
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        ASSERT_EQ(BarreCourante(), barre);
        EXPECT_TRUE(gauche->isVisibleTo(barre));
        EXPECT_FALSE(droite->isVisibleTo(barre));
        EXPECT_FALSE(barre->mask().contains(droite->geometry().center()));
        EXPECT_TRUE(barre->mask().contains(gauche->geometry().center()));
        sous->move(0, 0);
        QApplication::processEvents();
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        EXPECT_TRUE(droite->isVisibleTo(barre));
        EXPECT_TRUE(barre->mask().contains(droite->geometry().center()));
    });
}

// Transits shown side by side on two pictures ("Juxtaposées sur 2 fenêtres", text 2351): the bar's
// "two levels" button (129) gathers both charts into one wheel of two rings on one picture, and a
// later redisplay keeps that wheel instead of going back to the two pictures.
// The chart of the start and the transits are the sky of the moment: the test runs at fixed
// moments, two of them with a planet's glyph on the vertical through the wheel's centre (its zone's
// x is 0).
TEST_F(PanneauxUtilisateur, TheBarsTwoLevelButtonGathersSideBySidePicturesIntoOneWheel)
{
    for (const QDateTime& moment : {QDateTime(QDate(2026, 12, 19), QTime(9, 0), Qt::UTC),
                                    // Mars of the chart of the start on that vertical.
                                    QDateTime(QDate(2026, 12, 10), QTime(5, 20), Qt::UTC),
                                    // Mars of the transits' ring on that vertical.
                                    QDateTime(QDate(2026, 12, 10), QTime(6, 40), Qt::UTC)}) {
        SCOPED_TRACE(moment.toString(Qt::ISODate).toStdString());
        const MomentFixe horloge(moment);
        Executer([&](FrmPelwick&) {
            DechargerEcranFonctions();
            MontrerThemeNatal();
            {
                QTimer ok;
                QObject::connect(&ok, &QTimer::timeout, [] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (!d || !d->isVisible()) return;
                    if (auto* p = qobject_cast<FrmPostMenu*>(d))
                        if (auto* b = qobject_cast<QAbstractButton*>(p->Widget(&p->Modele().ChxAff[3]))) b->click();
                    d->accept();
                });
                ok.start(20);
                Commande(74);
            }
            FrmCarte* carte = GestionCarte::FenetreCourante();
            ASSERT_NE(carte, nullptr);
            ASSERT_EQ(TypeDisposition, 2);
            carte->resize(900, 650);
            QApplication::processEvents();
            ASSERT_TRUE(carte->Pic[1]->isVisible()) << "the transits on their own picture";
            // A click on the transits' picture makes it the current level, and the palette's indicator
            // names that chart by its caption line (its house system first).
            {
                FrmRevaruNew* palette = PaletteOutils::Fenetre();
                ASSERT_NE(palette, nullptr);
                palette->LibIndic->setText(QStringLiteral("->"));
                HeureDernierClicBouton -= 1.5;
                const QPointF ici(5, 5);
                QMouseEvent appui(QEvent::MouseButtonPress, ici, QPointF(carte->Pic[1]->mapToGlobal(QPoint(5, 5))),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(carte->Pic[1], &appui);
                QMouseEvent relache(QEvent::MouseButtonRelease, ici, QPointF(carte->Pic[1]->mapToGlobal(QPoint(5, 5))),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(carte->Pic[1], &relache);
                EXPECT_EQ(NiveauCourant, 1);
                EXPECT_TRUE(palette->LibIndic->text().startsWith(Ressources::Texte(1469) + u' '))
                    << qPrintable(palette->LibIndic->text());
                EXPECT_EQ(palette->LibIndic->toolTip(), palette->LibIndic->text());
                NiveauCourant = 0;
            }
            BoutonPanneau* deux = BoutonBarreCarte(129);
            ASSERT_NE(deux, nullptr);
            Visual::ZonesClic = {};
            Cliquer(deux);
            QApplication::processEvents();
            EXPECT_EQ(CommandeBoutonClique, 129);
            const auto montrer = [&](const char* quand) {
                SCOPED_TRACE(quand);
                EXPECT_EQ(TypeDisposition, 1);
                EXPECT_EQ(NombreImagesFenetre, 1);
                EXPECT_EQ(NombreAnneaux, 2);
                EXPECT_TRUE(carte->Pic[0]->isVisible());
                EXPECT_FALSE(carte->Pic[1]->isVisible());
                EXPECT_FALSE(carte->Pic[2]->isVisible());
                EXPECT_GT(carte->Pic[0]->width(), carte->width() * 9 / 10) << "one picture across the window";
                // Every planet of both rings can be pointed at: the natal ring and the transits' ring.
                EXPECT_EQ(PlanetesPointables(0), 10) << "the natal ring";
                EXPECT_EQ(std::max({PlanetesPointables(1), PlanetesPointables(2), PlanetesPointables(3)}), 10)
                    << "the transits' ring";
            };
            montrer("after the button");
            Visual::ZonesClic = {};
            AS::ExecuterCommandeClavier(127, false);
            QApplication::processEvents();
            montrer("after a redisplay");
        });
    }
}

// While an interpretation text window is the active window, no chart bar comes up over the chart:
// the bar shows again once the text window is left.
TEST_F(PanneauxUtilisateur, NoChartBarComesUpWhileATextWindowIsActive)
{
    Executer([&](FrmPelwick& fenetre) {
        DechargerEcranFonctions();
        EssaiCartes::CarteAnne();
        MontrerThemeNatal();
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        carte->resize(900, 650);
        Fichiers[44] = QString();
        FrmShowTextes* texte = essai::OuvrirTextesMenu(fenetre, 323, 0);
        ASSERT_NE(texte, nullptr);
        QEvent active(QEvent::WindowActivate);
        QApplication::sendEvent(texte, &active);
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        FrmMetroCart* barre = BarreCourante();
        EXPECT_TRUE(barre == nullptr || !barre->isVisible());
        // The text window left: the right arrow's command shows the bar.
        QEvent quittee(QEvent::WindowDeactivate);
        QApplication::sendEvent(texte, &quittee);
        AS::ExecuterCommandeClavier(584, false);
        QApplication::processEvents();
        barre = BarreCourante();
        ASSERT_NE(barre, nullptr);
        EXPECT_TRUE(barre->isVisible());
        EXPECT_EQ(barre->TypeCarte(), 78);
        texte->close();
        QApplication::processEvents();
    });
}

// Started with "STOP2" on its command line, the program marks each step of building the function
// screen with a box: the first showing generates the screen (no button file yet), the next one
// reads the file written by the first.
TEST_F(PanneauxUtilisateur, TheStop2CommandLineMarksTheStepsOfBuildingTheFunctionScreen)
{
    Executer([&](FrmPelwick&) {
        DechargerEcranFonctions();
        QFile::remove(DossierDocuments + QStringLiteral("Velmor_Dat/BoutonsMenu.Dat"));
        TraceStop2 = true;
        QStringList premiere, seconde;
        {
            Messages::Enregistreur boites;
            AfficherEcranFonctions();
            premiere = boites.textes;
        }
        DechargerEcranFonctions();
        {
            Messages::Enregistreur boites;
            AfficherEcranFonctions();
            seconde = boites.textes;
        }
        TraceStop2 = false;
        {
            Messages::Enregistreur boites;
            DechargerEcranFonctions();
            AfficherEcranFonctions();
            EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
        }
        EXPECT_EQ(premiere, (QStringList{QStringLiteral("@2 : Métro 1"), QStringLiteral("@2 : Métro Début"),
                                         QStringLiteral("@2 : Métro 3"), QStringLiteral("@2 : Métro 4"),
                                         QStringLiteral("@2 : GenererPanneau"), QStringLiteral("@2 : Métro Fin")}));
        EXPECT_EQ(seconde, (QStringList{QStringLiteral("@2 : Métro 1"), QStringLiteral("@2 : Métro Début"),
                                        QStringLiteral("@2 : Métro 3"), QStringLiteral("@2 : Métro 4"),
                                        QStringLiteral("@2 : Métro 5"), QStringLiteral("@2 : Métro 6"),
                                        QStringLiteral("@2 : Métro Fin")}));
    });
}

// "Activer au démarrage" unchecked in the screen's menu closes the screen at once and for the next
// starts; the screen is loaded again, hidden, from its file, so that a command run from the menus
// still gets its button, which the screen shows at its next showing.
TEST_F(PanneauxUtilisateur, UncheckingActivateAtStartClosesTheScreenWhichStillTakesTheCommandsRun)
{
    bool dialogueVu = false;
    Executer([&](FrmPelwick& fenetre) {
        RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("Yes"));
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        const auto& tuiles = ecran->Modele().Tuiles();
        const auto natal =
            std::find_if(tuiles.begin(), tuiles.end(), [](const Metro::Tuile& t) { return t.commande == 78; });
        ASSERT_NE(natal, tuiles.end());
        ASSERT_TRUE(ecran->Modele().Supprimer(static_cast<int>(natal - tuiles.begin())));
        ecran->Synchroniser();
        const size_t avant = ecran->Modele().Tuiles().size();
        // The menu as a right click on the screen opens it: item 11 checked, then clicked.
        MenuDepuisEcran = true;
        ServicesPanneaux.MenuEcranFonctions();
        const auto& entrees = Menu(MenuContextuel::Metr).Entrees;
        ASSERT_GT(entrees.size(), 11u);
        EXPECT_EQ(entrees[11].Caption, Ressources::Texte(5107));
        EXPECT_TRUE(entrees[11].Checked);
        CliquerMenuPanneau(11);
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Activate")), QStringLiteral("No"));
        ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        EXPECT_FALSE(ecran->isVisible());
        EXPECT_EQ(ecran->Modele().Tuiles().size(), avant);
        // The natal chart run from its menu item gets its button back in the hidden screen's file.
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                dialogueVu = true;
                                static_cast<QDialog*>(w)->reject();
                            }}});
        QAction* action = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(action, nullptr);
        action->trigger();
        for (int i = 0; i < 1000 && !dialogueVu; ++i) QTest::qWait(10);
        EXPECT_TRUE(EcranFonctionsFenetre()->Modele().ABouton(78));
        EXPECT_FALSE(EcranFonctionsFenetre()->isVisible());
    });
    EXPECT_TRUE(dialogueVu);
    Executer([&](FrmPelwick&) {
        // The next start leaves the screen closed; shown, it holds the natal chart's button.
        EXPECT_EQ(EcranFonctionsFenetre(), nullptr);
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        EXPECT_NE(Tuile(ecran->CmdMetro, 78), nullptr);
    });
}

// A tile clicked with Shift and Ctrl asks for the compact parameters dialog: for the natal chart
// it offers the data entry, Cancel, the full page and the single wheel; the full page draws the
// chart. Cancel leaves the options as they were and draws nothing.
TEST_F(PanneauxUtilisateur, AShiftCtrlTileOpensTheCompactDialogWhoseFullPageDrawsTheChart)
{
    QStringList legendes, legendesCadran;
    QString dessinCoche;
    QList<int16_t> dessins;
    int ouvertures = 0;
    bool annuler = true;
    Executer([&](FrmPelwick&) {
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                ++ouvertures;
                                dessins << TypeDessinCarte;
                                QApplication::processEvents();
                                const auto visibles = [d] {
                                    QStringList l;
                                    for (QPushButton* b : d->CmdMetro)
                                        if (!b->isHidden()) l << b->text();
                                    return l;
                                };
                                legendesCadran = visibles();
                                dessinCoche.clear();
                                for (QRadioButton* o : d->Chx3)
                                    if (o->isChecked()) dessinCoche = o->text();
                                ChoisirDessinPropre(d);
                                legendes = visibles();
                                const QString voulu =
                                    annuler ? QStringLiteral("A&nnuler") : QStringLiteral("&Pleine Page");
                                for (QPushButton* b : d->CmdMetro)
                                    if (b->text() == voulu && !b->isHidden()) b->click();
                                if (d->isVisible()) d->reject();
                            }}});
        const auto avant = OptInt;
        FrmCarte* carteAvant = GestionCarte::FenetreCourante();
        const QString titreAvant = carteAvant ? carteAvant->LabelData[0]->text() : QString();
        // The last chart drawn was a 90-degree dial: the dialog of the natal chart still starts
        // from the natal chart's own drawing, with its own presentation buttons.
        TypeDessinCarte = 13;
        Cliquer(natal, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        for (int i = 0; i < 500 && ouvertures < 1; ++i) QTest::qWait(10);
        ASSERT_EQ(ouvertures, 1);
        ASSERT_EQ(dessins.size(), 1);
        EXPECT_NE(dessins[0], 13);
        // The dialog proposes the 90-degree dial, on which the chart is drawn alone.
        EXPECT_EQ(dessinCoche, QStringLiteral("Thème de 90°"));
        EXPECT_EQ(legendesCadran, (QStringList{QStringLiteral("Modifier les données"), QStringLiteral("A&nnuler"),
                                               QStringLiteral("Simple Roue")}));
        EXPECT_EQ(legendes, (QStringList{QStringLiteral("Modifier les données"), QStringLiteral("A&nnuler"),
                                         QStringLiteral("&Pleine Page"), QStringLiteral("Simple Roue")}));
        EXPECT_TRUE(OptInt == avant);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_EQ(GestionCarte::FenetreCourante(), carteAvant);
        if (carteAvant) EXPECT_EQ(carteAvant->LabelData[0]->text(), titreAvant);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        annuler = false;
        // The title line cleared: the chart drawn again writes it.
        if (carteAvant) carteAvant->LabelData[0]->clear();
        natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        Cliquer(natal, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        for (int i = 0; i < 500 && ouvertures < 2; ++i) QTest::qWait(10);
        ASSERT_EQ(ouvertures, 2);
        for (int i = 0; i < 300 && !GestionCarte::FenetreCourante(); ++i) QTest::qWait(10);
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        EXPECT_EQ(CommandeFenetre, 78);
        EXPECT_EQ(TypeDisposition, 0);
        EXPECT_FALSE(carte->LabelData[0]->text().isEmpty());
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
    });
}

// The compact dialog of the natal tile is captioned "Paramètres de la carte : " and the command's
// title. F1 in it opens the help of the control that has the focus: the drawing-type group's
// first option its drawing page (2800), the other options, which have no topic of their own, the
// page of the command (78), as the dialog itself does.
TEST_F(PanneauxUtilisateur, F1InTheCompactDialogOpensTheHelpOfTheControlWithTheFocus)
{
    QList<int32_t> sujets;
    QString titre, page, message;
    bool vu = false, groupe = false, aide = false;
    Executer([&](FrmPelwick&) {
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* natal = Tuile(ecran->CmdMetro, 78);
        ASSERT_NE(natal, nullptr);
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                vu = true;
                                titre = d->windowTitle();
                                QApplication::processEvents();
                                groupe = d->Cad3 && d->Cad3->isVisible() && d->Chx3.size() >= 2;
                                if (groupe) {
                                    sujets << AideFenetres::SujetObjet(d->Chx3[0])
                                           << AideFenetres::SujetObjet(d->Chx3[1]);
                                    d->Chx3[0]->setFocus();
                                    QTest::keyClick(d->Chx3[0], Qt::Key_F1);
                                    if (FenetreAide* a = FenetreAide::Ouverte(); a && a->isVisible()) {
                                        aide = true;
                                        page = QFileInfo(a->Navigateur()->source().toLocalFile()).fileName();
                                        message = a->Message()->isVisible() ? a->Message()->text() : QString();
                                        a->close();
                                    }
                                }
                                sujets << AideFenetres::SujetObjet(d);
                                d->reject();
                            }}});
        Cliquer(natal, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        for (int i = 0; i < 1500 && !vu; ++i) QTest::qWait(10);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
    });
    ASSERT_TRUE(vu);
    ASSERT_TRUE(groupe);
    EXPECT_EQ(sujets, (QList<int32_t>{2800, 78, 78}));
    // The help window shows the drawing page, or says that this topic's page is not installed.
    ASSERT_TRUE(aide);
    EXPECT_TRUE(page == QStringLiteral("2800.htm") || message.contains(QStringLiteral("2800")))
        << page.toStdString() << " / " << message.toStdString();
    const QString debut = QStringLiteral("Paramètres de la carte : ");
    EXPECT_TRUE(titre.startsWith(debut) && titre.size() > debut.size()) << titre.toStdString();
}

// A solar-return tile: the compact dialog lists the returns around the second chart's date and
// proposes the last one before the first of January following it; "next" steps to the following
// year's return. Natal chart 1990 May 15, 14:30 UT (JD 2448027.104167); second chart 2025 March 1.
// The return moments are independent values (tests/e2e/references_retours.mjs, astronomy-engine:
// 2025 May 15 01:47:37 UT = JD 2460810.574739; 2026 May 15 07:34:11 UT = JD 2461175.815404); to
// one minute.
TEST_F(PanneauxUtilisateur, ASolarReturnTileProposesTheReturnOfTheYearAndNextStepsToTheFollowingOne)
{
    double propose = 0, suivant = 0;
    QString libelle, libelleSuivant, legendeSuivant, titreLieu, natalLigne;
    QStringList lieux;
    bool vu = false;
    Executer([&](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        JourJulienSlot[1] = 2460735.5 - 2451545.0;   // 2025 March 1, 0h UT
        CalendrierSlot[1] = 0;
        // The user's place list, one place saved with commas and one written with tabs.
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Geo"));
        {
            QFile geo(DossierDocuments + QStringLiteral("Velmor_Geo/World.geo"));
            ASSERT_TRUE(geo.open(QIODevice::WriteOnly));
            geo.write("Rome,41N5400,012E3000\r\nParis\t2E20\t48N52\r\n");
        }
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        if (!Tuile(ecran->CmdMetro, 83)) ecran->AjouterCommande(83, Ressources::Texte(1122), 0);
        BoutonPanneau* retour = Tuile(ecran->CmdMetro, 83);
        ASSERT_NE(retour, nullptr);
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                vu = true;
                                if (d->ComLieu) {
                                    for (int k = 0; k < d->ComLieu->count(); ++k) lieux << d->ComLieu->itemText(k);
                                    titreLieu = d->LibLieu2->text();
                                }
                                if (d->LibDonnees[0]) natalLigne = d->LibDonnees[0]->text();
                                if (d->LibRetour) {
                                    propose = DateProposeeDialogue;
                                    libelle = d->LibRetour->text();
                                    legendeSuivant = d->CmdPlus1R->text();
                                    d->CmdPlus1R->click();
                                    suivant = DateProposeeDialogue;
                                    libelleSuivant = d->LibRetour->text();
                                }
                                d->reject();
                            }}});
        Cliquer(retour, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        for (int i = 0; i < 1500 && !vu; ++i) QTest::qWait(10);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
    });
    ASSERT_TRUE(vu);
    EXPECT_NEAR(propose + 2451545.0, 2460810.574739, 1.0 / 1440) << libelle.toStdString();
    EXPECT_NEAR(suivant + 2451545.0, 2461175.815404, 1.0 / 1440) << libelleSuivant.toStdString();
    EXPECT_EQ(legendeSuivant, QStringLiteral("Révolution suivante"));
    // The data of the natal chart above it.
    EXPECT_TRUE(natalLigne.contains(QStringLiteral(" : 15.Mai.1990 14h 30m"))) << natalLigne.toStdString();
    // The place of the return is chosen in the list of places, both forms of the place file read.
    EXPECT_TRUE(titreLieu.endsWith(QStringLiteral(", calculer pour :"))) << titreLieu.toStdString();
    EXPECT_TRUE(lieux.contains(QStringLiteral("Rome (41N5400-012E3000)"))) << lieux.join(u'|').toStdString();
    EXPECT_TRUE(lieux.contains(QStringLiteral("Paris (2E20-48N52)"))) << lieux.join(u'|').toStdString();
    // The captions the user reads: the age, the date and the time, "T.U.".
    EXPECT_TRUE(libelle.contains(QStringLiteral(" : Age = 035a00m : 15.Mai.2025 01h 47m"))) << libelle.toStdString();
    EXPECT_TRUE(libelle.contains(QStringLiteral("2025"))) << libelle.toStdString();
    EXPECT_TRUE(libelleSuivant.contains(QStringLiteral(" : Age = 036a00m : 15.Mai.2026 07h 34m")))
        << libelleSuivant.toStdString();
    EXPECT_TRUE(libelleSuivant.contains(QStringLiteral("2026"))) << libelleSuivant.toStdString();
    EXPECT_TRUE(libelleSuivant.contains(QStringLiteral("T.U."))) << libelleSuivant.toStdString();
}

// In the program: the angels' periods (305) open with the stored choice; a choice changed and the
// dialog left with Escape (as Cancel) leaves the option as it was; the same change closed by a
// presentation button stores it, in the options and in the options file.
TEST_F(PanneauxUtilisateur, EscapeLeavesTheOptionsAsTheyWereAndAPresentationStoresTheChoice)
{
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();
        OptInt[12] = 0;
        CommandeCarte = CommandeCourante = 305;
        {
            PostMetro::ModelePostMetro m;
            m.Ouvrir();
            FrmPostMetro1 d(m, QStringLiteral("Anges"));
            d.show();
            QApplication::processEvents();
            ASSERT_NE(d.CadFirst, nullptr);
            const auto options = d.CadFirst->findChildren<QRadioButton*>();
            ASSERT_EQ(options.size(), 2);
            EXPECT_TRUE(options[0]->isChecked());
            options[1]->setChecked(true);
            // An option changed while the dialog is open (as a further dialog would) goes back too.
            OptInt[12] = 1;
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_FALSE(m.Visible());
            EXPECT_TRUE(DialogueAnnule);
            EXPECT_EQ(OptInt[12], 0);
        }
        CommandeCarte = CommandeCourante = 305;
        {
            PostMetro::ModelePostMetro m;
            m.Ouvrir();
            FrmPostMetro1 d(m, QStringLiteral("Anges"));
            d.show();
            QApplication::processEvents();
            d.CadFirst->findChildren<QRadioButton*>()[1]->setChecked(true);
            QPushButton* pleinePage = nullptr;
            for (QPushButton* b : d.CmdMetro)
                if (b->text() == QStringLiteral("&Pleine Page")) pleinePage = b;
            ASSERT_NE(pleinePage, nullptr);
            pleinePage->click();
            EXPECT_FALSE(m.Visible());
            EXPECT_FALSE(DialogueAnnule);
            EXPECT_EQ(OptInt[12], 1);
            EXPECT_EQ(TypeDisposition, 0);
        }
        // Read back from the options file: the choice is there.
        OptInt[12] = 0;
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), false));
        EXPECT_EQ(OptInt[12], 1);
    });
}

// A solar-return tile, then in the compact dialog: the copy button of the second line ("3") gives
// the second chart the third chart's data (2026 March 1), and the proposed return follows: the
// 2026 return (astronomy-engine, tests/e2e/references_retours.mjs: 2026 May 15 07:34:11 UT =
// JD 2461175.815404), to one minute. Ticking "Proposer choix sur 3 Niveaux" shows the third-level
// frame with the functions of a solar return and the three-level buttons; Cancel leaves the
// options and the second chart's date as they were.
TEST_F(PanneauxUtilisateur, TheCopyButtonOfTheReturnLineAndTheThirdLevelFrameOfASolarReturnTile)
{
    bool vu = false;
    double propose = 0;
    QString libelle, legendeCopie, legendeH, cadre3;
    QStringList fonctions, boutonsAvant, boutonsApres;
    bool cadre3Avant = true;
    Executer([&](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        JourJulienSlot[1] = 2460735.5 - 2451545.0;   // 2025 March 1, 0h UT
        CalendrierSlot[1] = 0;
        JourJulienSlot[3] = 2461100.5 - 2451545.0;   // 2026 March 1, 0h UT
        CalendrierSlot[3] = 0;
        VilleSlot[3] = QStringLiteral("Lyon");
        LatitudeLieuSlot[3] = 45.75f;
        LongitudeLieuSlot[3] = 4.85f;
        const double slot1Avant = JourJulienSlot[1];
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        if (!Tuile(ecran->CmdMetro, 83)) ecran->AjouterCommande(83, Ressources::Texte(1122), 0);
        BoutonPanneau* retour = Tuile(ecran->CmdMetro, 83);
        ASSERT_NE(retour, nullptr);
        const auto avant = OptInt;
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                vu = true;
                                QApplication::processEvents();
                                ASSERT_NE(d->CmdCopier[1], nullptr);
                                legendeCopie = d->CmdCopier[1]->isVisible() ? d->CmdCopier[1]->text() : QString();
                                legendeH = d->CmdIniH[1]->isVisible() ? d->CmdIniH[1]->text() : QString();
                                d->CmdCopier[1]->click();
                                propose = DateProposeeDialogue;
                                if (d->LibRetour) libelle = d->LibRetour->text();
                                ASSERT_NE(d->Chk3Niv, nullptr);
                                ChoisirDessinPropre(d);
                                // The box as an earlier opening may have left it: unticked first.
                                if (d->Chk3Niv->isChecked()) d->Chk3Niv->click();
                                for (QPushButton* b : d->CmdMetro)
                                    if (b->isVisible()) boutonsAvant << b->text();
                                cadre3Avant = d->Cad3niveaux->isVisible();
                                d->Chk3Niv->click();
                                QApplication::processEvents();
                                cadre3 = d->Cad3niveaux->isVisible() ? d->Cad3niveaux->title() : QString();
                                for (QRadioButton* o : d->Fct3)
                                    if (o->isVisible()) fonctions << o->text();
                                for (QPushButton* b : d->CmdMetro)
                                    if (b->isVisible()) boutonsApres << b->text();
                                d->Chk3Niv->click();
                                d->reject();
                            }}});
        Cliquer(retour, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        for (int i = 0; i < 1500 && !vu; ++i) QTest::qWait(10);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        EXPECT_TRUE(OptInt == avant);
        EXPECT_DOUBLE_EQ(JourJulienSlot[1], slot1Avant);
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(legendeCopie, QStringLiteral("3"));
    EXPECT_EQ(legendeH, QStringLiteral("H"));
    EXPECT_NEAR(propose + 2451545.0, 2461175.815404, 1.0 / 1440) << libelle.toStdString();
    EXPECT_TRUE(libelle.contains(QStringLiteral(" : Age = 036a00m : 15.Mai.2026 07h 34m"))) << libelle.toStdString();
    EXPECT_FALSE(cadre3Avant);
    EXPECT_EQ(cadre3, QStringLiteral("Thème de 3me Niveau") + SeparateurDeuxPoints);
    // The functions of a solar return's third level (the external chart when its command runs).
    QStringList attendues{QStringLiteral("Thème de Transits"), QStringLiteral("Thème de Niveau 3"),
                          QStringLiteral("Révolution Solaire"), QStringLiteral("Dir.Secondaires"),
                          QStringLiteral("Thème Hélio."), QStringLiteral("Thème RS Hélio.")};
    fonctions.removeAll(QStringLiteral("Thème Externe"));
    EXPECT_EQ(fonctions, attendues);
    EXPECT_FALSE(boutonsAvant.contains(QStringLiteral("&3 Niveaux")));
    EXPECT_TRUE(boutonsApres.contains(QStringLiteral("&3 Niveaux"))) << boutonsApres.join(u'|').toStdString();
    EXPECT_TRUE(boutonsApres.contains(QStringLiteral("Triple Roue"))) << boutonsApres.join(u'|').toStdString();
}

// A transits tile: the compact dialog proposes the 90-degree dial, where the age frame is off;
// with the chart's own drawing it shows the age frame ("Durée en jours :" with 30 days when none
// was kept) and one box a planet; 45 days typed and "&Pleine Page" store the duration and the
// movement shown in the options, and the transit chart is drawn.
TEST_F(PanneauxUtilisateur, ATransitsTileShowsTheAgeFrameWhoseDurationOKStores)
{
    bool vu = false;
    QString age, libelleAge, caseAge, cadrePoints;
    int points = 0;
    bool fenetreNeuve = true, cadreActif = false, cadreGras = true, cadreGrasCoche = false, ageSurCadran = true;
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();
        OptInt[169] = 0;
        OptInt[190] = 0;
        // A new window asked for by an earlier dialog.
        FenetreNeuve = true;
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        if (!Tuile(ecran->CmdMetro, 74)) ecran->AjouterCommande(74, Ressources::Texte(3034), 0);
        BoutonPanneau* transits = Tuile(ecran->CmdMetro, 74);
        ASSERT_NE(transits, nullptr);
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                vu = true;
                                QApplication::processEvents();
                                // On the 90-degree dial the dialog proposes, the movement is not drawn.
                                ageSurCadran = d->ChkAge->isEnabled();
                                ChoisirDessinPropre(d);
                                // Three levels (remembered from an earlier chart) hide the age frame.
                                if (d->Chk3Niv->isVisible() && d->Chk3Niv->isChecked()) d->Chk3Niv->click();
                                if (!d->CadAge->isVisible()) {
                                    d->reject();
                                    return;
                                }
                                age = d->TxtAge->text();
                                caseAge = d->ChkAge->text();
                                for (QLabel* l : d->CadAge->findChildren<QLabel*>()) libelleAge = l->text();
                                cadrePoints = d->CadPla->title();
                                for (QCheckBox* k : d->ChkPla) points += k->isVisible() ? 1 : 0;
                                fenetreNeuve = FenetreNeuve;
                                cadreActif = d->CadPla->isEnabled();
                                cadreGras = d->CadPla->font().bold();
                                // The points are enabled with the movement shown.
                                d->ChkAge->click();
                                cadreGrasCoche = d->CadPla->font().bold();
                                d->TxtAge->setFocus();
                                d->TxtAge->selectAll();
                                QTest::keyClicks(d->TxtAge, QStringLiteral("45"));
                                for (QPushButton* b : d->CmdMetro)
                                    if (b->text() == QStringLiteral("&Pleine Page") && !b->isHidden()) b->click();
                                if (d->isVisible()) d->reject();
                            }}});
        Cliquer(transits, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        for (int i = 0; i < 1500 && !vu; ++i) QTest::qWait(10);
        for (int i = 0; i < 300 && CommandeFenetre != 74; ++i) QTest::qWait(10);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        EXPECT_EQ(CommandeFenetre, 74);
        EXPECT_EQ(OptInt[169], 45);
        EXPECT_EQ(OptInt[190], 1);
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(age, QStringLiteral("30"));
    EXPECT_EQ(caseAge, QStringLiteral("Afficher le déplacement des planètes"));
    EXPECT_EQ(libelleAge, QStringLiteral("Durée en jours :"));
    EXPECT_EQ(cadrePoints, QStringLiteral("Planètes") + SeparateurDeuxPoints);
    EXPECT_GE(points, 5);
    // The dialog starts without the earlier new window; the points frame stays enabled and shows
    // by its title whether the movement is shown: plain, then bold.
    EXPECT_FALSE(fenetreNeuve);
    EXPECT_FALSE(ageSurCadran);
    EXPECT_TRUE(cadreActif);
    EXPECT_FALSE(cadreGras);
    EXPECT_TRUE(cadreGrasCoche);
}

// The Uranian transits' tile (419, drawn on the 90-degree dial with its third level imposed)
// opens the compact dialog with its triple wheel beside Cancel, and that button draws the chart:
// the dialog used to offer no button that draws it.
TEST_F(PanneauxUtilisateur, TheUranianTransitsTileOffersTheTripleWheelWhichDrawsTheChart)
{
    QStringList boutons;
    bool vu = false;
    Executer([&](FrmPelwick&) {
        vu = OuvrirDialogueTuile(419, QStringLiteral("Transits uraniens"), [&](FrmPostMetro1* d) {
            QPushButton* triple = nullptr;
            for (QPushButton* b : d->CmdMetro)
                if (b->isVisible()) {
                    boutons << b->text();
                    if (b->text() == QStringLiteral("Triple Roue")) triple = b;
                }
            if (triple) triple->click();
        });
        for (int i = 0; i < 300 && CommandeFenetre != 419; ++i) QTest::qWait(10);
        EXPECT_EQ(CommandeFenetre, 419);
        // The second level's legend that 419 gives ("Thème d'Arc Solaire", text 3620) is its own:
        // the solar return's dialog opened next names its second chart after the return.
        QString ligne;
        EXPECT_TRUE(OuvrirDialogueTuile(83, Ressources::Texte(1122),
                                        [&](FrmPostMetro1* d) { ligne = d->LibDonnees[1]->text(); }));
        EXPECT_FALSE(ligne.contains(Ressources::Texte(3620))) << qPrintable(ligne);
        EXPECT_TRUE(ligne.startsWith(QStringLiteral("Révolution Solaire"))) << qPrintable(ligne);
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(boutons, (QStringList{QStringLiteral("Modifier les données"), QStringLiteral("A&nnuler"),
                                    QStringLiteral("Triple Roue")}));
}

// The three-level box is kept with the command's parameters: ticked and closed by a presentation
// on a solar-return tile, the next opening of the same tile shows it ticked with its frame.
TEST_F(PanneauxUtilisateur, TheThreeLevelBoxTickedIsThereAgainAtTheNextOpening)
{
    int ouvertures = 0;
    bool cocheAvant = true, cocheApres = false, cadreApres = false;
    Executer([&](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        JourJulienSlot[1] = 2460735.5 - 2451545.0;
        CalendrierSlot[1] = 0;
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        if (!Tuile(ecran->CmdMetro, 83)) ecran->AjouterCommande(83, Ressources::Texte(1122), 0);
        Veilleur veilleur({{QStringLiteral("FrmPostMetro1"), [&](QWidget* w) {
                                auto* d = static_cast<FrmPostMetro1*>(w);
                                ++ouvertures;
                                QApplication::processEvents();
                                if (ouvertures == 1) {
                                    ChoisirDessinPropre(d);
                                    // Unticked, then ticked by the user.
                                    if (d->Chk3Niv->isChecked()) d->Chk3Niv->click();
                                    cocheAvant = d->Chk3Niv->isChecked() || d->Cad3niveaux->isVisible();
                                    d->Chk3Niv->click();
                                    for (QPushButton* b : d->CmdMetro)
                                        if (b->text() == QStringLiteral("&Pleine Page")) b->click();
                                } else {
                                    cocheApres = d->Chk3Niv->isChecked();
                                    cadreApres = d->Cad3niveaux->isVisible();
                                    d->reject();
                                }
                            }}});
        for (int k = 1; k <= 2; ++k) {
            BoutonPanneau* retour = Tuile(ecran->CmdMetro, 83);
            ASSERT_NE(retour, nullptr);
            Cliquer(retour, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
            for (int i = 0; i < 1500 && ouvertures < k; ++i) QTest::qWait(10);
            for (int i = 0; i < 100; ++i) QTest::qWait(10);
        }
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
    });
    ASSERT_EQ(ouvertures, 2);
    EXPECT_FALSE(cocheAvant);
    EXPECT_TRUE(cocheApres);
    EXPECT_TRUE(cadreApres);
}

// The further dialogs of the compact dialog's command buttons are those the program installs: on a
// symbolic-directions tile (89) the button that shows the symbolic rate can be pressed.
TEST_F(PanneauxUtilisateur, TheCommandButtonOfTheSymbolicDirectionsIsReady)
{
    bool vu = false, actif = false, cadre = false;
    QString legende;
    Executer([&](FrmPelwick&) {
        vu = OuvrirDialogueTuile(89, QStringLiteral("Directions symboliques"), [&](FrmPostMetro1* d) {
            cadre = d->CadCmd->isVisible();
            actif = d->CmdCmd->isEnabled();
            legende = d->CmdCmd->text();
        });
    });
    ASSERT_TRUE(vu);
    EXPECT_TRUE(cadre);
    EXPECT_TRUE(actif);
    // The rate as the user reads it ("Vitesse : 1 °/an" with the factory options).
    EXPECT_TRUE(legende.startsWith(QStringLiteral("Vitesse :"))) << legende.toStdString();
    EXPECT_TRUE(legende.endsWith(QStringLiteral("°/an"))) << legende.toStdString();
}

// The compact dialog opens with the chart window's layout of the presentation it proposes (a solar
// return proposes the superposed charts, layout 1) in one picture, and Cancel gives the chart its
// own back. The
// layouts of the presentations 0 to 8, written out by hand: full page 0, superposed 1, natal
// outside 4, side by side 2, three levels 5, mosaic 3, single 6, double 7 and triple wheel 8.
TEST_F(PanneauxUtilisateur, TheCompactDialogOpensWithTheLayoutOfItsPresentation)
{
    Executer([&](FrmPelwick&) {
        static constexpr std::array<int16_t, 9> kDispositions{0, 1, 4, 2, 5, 3, 6, 7, 8};
        MontrerThemeNatal();
        const int16_t avant = TypeDisposition;
        EXPECT_EQ(avant, 0);
        // The window's picture count as a side-by-side chart leaves it.
        NombreImagesFenetre = 2;
        CommandeCarte = CommandeCourante = 83;
        PostMetro::ModelePostMetro m;
        m.Ouvrir();
        ASSERT_GE(ChoixPresentation, 0);
        ASSERT_LE(ChoixPresentation, 8);
        EXPECT_EQ(ChoixPresentation, 1);
        EXPECT_EQ(TypeDisposition, kDispositions[size_t(ChoixPresentation)]);
        EXPECT_EQ(NombreImagesFenetre, 1);
        m.Fermer(true);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_EQ(TypeDisposition, avant);
        EXPECT_EQ(NombreImagesFenetre, 2);
        NombreImagesFenetre = 1;
    });
}

// Keys typed in the help pop-up of the function screen act as in a chart window: ">" (command 584
// in the program's key table, shell/donnees/Touches.tsv) brings up the chart's bar of buttons.
TEST_F(PanneauxUtilisateur, AKeyTypedInTheHelpPopUpActsAsInAChartWindow)
{
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();
        AfficherEcranFonctions();
        FrmMetro1* ecran = EcranFonctionsFenetre();
        ASSERT_NE(ecran, nullptr);
        BoutonPanneau* aide = Tuile(ecran->CmdMetro, 575);
        ASSERT_NE(aide, nullptr);
        EXPECT_EQ(BarreCourante(), nullptr);
        QTextEdit* popUp = SurvolerAide(aide);
        ASSERT_TRUE(PopUpAideAffiche);
        ASSERT_NE(popUp, nullptr);
        QTest::keyClick(popUp->viewport(), Qt::Key_Greater, Qt::ShiftModifier);
        QApplication::processEvents();
        FrmMetroCart* barre = BarreCourante();
        ASSERT_NE(barre, nullptr);
        EXPECT_TRUE(barre->isVisible());
    });
}

// A horary-chart tile (339) opens the compact dialog on the horary chart's line alone ("Thème
// Horaire", the natal line hidden), with the box that gives the chart the present moment and the
// usual place, ticked, under it and inside the data frame: the line at 336 twips, the box 324
// lower and 300 from the frame's left edge (the box of the other second-place kinds stands at 90).
// No H or copy button stands beside a horary chart's line. The line is the present moment at the
// usual place, whatever chart the second level held (here a birth at Rome in 1985).
TEST_F(PanneauxUtilisateur, AHoraryTileShowsThePresentMomentBoxUnderItsLine)
{
    bool vu = false, natal = true, coche = false, dansCadre = false, boutons = false;
    QString texte, ligne;
    int hautLigne = -1, hautCase = -1, gauche = -1;
    Executer([&](FrmPelwick&) {
        essai::ChargerLigne(1, essai::kLigneRome);
        vu = OuvrirDialogueTuile(339, QStringLiteral("Horaire"), [&](FrmPostMetro1* d) {
            QCheckBox* b = d->ChkLieu2;
            QLabel* l = d->LibDonnees[1];
            natal = d->LibDonnees[0] && d->LibDonnees[0]->isVisible();
            if (b && l && b->isVisible()) {
                texte = b->text();
                coche = b->isChecked();
                ligne = l->text();
                hautLigne = l->y();
                hautCase = b->y();
                gauche = b->x();
                dansCadre = b->geometry().bottom() < d->CadDonnees->height();
            }
            for (QPushButton* p : d->CadDonnees->findChildren<QPushButton*>())
                if (p->isVisible() && (p->text() == QStringLiteral("H") || p->text() == u"3")) boutons = true;
        });
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(texte, QStringLiteral("Initialiser données avec Heure actuelle et Lieu Habituel"));
    EXPECT_TRUE(coche);
    EXPECT_FALSE(natal);
    EXPECT_TRUE(ligne.startsWith(QStringLiteral("Thème Horaire : "))) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(QString::number(QDate::currentDate().year()))) << ligne.toStdString();
    EXPECT_FALSE(ligne.contains(QStringLiteral("Rome"))) << ligne.toStdString();
    // The line at 336 twips, the box at 336 + 324.
    EXPECT_EQ(hautLigne, Metro::EnPixels(336.0f)) << ligne.toStdString();
    EXPECT_EQ(hautCase, Metro::EnPixels(660.0f)) << ligne.toStdString();
    EXPECT_EQ(gauche, Metro::EnPixels(300.0f));
    EXPECT_TRUE(dansCadre);
    EXPECT_FALSE(boutons);
}

// The data lines of the compact dialog read whole up to the place: the natal line of a solar
// return tile (the test chart is cast for Paris, its time with seconds and universal time) is
// written smaller when it is wider than its line; no line is written below 8 points.
TEST_F(PanneauxUtilisateur, TheDataLinesOfTheCompactDialogReadWholeUpToThePlace)
{
    // The chart of the start is the moment's, cast at the usual place: a Wednesday ("Mercredi",
    // the longest name of a day with "Vendredi"), its time with seconds.
    const MomentFixe horloge(QDateTime(QDate(2027, 9, 22), QTime(13, 33, 33), Qt::UTC));
    bool vu = false;
    QStringList lignes, coupees;
    Executer([&](FrmPelwick&) {
        vu = OuvrirDialogueTuile(83, QStringLiteral("Révolution solaire"), [&](FrmPostMetro1* d) {
            for (QLabel* l : d->LibDonnees) {
                if (!l || !l->isVisible()) continue;
                lignes << l->text();
                if (l->fontMetrics().horizontalAdvance(l->text()) > l->width() || l->font().pointSizeF() < 8)
                    coupees << l->text();
            }
        });
    });
    ASSERT_TRUE(vu);
    ASSERT_GE(lignes.size(), 2) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Thème Natal : "))) << lignes[0].toStdString();
    EXPECT_TRUE(lignes[0].endsWith(QStringLiteral("Paris"))) << lignes[0].toStdString();
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("Révolution Solaire : "))) << lignes[1].toStdString();
    EXPECT_TRUE(coupees.isEmpty()) << coupees.join(u'\n').toStdString();
}

// The yearly new moons from the menu show their table; the bar's Refresh (a command acting on
// the chart on show) draws the lunation again without showing a table, while the menu's command
// run again lists the moons anew.
TEST_F(PanneauxUtilisateur, TheBarsRefreshRedrawsALunationChartWithoutANewTable)
{
    Executer([&](FrmPelwick&) {
        DechargerEcranFonctions();
        MontrerThemeNatal();
        int tableaux = 0;
        const auto afficher = ServicesActionsMenus.AfficherFenetreTableau;
        ServicesActionsMenus.AfficherFenetreTableau = [&] {
            ++tableaux;
            if (afficher) afficher();
        };
        const auto lunaisons = [this] {
            QTimer ok;
            QObject::connect(&ok, &QTimer::timeout, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                    d->accept();
            });
            ok.start(20);
            Commande(149);
        };
        lunaisons();
        EXPECT_EQ(tableaux, 1) << "the new moons listed";
        EXPECT_GE(FenetresTableau::NombreOuvertes(), 1);
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        carte->raise();
        carte->activateWindow();
        BoutonPanneau* rafraichir = BoutonBarreCarte(127);
        ASSERT_NE(rafraichir, nullptr);
        const double premiere = TableValeursSpeciales[0];
        TableValeursSpeciales[0] = 0;
        Cliquer(rafraichir);
        QApplication::processEvents();
        EXPECT_EQ(CommandeBoutonClique, 127);
        EXPECT_EQ(TableValeursSpeciales[0], premiere) << "the lunation found and drawn again";
        EXPECT_EQ(tableaux, 1) << "no table after the bar's Refresh";
        lunaisons();
        EXPECT_EQ(tableaux, 2) << "the menu's command lists the moons again";
        ServicesActionsMenus.AfficherFenetreTableau = afficher;
    });
}

}  // namespace essai_panneaux_e2e
