// Keyboard commands: typed characters through the keyboard table, and the modifier keys.

#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "options/Options.h"
#include "core/FC.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Clavier.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/NiveauxCarte.h"
#include "shell/TableCommandes.h"
#include "core/FenetreTexte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace essai_clavier {

namespace {

class ClavierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommandeCourante = CommandeCarte = 78;
        AS::ReinitNiveaux();
        // The runner records the command and the levels it was handed.
        Clavier::Services.ApresDispatch = [this] {
            lances.push_back({CommandeCourante, TypeDisposition == 1});
            niveaux.push_back(CommandesNiveaux);
            saisies.push_back(SaisiesNiveaux);
        };
    }
    void TearDown() override
    {
        Clavier::Services = {};
        ServicesDispatch = ServicesCommandes{};
        ServicesFenetreTexte = {};
        CommandeCourante = CommandeCarte = CommandePrecedente = 254;
        CodeDemarrage = 0;
        FlagAbandon = false;
        TypeDisposition = 0;
        AS::ReinitNiveaux();
    }
    std::vector<std::pair<int16_t, bool>> lances;
    std::vector<std::array<int16_t, 4>> niveaux;
    std::vector<std::array<int16_t, 4>> saisies;
};

int16_t Code(const char* caractere) { return int16_t(Cp1252::OctetDe(QString::fromUtf8(caractere)[0].unicode())); }

TEST_F(ClavierTest, TypedKeysMapToTheirCommands)
{
    const struct {
        const char* touche;
        int16_t commande;
        bool superposee;
    } cas[] = {{"n", 78, false}, {"t", 74, false}, {"T", 74, true}, {"s", 85, false}, {"S", 85, true},
               {"r", 83, false}, {"-", 174, false}, {"+", 175, false}, {"!", 33, true}, {"3", 69, true},
               {"\"", 406, false}, {"~", 126, false}, {"°", 251, false}, {"é", 256, false},
               {"?", 566, false}, {"B", 254, false}, {"0", 254, false}, {" ", 254, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touche);
        bool superposee = !c.superposee;
        EXPECT_EQ(AS::CommandeDeTouche(Code(c.touche), superposee), c.commande);
        EXPECT_EQ(superposee, c.superposee);
    }
    EXPECT_EQ(TableCommandes::Touches().size(), 74u);
}

TEST_F(ClavierTest, ATypedCommandRunsWhenTheTableAllowsIt)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    AS::ToucheFrappee(Code("T"));
    ASSERT_EQ(lances.size(), 1u);
    EXPECT_EQ(lances[0], std::make_pair(int16_t(74), true));
    EXPECT_EQ(CommandeCourante, 74);
    EXPECT_FALSE(ListeCommandesEnCours);
    // "T" superposes the transits on the natal chart: natal on level 0, transits on level 2.
    EXPECT_EQ(niveaux[0][0], 78);
    EXPECT_EQ(niveaux[0][2], 74);
    // A key without a command and a command the table refuses run nothing.
    AS::ToucheFrappee(Code("B"));
    const QString traitement = CheminTraitementTexte;
    CheminTraitementTexte.clear();
    AS::ToucheFrappee(Code("W"));   // the word processor, when none is found
    CheminTraitementTexte = traitement;
    EXPECT_EQ(lances.size(), 1u);
}

TEST_F(ClavierTest, EscapeAsksToStopAndRunsNothing)
{
    AS::ToucheFrappee(27);
    EXPECT_TRUE(FlagAbandon);
    EXPECT_TRUE(lances.empty());
}

TEST_F(ClavierTest, PWhileCommand337OpensItsHelp)
{
    int aides = 0;
    Clavier::Services.AfficherAideCommande = [&] { ++aides; };
    CommandeCourante = 337;
    AS::ToucheFrappee(Code("p"));
    EXPECT_EQ(aides, 1);
    EXPECT_EQ(SujetAide, 337);
    EXPECT_TRUE(lances.empty());
}

