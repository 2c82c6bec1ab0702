// Keyboard commands: typed characters through the keyboard table, and the modifier keys.

#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/FC.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Clavier.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/TableCommandes.h"

#include <gtest/gtest.h>

namespace {

class ClavierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommandeCourante = CommandeCarte = 78;
        Clavier::Services.SuiteCommandeClavier = [this](int16_t c, bool s) { lances.push_back({c, s}); };
    }
    void TearDown() override
    {
        Clavier::Services = {};
        CommandeCourante = CommandeCarte = 254;
        FlagAbandon = false;
    }
    std::vector<std::pair<int16_t, bool>> lances;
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

}  // namespace
