// The main window's side bars, the panel menu's items, the cursor timer of the chart windows'
// button bars and the download status text.

#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/MenusContextuels.h"
#include "core/Ressources.h"
#include "core/RegKeys.h"
#include "options/OptionsVoisins.h"
#include "shell/BarresLaterales.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_barres_laterales {

namespace {

class BarresLateralesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dossier.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dossier.path());
        m_documents = DossierDocuments;
        DossierDocuments = m_dossier.path() + QStringLiteral("/Documents/Velmor11/");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        Menu(MenuContextuel::Metr).Entrees.assign(13, EntreeMenuContextuel{});
        Metro::MenuDepuisEcran = true;
        Metro::CommandeEcranEnCours = false;
        PanneauFonctions = 7;
        auto noter = [this](const char* nom) { return [this, nom] { appels << QString::fromLatin1(nom); }; };
        auto& s = Metro::ServicesPanneaux;
        s.AfficherEcranFonctions = noter("afficher");
        s.EcranFonctionsCharge = [this] { return charge; };
        s.AmenerEcranDevant = noter("devant");
        s.MenuEcranFonctions = noter("preparer");
        s.ActiverBarresBoutons = [this](bool force) {
            appels << (force ? QStringLiteral("barres!") : QStringLiteral("barres"));
        };
        s.InitBarresCartes = noter("init");
        s.BarreCarteExiste = [this] { return barreExiste; };
        s.CreerBarreCarte = noter("creer");
        s.MontrerBarreCarte = noter("montrer");
        s.ConstruirePanneau = [this](bool) { appels << QStringLiteral("construire"); };
        s.DisposerEcran = [this](bool ecran, bool trie) {
            appels << QStringLiteral("disposer %1 %2").arg(ecran ? "ecran" : "barre").arg(trie ? "trie" : "");
        };
        s.OuvrirEcranFonctions = [this] { appels << QStringLiteral("ouvrir %1").arg(PanneauFonctions); };
        s.DechargerEcranFonctions = noter("decharger");
        s.EffacerFichierBarre = noter("effacer");
        s.SetTransparenceEcran = noter("transparence");
        s.AfficherOptionsPanneau = noter("options");
        s.AfficherAideCommande = [this](int16_t c) { appels << QStringLiteral("aide %1").arg(c); };
        ServicesMenus.Afficher = [this](MenuContextuel m) {
            appels << QStringLiteral("menu %1").arg(static_cast<int>(m));
        };
    }
    void TearDown() override
    {
        Metro::ServicesPanneaux = Metro::ServicesPanneauxType{};
        ServicesMenus.Afficher = nullptr;
        DossierDocuments = m_documents;
        Metro::MenuDepuisEcran = true;
    }
    QTemporaryDir m_dossier;
    QString m_documents;
    QStringList appels;
    bool charge = false;
    bool barreExiste = false;
};

}  // namespace

TEST_F(BarresLateralesTest, LeftBarShowsBringsForwardAndOpensThePanelMenu)
{
    Metro::CliquerBarreGauche();
    EXPECT_EQ(appels, QStringList{QStringLiteral("afficher")});
    // Moving over the bar brings the function screen forward only when it is loaded.
    appels.clear();
    Metro::SourisBarreGauche(true, 0, false);
    EXPECT_TRUE(appels.isEmpty());
    charge = true;
    Metro::SourisBarreGauche(true, 0, false);
    EXPECT_EQ(appels, QStringList{QStringLiteral("devant")});
    // A right press opens the panel menu in the function screen's mode.
    appels.clear();
    Metro::MenuDepuisEcran = false;
    Metro::SourisBarreGauche(false, 2, false);
    EXPECT_TRUE(Metro::MenuDepuisEcran);
    EXPECT_EQ(appels, (QStringList{QStringLiteral("devant"), QStringLiteral("preparer"),
                                   QStringLiteral("menu %1").arg(static_cast<int>(MenuContextuel::Metr))}));
}