// The windows hand on the key codes of the Windows virtual-key table (Microsoft's "Virtual-Key
// Codes" page: VK_LEFT 0x25, VK_RIGHT 0x27, VK_PRIOR 0x21, VK_DELETE 0x2E, VK_F1 0x70, VK_F2
// 0x71, VK_F10 0x79, VK_NUMPAD0 0x60, "0" 0x30, "C" 0x43), whatever the window system's own codes;
// a character whose own code falls among those keys' codes ("%" 0x25, "'" 0x27) is none of them.
TEST(CodesTouches, TheWindowsKeysGiveTheirVirtualKeyCodes)
{
    const struct {
        int touche;
        bool pave;
        int16_t code;
    } cas[] = {{Qt::Key_Left, false, 0x25},     {Qt::Key_Up, false, 0x26},      {Qt::Key_Right, false, 0x27},
               {Qt::Key_Down, false, 0x28},     {Qt::Key_PageUp, false, 0x21},  {Qt::Key_Home, false, 0x24},
               {Qt::Key_Delete, false, 0x2E},   {Qt::Key_F1, false, 0x70},      {Qt::Key_F2, false, 0x71},
               {Qt::Key_F10, false, 0x79},      {Qt::Key_0, false, 0x30},       {Qt::Key_9, false, 0x39},
               {Qt::Key_0, true, 0x60},         {Qt::Key_9, true, 0x69},        {Qt::Key_C, false, 0x43},
               {Qt::Key_Percent, false, 0},     {Qt::Key_Apostrophe, false, 0}, {Qt::Key_Ampersand, false, 0},
               {Qt::Key_Greater, false, 62}};
    for (const auto& c : cas) EXPECT_EQ(AS::CodeTouche(c.touche, c.pave), c.code) << std::hex << c.touche;
}

// F2 alone is the chart data entry (249); Shift with F1 to F10 loads an option set, Ctrl with F1 is
// not Ctrl with "0" (the next chart).
TEST_F(ClavierTest, TheFunctionKeysAreNotTheDigits)
{
    std::vector<int16_t> tableaux;
    Clavier::Services.AfficherTableau = [&] { tableaux.push_back(CommandeCourante); };
    std::vector<int16_t> listes;
    Clavier::Services.AfficherListe = [&](int16_t genre) { listes.push_back(genre); };
    QString libelle = QStringLiteral("?");
    Clavier::Services.DispatcherCommande = [&](const QString& l) { libelle = l; };
    int16_t k = AS::CodeTouche(Qt::Key_F1, false);
    AS::ToucheEnfoncee(k, 2);
    EXPECT_TRUE(tableaux.empty()) << tableaux.front();
    k = AS::CodeTouche(Qt::Key_F3, false);
    AS::ToucheEnfoncee(k, 1);
    EXPECT_EQ(listes, std::vector<int16_t>{36});
    k = AS::CodeTouche(Qt::Key_F2, false);
    AS::ToucheEnfoncee(k, 0);
    EXPECT_EQ(CommandeCourante, 249);
    EXPECT_EQ(GroupeMenu, 9);
    EXPECT_TRUE(libelle.isEmpty());
}

TEST_F(ClavierTest, ModifierKeysBrowseAndStep)
{
    std::vector<int16_t> tableaux;
    Clavier::Services.AfficherTableau = [&] { tableaux.push_back(CommandeCourante); };
    Clavier::Services.GetPasAvanceTemps = [] { return 2.5f; };
    float pasPendant = 0;
    Clavier::Services.ApresDispatch = [&] { pasPendant = PasRevolution; };
    const struct {
        int16_t chiffre, modifieurs, commande;
    } parcours[] = {{0, 2, 243}, {9, 2, 213}, {0, 4, 244}, {9, 4, 214}, {0, 6, 605}, {9, 6, 606}};
    for (const auto& p : parcours) {
        SCOPED_TRACE(testing::Message() << "digit " << p.chiffre << " modifiers " << p.modifieurs);
        int16_t k = int16_t('0' + p.chiffre);
        CommandeCarte = 74;
        AS::ToucheEnfoncee(k, p.modifieurs);
        EXPECT_EQ(k, 254) << "the key is used";
        EXPECT_EQ(tableaux.back(), p.commande);
        EXPECT_EQ(CommandeMemorisee, 74);
    }
    int16_t k = '6';
    AS::ToucheEnfoncee(k, 4);
    EXPECT_EQ(CommandeCourante, 611);
    EXPECT_EQ(pasPendant, -2.5f);
    EXPECT_EQ(PasRevolution, 2.5f) << "the step is positive again afterwards";
    EXPECT_TRUE(ToucheAlt);
    EXPECT_FALSE(ToucheCtrl);
    k = '5';
    AS::ToucheEnfoncee(k, 2);
    EXPECT_EQ(CommandeCourante, 609);
    EXPECT_EQ(pasPendant, 2.5f);
    EXPECT_EQ(ModePasTemps, 0);
}

