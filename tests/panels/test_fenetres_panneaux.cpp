// The helpers of the panels' windows offscreen: the caption layout of a face, the side band's
// squares, the panel options dialog and the subclassing of a widget's events.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/MenusContextuels.h"
#include "core/RegKeys.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "panels/Couleurs.h"
#include "panels/FaceBouton.h"
#include "panels/OptionsPanneau.h"
#include "panels/forms/FenetresPanneaux.h"
#include "panels/forms/FrmOptMetro.h"
#include "drawing/EtatDessin.h"
#include "shell/BarresLaterales.h"
#include "shell/EtatDispatch.h"
#include "panels/forms/SousClasseur.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace essai_fenetres_panneaux {

using namespace Metro;

// Ten twips a character, lines 200 twips high.
float Largeur(const QString& t) { return 10.0f * float(t.size()); }

TEST(DisposerLegende, OneLineWhileItFitsThenTwoCutBeforeASpace)
{
    // A 2300-twip tile leaves 2000 twips: 200 characters fit exactly.
    const QString juste = QString(100, u'a') + u' ' + QString(99, u'b');
    auto lignes = DisposerLegende(juste, 2300, 650, true, Largeur, 200);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_FLOAT_EQ(lignes[0].gauche, 150);
    EXPECT_FLOAT_EQ(lignes[0].haut, 225);
    lignes = DisposerLegende(juste + u'c', 2300, 650, true, Largeur, 200);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].texte, QString(100, u'a'));
    EXPECT_EQ(lignes[1].texte, QString(99, u'b') + u'c');
    EXPECT_FLOAT_EQ(lignes[0].haut, 65);
    EXPECT_FLOAT_EQ(lignes[1].haut, 385);
    // Without a space the whole caption is the first line, at the first-line offset.
    lignes = DisposerLegende(QString(250, u'x'), 2300, 650, true, Largeur, 200);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_FLOAT_EQ(lignes[0].haut, 65);
    // Bar buttons centre their lines.
    lignes = DisposerLegende(QStringLiteral("Zoom"), 1500, 400, false, Largeur, 200);
    EXPECT_FLOAT_EQ(lignes[0].gauche, 730);
}

TEST(SeparerTag, TheToolTipFollowsTheFirstBar)
{
    QString legende, bulle;
    SeparerTag(QStringLiteral(" Aspects identiques|Asp.Id|Liste des aspects identiques  "), legende, bulle);
    EXPECT_EQ(legende, QStringLiteral("Aspects identiques"));
    EXPECT_EQ(bulle, QStringLiteral("Asp.Id|Liste des aspects identiques"));
    SeparerTag(QStringLiteral("Natal"), legende, bulle);
    EXPECT_EQ(bulle, QStringLiteral("Natal"));
}

TEST(BandeLaterale, TheLeftBandCyclesThreePaletteColoursTheRightOneKeepsTheShade)
{
    const int32_t fond = 0x303030;
    const QImage gauche = MotifBandeLaterale(13, 1, fond, 0xFFFFFF);
    ASSERT_EQ(gauche.height(), 39);
    auto bgr = [](QRgb p) { return int32_t(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16)); };
    EXPECT_EQ(bgr(gauche.pixel(6, 6)), GetCouleurPalette(4));
    EXPECT_EQ(bgr(gauche.pixel(6, 19)), GetCouleurPalette(7));
    EXPECT_EQ(bgr(gauche.pixel(6, 32)), GetCouleurPalette(5));
    EXPECT_EQ(bgr(gauche.pixel(0, 0)), 0xFFFFFF);
    const QImage droite = MotifBandeLaterale(13, 2, fond, 0xFFFFFF);
    EXPECT_EQ(bgr(droite.pixel(6, 19)), fond);
}

class OptionsPanneauEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* n : {"Metr1Add", "MetrCartAdd", "Metr1Click"})
            RegKeys::EcrireOption(QString::fromLatin1(n), QString());
    }
};

TEST_F(OptionsPanneauEssai, AbsentOrOddValuesShowAddingAndTheSimplifiedScreen)
{
    for (const char* clic : {"", "0", "4", "x"}) {
        SCOPED_TRACE(clic);
        RegKeys::EcrireOption(QStringLiteral("Metr1Click"), QString::fromLatin1(clic));
        FrmOptMetro d(true);
        EXPECT_TRUE(d.ChxAddMenu[0]->isChecked());
        EXPECT_TRUE(d.ChxClick[2]->isChecked());
        d.accept();
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Add")), QStringLiteral("Yes"));
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Click")), QStringLiteral("3"));
    }
}