TEST_F(BarresLateralesTest, CtrlLeftClickActsAsItemSixInTheModeOfTheLastOpening)
{
    // Last opened from the function screen: panel 6 opens.
    Metro::SourisBarreGauche(false, 2, false);
    appels.clear();
    Metro::SourisBarreGauche(false, 1, true);
    EXPECT_EQ(PanneauFonctions, 6);
    EXPECT_EQ(appels, (QStringList{QStringLiteral("ouvrir 6"), QStringLiteral("devant")}));
    // A left press without Ctrl does nothing.
    appels.clear();
    Metro::SourisBarreGauche(false, 1, false);
    EXPECT_TRUE(appels.isEmpty());
    // Last opened from a chart bar: item 6 means nothing there, the bars come forward.
    Metro::SourisBarreDroite(false, 2);
    EXPECT_FALSE(Metro::MenuDepuisEcran);
    appels.clear();
    PanneauFonctions = 7;
    Metro::SourisBarreGauche(false, 1, true);
    EXPECT_EQ(PanneauFonctions, 7);
    EXPECT_EQ(appels, QStringList{QStringLiteral("barres")});
}

TEST_F(BarresLateralesTest, RightBarBringsTheBarsAndItsDoubleClickMakesOne)
{
    Metro::SourisBarreDroite(true, 0);
    EXPECT_EQ(appels, QStringList{QStringLiteral("barres")});
    appels.clear();
    Metro::DoubleCliquerBarreDroite();
    EXPECT_EQ(appels, (QStringList{QStringLiteral("init"), QStringLiteral("creer"), QStringLiteral("montrer")}));
    appels.clear();
    barreExiste = true;
    Metro::DoubleCliquerBarreDroite();
    EXPECT_EQ(appels, (QStringList{QStringLiteral("init"), QStringLiteral("montrer")}));
}

TEST_F(BarresLateralesTest, PanelMenuItemsFromTheFunctionScreen)
{
    struct Cas {
        int16_t k;
        QStringList attendu;
    };
    const QString devant = QStringLiteral("devant");
    const Cas cas[] = {
        {0, {QStringLiteral("construire"), devant}},
        {2, {QStringLiteral("disposer ecran "), devant}},
        {3, {QStringLiteral("disposer ecran trie"), devant}},
        {5, {QStringLiteral("ouvrir 5"), devant}},
        {8, {QStringLiteral("ouvrir 8"), devant}},
        {10, {QStringLiteral("options"), devant}},
        {12, {QStringLiteral("aide 3100"), devant}},
        {4, {devant}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        appels.clear();
        Metro::MenuDepuisEcran = true;
        Metro::CliquerMenuPanneau(c.k);
        EXPECT_EQ(appels, c.attendu);
    }
}

TEST_F(BarresLateralesTest, PanelMenuItemsFromAChartBar)
{
    struct Cas {
        int16_t k;
        bool coche11;
        QStringList attendu;
    };
    const Cas cas[] = {
        {0, false, {QStringLiteral("barres!")}},
        {8, false, {QStringLiteral("effacer"), QStringLiteral("transparence"), QStringLiteral("barres!")}},
        {2, false, {QStringLiteral("disposer barre "), QStringLiteral("barres")}},
        {3, true, {QStringLiteral("disposer barre trie"), QStringLiteral("transparence")}},
        {10, false, {QStringLiteral("options"), QStringLiteral("barres")}},
        {12, true, {QStringLiteral("aide 3100"), QStringLiteral("transparence")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        appels.clear();
        Metro::MenuDepuisEcran = false;
        Menu(MenuContextuel::Metr).Entrees[11].Checked = c.coche11;
        Metro::CliquerMenuPanneau(c.k);
        EXPECT_EQ(appels, c.attendu);
    }
    // Item 11 toggles its mark and stores whether the bars stay behind.
    Menu(MenuContextuel::Metr).Entrees[11].Checked = false;
    Metro::CliquerMenuPanneau(11);
    EXPECT_TRUE(Menu(MenuContextuel::Metr).Entrees[11].Checked);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("MetrCartDeActivate")), QStringLiteral("Yes"));
    Metro::CliquerMenuPanneau(11);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("MetrCartDeActivate")), QStringLiteral("No"));
}