TEST_F(ClavierTest, CtrlAltCTogglesTheConverseOfTheShownChart)
{
    const int16_t fenetre = CommandeFenetre;
    CommandeFenetre = 74;
    RechercheArriere = false;
    int redessins = 0;
    Clavier::Services.AfficherCommandeAvecNatal = [&] { ++redessins; };
    int16_t k = 'C';
    AS::ToucheEnfoncee(k, 6);
    EXPECT_TRUE(RechercheArriere);
    EXPECT_EQ(redessins, 1);
    RechercheArriere = false;
    CommandeFenetre = fenetre;
}


// "t" shows the transit chart alone: the command of level 2 moves to level 0.
TEST_F(ClavierTest, AnUnflaggedKeyMovesLevel2ToLevel0)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    AS::ToucheFrappee(Code("t"));
    ASSERT_EQ(lances.size(), 1u);
    EXPECT_EQ(lances[0], std::make_pair(int16_t(74), false));
    EXPECT_EQ(niveaux[0][0], 74);
    EXPECT_EQ(saisies[0][0], 2);
    EXPECT_EQ(niveaux[0][2], 345);
    EXPECT_EQ(CommandePrecedente, 74);
    EXPECT_EQ(CommandeCarte, 74);
}

// A chart typed at the keyboard takes the options' house system, and the parameters dialog of the
// next chart offers that system first again (its choice of the previous chart is forgotten).
TEST_F(ClavierTest, ATypedChartTakesTheDefaultHouseSystem)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    const auto options = OptInt;
    OptInt[1] = 3;
    OptInt[241] = 7;   // the system chosen in the dialog of the previous chart
    SystemeMaisonsChoisi = 7;
    AS::ToucheFrappee(Code("n"));
    ASSERT_EQ(lances.size(), 1u);
    EXPECT_EQ(SystemeMaisonsChoisi, 3);
    EXPECT_EQ(OptInt[241], 3);
    OptInt = options;
}

// The commands that open a window or a dialog of their own never reach the runner.
TEST_F(ClavierTest, DialogAndWindowCommandsOpenTheirWindowOnly)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    std::vector<int16_t> options;
    std::vector<QString> fenetres;
    std::vector<QString> titres;
    ServicesDispatch.AfficherOptions = [&](int16_t type, const QString&) { options.push_back(type); };
    ServicesDispatch.AfficherFenetre = [&](const QString& nom, const QString&) { fenetres.push_back(nom); };
    ServicesFenetreTexte.AfficherPopUpTexte = [&](const QString& titre, const QString&) { titres.push_back(titre); };
    const struct {
        int16_t commande;
        char sorte;   // 'O' options dialog, 'F' window, 'P' pop-up text, 'R' the runner
    } cas[] = {{259, 'O'}, {500, 'O'}, {549, 'F'}, {554, 'F'}, {566, 'P'}, {568, 'P'}, {39, 'R'}, {126, 'R'}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        options.clear();
        fenetres.clear();
        titres.clear();
        lances.clear();
        AS::ExecuterCommandeClavier(c.commande, false);
        EXPECT_EQ(options.size(), c.sorte == 'O' ? 1u : 0u);
        EXPECT_EQ(fenetres.size(), c.sorte == 'F' ? 1u : 0u);
        EXPECT_EQ(titres.size(), c.sorte == 'P' ? 1u : 0u);
        EXPECT_EQ(lances.size(), c.sorte == 'R' ? 1u : 0u);
    }
    // 434 opens the karmic data under start code 829, runs the command list under 828.
    int listes = 0;
    Clavier::Services.ListeCommandes = [&] { ++listes; };
    fenetres.clear();
    lances.clear();
    CodeDemarrage = 829;
    AS::ExecuterCommandeClavier(434, false);
    CodeDemarrage = 828;
    AS::ExecuterCommandeClavier(434, false);
    EXPECT_EQ(fenetres.size(), 1u);
    EXPECT_EQ(listes, 1);
    EXPECT_TRUE(lances.empty());
}