TEST_F(OptionsPanneauEssai, TheBarsDialogHidesTheClickFrameAndCancelWritesNothing)
{
    RegKeys::EcrireOption(QStringLiteral("MetrCartAdd"), QStringLiteral("No"));
    FrmOptMetro d(false);
    EXPECT_TRUE(d.CadClick->isHidden());
    EXPECT_TRUE(d.ChxAddMenu[1]->isChecked());
    d.ChxAddMenu[0]->setChecked(true);
    d.CmdOP[1]->click();
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("MetrCartAdd")), QStringLiteral("No"));
    EXPECT_TRUE(RegKeys::LireOption(QStringLiteral("Metr1Click")).trimmed().isEmpty());
    FrmOptMetro ok(false);
    ok.ChxAddMenu[0]->setChecked(true);
    ok.accept();
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("MetrCartAdd")), QStringLiteral("Yes"));
    EXPECT_TRUE(RegKeys::LireOption(QStringLiteral("Metr1Click")).trimmed().isEmpty());
}

// Escape is the Cancel button: nothing written, the dialog counted as cancelled; every closing
// leaves no options dialog to follow (254).
TEST_F(OptionsPanneauEssai, TheCloseBoxKeepsTheChoicesAsOkDoesAndEscapeCancels)
{
    {
        FrmOptMetro d(true);
        d.show();
        d.ChxAddMenu[1]->setChecked(true);
        d.ChxClick[0]->setChecked(true);
        DialogueAnnule = false;
        CommandeOptions = 265;
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &echap);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_EQ(CommandeOptions, 254);
        EXPECT_TRUE(RegKeys::LireOption(QStringLiteral("Metr1Add")).trimmed().isEmpty());
        EXPECT_TRUE(RegKeys::LireOption(QStringLiteral("Metr1Click")).trimmed().isEmpty());
    }
    FrmOptMetro d(true);
    d.show();
    d.ChxAddMenu[1]->setChecked(true);
    d.ChxClick[0]->setChecked(true);
    DialogueAnnule = true;
    CommandeOptions = 265;
    EXPECT_TRUE(d.close());
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(CommandeOptions, 254);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Add")), QStringLiteral("No"));
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Click")), QStringLiteral("1"));
}

// The dialog reads "Options : Ecran Fonctions :" for both panels; its Help button opens the
// dialog's page (4300), the right button the other help format.
TEST_F(OptionsPanneauEssai, TheCaptionNamesTheFunctionScreenAndHelpOpensTheDialogsPage)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const auto avant = ServicesDialogues.AfficherAide;
    std::vector<std::pair<int32_t, bool>> demandes;
    ServicesDialogues.AfficherAide = [&demandes](int32_t c, bool autre) { demandes.emplace_back(c, autre); };
    for (bool ecran : {true, false}) {
        SCOPED_TRACE(ecran);
        FrmOptMetro d(ecran);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Options : Ecran Fonctions :"));
        EXPECT_EQ(d.CmdOP[2]->text(), QStringLiteral("&Aide"));
        ASSERT_TRUE(d.CmdOP[2]->isEnabled());
        d.CmdOP[2]->click();
        emit d.CmdOP[2]->customContextMenuRequested(QPoint(2, 2));
    }
    ServicesDialogues.AfficherAide = avant;
    const std::vector<std::pair<int32_t, bool>> attendues{{4300, false}, {4300, true}, {4300, false}, {4300, true}};
    EXPECT_EQ(demandes, attendues);
}