TEST_F(BarresLateralesTest, UncheckingTheStartOptionUnloadsTheScreenStoresNoAndWritesTheFileSettings)
{
    Menu(MenuContextuel::Metr).Entrees[11].Checked = false;
    Metro::CliquerMenuPanneau(11);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Activate")), QStringLiteral("Yes"));
    EXPECT_TRUE(appels.contains(QStringLiteral("construire")));
    const QString fichier = DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat");
    QFile::remove(fichier);
    appels.clear();
    Metro::CliquerMenuPanneau(11);
    EXPECT_FALSE(Menu(MenuContextuel::Metr).Entrees[11].Checked);
    EXPECT_EQ(appels, (QStringList{QStringLiteral("decharger"), QStringLiteral("devant")}));
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Activate")), QStringLiteral("No"));
    EXPECT_TRUE(QFileInfo::exists(fichier));
}

TEST(BarresLaterales, CursorBandAboveTheChartWindow)
{
    // Main window at (1000, 2000) twips, 12000 x 9000; chart window at (500, 300), 6000 high;
    // frame 60: x0 = 120 + 500 + 1000 + 100 = 1720, y0 = 300 + 650 + 2000 + 100 = 3050,
    // b = min(2000 + 9000 - 575, 3050 + 6000) = 9050, so y < 9450.
    Metro::PositionsCurseur p;
    p.bordFenetre = 60;
    p.principaleGauche = 1000;
    p.principaleHaut = 2000;
    p.principaleLargeur = 12000;
    p.principaleHauteur = 9000;
    p.carteGauche = 500;
    p.carteHaut = 300;
    p.carteHauteur = 6000;
    struct Cas {
        float x, y;
        bool dedans;
    };
    const Cas cas[] = {
        {5000, 5000, true},
        {1720, 5000, false},    // at x0
        {1700, 5000, false},    // over the chart window's own left edge, left of x0
        {1721, 5000, true},
        {12999, 5000, true},
        {13000, 5000, false},   // the main window's right edge
        {5000, 3050, false},    // at y0
        {5000, 3000, false},    // above y0
        {5000, 9449, true},
        {5000, 9450, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        p.curseurX = c.x;
        p.curseurY = c.y;
        EXPECT_EQ(Metro::CurseurDansBande(p), c.dedans);
    }
    // A short main window: the band ends 575 twips above its bottom edge, plus 400.
    p.principaleHauteur = 5000;   // b = 6425
    p.curseurX = 5000;
    p.curseurY = 6824;
    EXPECT_TRUE(Metro::CurseurDansBande(p));
    p.curseurY = 6825;
    EXPECT_FALSE(Metro::CurseurDansBande(p));
}

TEST(BarresLaterales, CursorTimerHidesAShownBarOnceTheCursorHasLeftItAndOnlyWhenItHasACommand)
{
    Metro::EtatBarreCarte etat;
    etat.barre = etat.fenetreExiste = etat.visible = true;
    etat.commandeTitre = 78;
    etat.gauche = 500;
    etat.haut = 300;
    etat.hauteur = 6000;
    etat.montrage = 7;
    std::vector<bool> montres;
    int popups = 0;
    bool popUpVisible = true;
    auto& s = Metro::ServicesPanneaux;
    s.EtatBarre = [&] { return etat; };
    s.MontrerBarre = [&](bool v) { montres.push_back(v); };
    s.PopUpVisible = [&] { return popUpVisible; };
    s.DechargerPopUp = [&] { ++popups; };
    Metro::PositionsCurseur p;
    p.principaleLargeur = 12000;
    p.principaleHauteur = 9000;
    // A bar shown by a key while the cursor is elsewhere stays: the cursor has not left it.
    p.curseurX = 100;   // left of the band
    p.curseurY = 5000;
    Metro::MinuterieCurseur(p);
    Metro::MinuterieCurseur(p);
    EXPECT_TRUE(montres.empty());
    EXPECT_EQ(popups, 2);
    // The cursor comes over it, then leaves: the bar is hidden once.
    p.curseurX = 5000;
    Metro::MinuterieCurseur(p);
    EXPECT_TRUE(montres.empty());
    p.curseurX = 100;
    Metro::MinuterieCurseur(p);
    Metro::MinuterieCurseur(p);
    EXPECT_EQ(montres, std::vector<bool>{false});
    EXPECT_EQ(popups, 4);
    // Shown again (a new showing) with the cursor outside: it stays until the cursor comes and goes.
    p.curseurX = 5000;
    Metro::MinuterieCurseur(p);
    etat.montrage = 8;
    p.curseurX = 100;
    Metro::MinuterieCurseur(p);
    EXPECT_EQ(montres.size(), 1u);
    // Nothing happens without a command on the bar, with the bar hidden, its window gone, or while
    // a command of the function screen runs, even after the cursor was over the bar.
    for (int k = 0; k < 5; ++k) {
        p.curseurX = 5000;
        s.EtatBarre = [&] { return etat; };
        Metro::MinuterieCurseur(p);
        Metro::EtatBarreCarte e = etat;
        if (k == 0) e.commandeTitre = 254;
        if (k == 1) e.commandeTitre = 0;
        if (k == 2) e.visible = false;
        if (k == 3) e.fenetreExiste = false;
        s.EtatBarre = [e] { return e; };
        Metro::CommandeEcranEnCours = k == 4;
        p.curseurX = 100;
        Metro::MinuterieCurseur(p);
        Metro::CommandeEcranEnCours = false;
    }
    EXPECT_EQ(montres.size(), 1u);
    Metro::ServicesPanneaux = Metro::ServicesPanneauxType{};
}

TEST(BarresLaterales, DownloadStatusFollowsTheTransferState)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    A2::ChangerEtatTransfert(11);
    EXPECT_EQ(TagTransfert, Ressources::Texte(4054));
    EXPECT_FALSE(TagTransfert.isEmpty());
    // The response completed after the error: the text is cleared.
    A2::ChangerEtatTransfert(12);
    EXPECT_TRUE(TagTransfert.isEmpty());
    A2::ChangerEtatTransfert(1);
    EXPECT_EQ(TagTransfert, Ressources::Texte(4052));
    A2::ChangerEtatTransfert(9);
    EXPECT_EQ(TagTransfert, Ressources::Texte(4053));
}