// The keyboard help lists the table's keys with their captions in the language chosen; never
// "~", never a command that cannot run now; the flagged keys say they superpose two levels.
TEST_F(ClavierTest, KeyboardHelpListsTheKeysInTheChosenLanguage)
{
    const struct {
        int16_t langue;
        const char* code;
    } langues[] = {{1, "FR"}, {2, "US"}, {4, "SP"}};
    for (const auto& l : langues) {
        SCOPED_TRACE(l.code);
        LangueChargee langue(l.langue, QString::fromLatin1(l.code));
        ASSERT_TRUE(langue.charge());
        const QString traitement = CheminTraitementTexte;
        CheminTraitementTexte.clear();
        const QString aide = AS::TexteAideClavier();
        CheminTraitementTexte = traitement;
        const QStringList lignes = aide.split(QStringLiteral("\r\n"));
        ASSERT_GT(lignes.size(), 40);
        EXPECT_EQ(lignes[0], Ressources::Texte(4991));
        EXPECT_TRUE(lignes[1].isEmpty());
        QStringList touches;
        for (const QString& ligne : lignes.mid(2))
            if (!ligne.isEmpty()) touches << ligne.left(1);
        EXPECT_FALSE(touches.contains(QStringLiteral("~")));
        EXPECT_FALSE(touches.contains(QStringLiteral("W"))) << "no word processor: command 381 cannot run";
        EXPECT_FALSE(touches.contains(QStringLiteral("B")));
        for (const char* t : {"n", "t", "T", "s", "+", "-", "?"})
            EXPECT_TRUE(touches.contains(QString::fromLatin1(t))) << t;
        const QString superposees = Ressources::NettoyerLibelle(Ressources::Texte(2352));
        for (const QString& ligne : lignes.mid(2)) {
            if (ligne.isEmpty()) continue;
            EXPECT_EQ(ligne.mid(1, 2), QStringLiteral("  ")) << ligne.toStdString();
            EXPECT_GT(ligne.size(), 3) << "a caption follows the key: " << ligne.toStdString();
            bool flag = false;
            AS::CommandeDeTouche(int16_t(Cp1252::OctetDe(ligne[0].unicode())), flag);
            EXPECT_EQ(ligne.endsWith(QStringLiteral(" (") + superposees + u')'), flag) << ligne.toStdString();
        }
        // The natal chart's line reads as the natal chart in that language.
        const QString natal = lignes.filter(QRegularExpression(QStringLiteral("^n  "))).value(0);
        EXPECT_TRUE(natal.contains(QStringLiteral("Natal"), Qt::CaseInsensitive)) << natal.toStdString();
    }
}

TEST_F(ClavierTest, TechnicalInformationNamesTheVersionAndLanguage)
{
    LangueChargee us(2, QStringLiteral("US"));
    ASSERT_TRUE(us.charge());
    const QStringList lignes = AS::TexteInformationsTechniques().split(QStringLiteral("\r\n"));
    ASSERT_GE(lignes.size(), 5);
    EXPECT_EQ(lignes[0], Ressources::Texte(4992));
    EXPECT_TRUE(lignes[1].isEmpty());
    EXPECT_FALSE(lignes[2].isEmpty()) << "the system's description";
    EXPECT_TRUE(lignes[4].startsWith(QStringLiteral("VELMOR ") + Ressources::Texte(4097) + u' '));
    EXPECT_TRUE(lignes[4].endsWith(QStringLiteral("b US")));
}

}  // namespace

}  // namespace essai_clavier