// The dialog as the user sees it at 96 dots an inch (15 twips a pixel): 5220 x 3375 twips, the
// adding frame at 90, 90 (5010 x 945), the click frame at 60, 1140 (5010 x 1305), OK, Cancel and
// Help 1100 x 375 at 3900, 2730 and 1560 from the left; an option caption is never cut, in the
// shipped languages whose captions are longest, the form and its frames growing by what it needs.
TEST_F(OptionsPanneauEssai, TheDialogStandsAtItsTwipsPlacesAndItsCaptionsAreWhole)
{
    struct Cas {
        int16_t langue;
        const char* code;
    };
    for (const Cas& c : {Cas{1, "FR"}, Cas{2, "US"}, Cas{3, "IT"}, Cas{4, "SP"}}) {
        SCOPED_TRACE(c.code);
        LangueChargee langue{c.langue, QString::fromLatin1(c.code)};
        ASSERT_TRUE(langue.charge());
        for (bool ecran : {true, false}) {
            SCOPED_TRACE(ecran);
            FrmOptMetro d(ecran);
            ASSERT_EQ(d.logicalDpiX(), 96);
            d.show();
            // Growth, when a caption needs it: nothing in French.
            const int plus = d.width() - 348;
            ASSERT_GE(plus, 0);
            if (QLatin1String(c.code) == QLatin1String("FR")) EXPECT_EQ(plus, 0);
            EXPECT_EQ(d.height(), 225);
            EXPECT_EQ(d.CadAddViaMenu->geometry(), QRect(6, 6, 334 + plus, 63));
            EXPECT_EQ(d.ChxAddMenu[0]->geometry(), QRect(8, 20, 319 + plus, 18));
            EXPECT_EQ(d.ChxAddMenu[1]->geometry(), QRect(8, 40, 319 + plus, 18));
            EXPECT_EQ(d.CadClick->isVisible(), ecran);
            EXPECT_EQ(d.CadClick->geometry(), QRect(4, 76, 334 + plus, 87));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(d.ChxClick[size_t(i)]->geometry(), QRect(8, 20 + 20 * i, 319 + plus, 18));
            EXPECT_EQ(d.CmdOP[0]->geometry(), QRect(260 + plus, 182, 73, 25));
            EXPECT_EQ(d.CmdOP[1]->geometry(), QRect(182 + plus, 182, 73, 25));
            EXPECT_EQ(d.CmdOP[2]->geometry(), QRect(104 + plus, 182, 73, 25));
            std::vector<QRadioButton*> options(d.ChxAddMenu.begin(), d.ChxAddMenu.end());
            if (ecran) options.insert(options.end(), d.ChxClick.begin(), d.ChxClick.end());
            for (QRadioButton* b : options) EXPECT_GE(b->width(), b->sizeHint().width()) << qPrintable(b->text());
        }
    }
}

TEST(MenuPanneau, TheScreensMenuOffersTheFourResetsTheBarsOneReset)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("Yes"));
    RegKeys::EcrireOption(QStringLiteral("MetrCartDeActivate"), QStringLiteral("No"));
    auto visibles = [] {
        std::vector<int> v;
        const auto& e = Menu(MenuContextuel::Metr).Entrees;
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].Visible) v.push_back(int(i));
        return v;
    };
    const auto& e = Menu(MenuContextuel::Metr).Entrees;
    MenuDepuisEcran = true;
    MenuEcranFonctions();
    EXPECT_EQ(visibles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(e[0].Caption, QStringLiteral("Afficher..."));
    EXPECT_EQ(e[8].Caption, QStringLiteral("Réinitialiser avec ordre interne et couleurs fixées"));
    EXPECT_EQ(e[11].Caption, QStringLiteral("Activer au démarrage"));
    EXPECT_TRUE(e[11].Checked);
    for (int i : {1, 4, 9}) EXPECT_EQ(e[size_t(i)].Caption, QStringLiteral("-"));
    MenuDepuisEcran = false;
    MenuEcranFonctions();
    EXPECT_EQ(visibles(), (std::vector<int>{0, 1, 2, 3, 4, 8, 9, 10, 11, 12}));
    EXPECT_EQ(e[8].Caption, QStringLiteral("Réinitialiser"));
    EXPECT_FALSE(e[11].Checked);
    MenuDepuisEcran = true;
}

// An object that takes the wheel and lets everything else go on.
class Roulette : public mSubClasser::ISubclasser {
public:
    bool WindowProc(QObject* o, QEvent* e) override
    {
        vus.push_back(e->type());
        if (e->type() == QEvent::Wheel) return true;
        return mSubClasser::AppelerProcedureOrigine(info, o, e);
    }
    mSubClasser::InfoSubclasser info;
    std::vector<QEvent::Type> vus;
};

class Temoin : public QWidget {
public:
    int roues = 0, clics = 0;

protected:
    void wheelEvent(QWheelEvent*) override { ++roues; }
    void mousePressEvent(QMouseEvent*) override { ++clics; }
};