TEST(BarresLaterales, StartPanelFromTheRegistryValue)
{
    struct Cas {
        const char* valeur;
        int16_t panneau;
    };
    for (const Cas& c : {Cas{"", 7}, Cas{"0", 7}, Cas{"5", 5}, Cas{"3 ", 3}, Cas{"abc", 7}, Cas{"99999", 7}}) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(Demarrage::PanneauDepart(QString::fromLatin1(c.valeur)), c.panneau);
    }
}

// The chart windows' one second of deafness after a click on a panel button, seconds since midnight.
TEST(BarresLaterales, ChartWindowsIgnoreTheMouseForOneSecondAfterAPanelClickAlsoAcrossMidnight)
{
    struct Cas {
        double clic, maintenant;
        bool retenue;
    };
    const Cas cas[] = {
        {100.0, 100.0, true},   {100.0, 100.99, true},  {100.0, 101.0, false}, {100.0, 250.0, false},
        {-10, 0.5, false},      {-10, 5.0, false},       // no click yet
        {86399.6, 0.2, true},   {86399.6, 0.59, true},   {86399.6, 0.61, false},  // across midnight
        {3000.0, 10.0, false},  // a click stored less than an hour ahead: not from the day before
    };
    for (const Cas& c : cas) {
        Metro::HeureDernierClicBouton = c.clic;
        EXPECT_EQ(Metro::SourisCarteRetenue(c.maintenant), c.retenue) << c.clic << " " << c.maintenant;
    }
    Metro::HeureDernierClicBouton = -10;
}

}  // namespace essai_barres_laterales