TEST(SousClasseur, OnlyTheListedEventsReachTheObjectWhichMayPassThemOn)
{
    Temoin w;
    Roulette r;
    auto roue = [&w] {
        QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    auto clic = [&w] {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    mSubClasser::Subclasser(r.info, &r, &w, {QEvent::Wheel});
    roue();
    clic();
    EXPECT_EQ(w.roues, 0);
    EXPECT_EQ(w.clics, 1);
    EXPECT_EQ(r.vus, (std::vector<QEvent::Type>{QEvent::Wheel}));
    // Hooked again with an empty list: the first filter goes, every event reaches the object.
    mSubClasser::Subclasser(r.info, &r, &w, {});
    r.vus.clear();
    clic();
    EXPECT_EQ(w.clics, 2);
    EXPECT_EQ(std::count(r.vus.begin(), r.vus.end(), QEvent::MouseButtonPress), 1);
    mSubClasser::ArreterSubclasser(r.info);
    mSubClasser::ArreterSubclasser(r.info);
    roue();
    EXPECT_EQ(w.roues, 1);
    EXPECT_FALSE(r.info.Accroche());
}

// A record hooked again on another widget leaves the first one to itself; a widget that goes
// while hooked takes its filter with it, and the record can still be unhooked and used again.
TEST(SousClasseur, AHookedRecordMovesToAnotherWidgetAndOutlivesItsWidget)
{
    Temoin premier;
    Roulette r;
    const auto roue = [](QWidget& w) {
        QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    };
    mSubClasser::Subclasser(r.info, &r, &premier, {QEvent::Wheel});
    {
        auto second = std::make_unique<Temoin>();
        mSubClasser::Subclasser(r.info, &r, second.get(), {QEvent::Wheel});
        roue(premier);
        roue(*second);
        EXPECT_EQ(premier.roues, 1) << "the first widget unhooked";
        EXPECT_EQ(second->roues, 0) << "the object took the second widget's wheel";
        EXPECT_EQ(r.vus, (std::vector<QEvent::Type>{QEvent::Wheel}));
    }
    EXPECT_TRUE(r.info.Fenetre.isNull());
    mSubClasser::ArreterSubclasser(r.info);
    EXPECT_FALSE(r.info.Accroche());
    mSubClasser::Subclasser(r.info, &r, &premier, {QEvent::Wheel});
    roue(premier);
    EXPECT_EQ(premier.roues, 1);
    mSubClasser::ArreterSubclasser(r.info);
}

// The bar's zoom button: in a layout of two or three pictures the chart of the second picture is
// enlarged (its level's command, its picture's kind); otherwise the window's chart. The levels of a
// two-picture layout: level 0 the first picture (natal 78), level 1 the second (the level-2 command,
// transits 74 here), so the zoom must not enlarge the natal chart.
TEST(ZoomBarre, InATwoOrThreeChartLayoutTheSecondPictureIsEnlarged)
{
    struct Cas {
        int16_t images, disposition;
        int16_t commande, fenetre, niveau;
    };
    const Cas cas[] = {
        {1, 0, 78, 78, 0},    // one wheel: the window's chart
        {2, 2, 74, 74, 1},    // two pictures: the second one
        {3, 3, 74, 74, 1},    // three pictures: the second one as well
    };
    for (const Cas& c : cas) {
        CommandePrecedente = 0;
        NombreImagesFenetre = c.images;
        TypeDisposition = c.disposition;
        CommandesNiveaux = {78, 345, 74, 345};
        CommandesPictures = {78, c.images > 1 ? int16_t{74} : int16_t{254}, 254};
        CommandeFenetre = 78;
        CommandeCourante = 175;
        NiveauCourant = 0;
        ChoisirCarteAgrandie();
        EXPECT_EQ(CommandeCourante, c.commande) << c.images;
        EXPECT_EQ(CommandeFenetre, c.fenetre) << c.images;
        EXPECT_EQ(NiveauCourant, c.niveau) << c.images;
    }
    NombreImagesFenetre = 1;
    TypeDisposition = 0;
    CommandesPictures = {254, 254, 254};
    CommandesNiveaux = {345, 345, 345, 345};
    CommandeFenetre = 0;
    CommandeCourante = 0;
}

}  // namespace essai_fenetres_panneaux
