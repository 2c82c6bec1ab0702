// The chart-line menu's commands by line, the aspect-slot selectors, and the derived-chart
// buttons' values and clicks in their three modes (what each writes into the options and the
// chart state), and the technique names of the buttons' tool tips.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "drawing/GeometrieRoue.h"
#include "options/Options.h"
#include "palette/MenusPalette.h"

#include <gtest/gtest.h>

namespace essai_menus_palette {

using namespace GestionRevaru;
using namespace GestionRevaruNew;

TEST(MenuNiveau, EachLineOffersItsOwnTransfers)
{
    struct Cas {
        int16_t ligne, article, commande;
    } const cas[] = {
        {0, 0, 282}, {1, 0, 283}, {2, 0, 470}, {3, 0, 470},   // "Now" on every line
        {0, 1, 284}, {1, 1, 290}, {2, 1, 471},                // level 2 to natal, natal to level 2, natal to level 3
        {0, 4, 285}, {1, 4, 285}, {2, 4, 477},                // the exchanges
        {0, 7, 308}, {1, 7, 309}, {2, 7, 476},                // "Restore"
        {3, 1, 254}, {3, 7, 254},                             // the displayed chart: "Now" only
        {0, 8, 254}, {4, 0, 254}, {-1, 0, 254},               // outside the table
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CommandeMenuNiveau(c.ligne, c.article), c.commande) << c.ligne << " " << c.article;
}

TEST(SelecteursAspects, OneLevelAlwaysShowsOneAndThreeLevelsCycle)
{
    SlotsAspects[0] = SlotsAspects[1] = 9;
    EXPECT_EQ(ChoisirSlotAspects(0, 1, 1), 1);
    EXPECT_EQ(SlotsAspects[0], 0);
    // Three levels: 1, 2, 3, 1 and the slots 0, 2, 3, 0 on the second selector.
    struct Pas {
        int16_t numero, slot;
    } const attendus[] = {{2, 2}, {3, 3}, {1, 0}};
    int16_t n = 1;
    for (const Pas& p : attendus) {
        n = ChoisirSlotAspects(1, n, 3);
        EXPECT_EQ(n, p.numero);
        EXPECT_EQ(SlotsAspects[1], p.slot);
    }
    EXPECT_EQ(SlotsAspects[0], 0);
}

// The technique names in the buttons' tool tips, as the language files spell them: a title's long
// form rather than its raw "|" parts, an "&" standing for "and" kept with single blanks, and the
// name of a level that holds no chart of its own (level 3 at start) in its place.
TEST(InfoBullesTechniques, ReadAsSentencesInTheFourLanguages)
{
    struct Cas {
        int16_t langue;
        const char* code;
        int16_t commande;
        const char* attendu;
    } const cas[] = {
        {1, "FR", 586, "Liste des aspects identiques (Natal/Carte affichée)"},
        {2, "US", 586, "List of identical aspects (Natal/Displayed chart)"},
        {3, "IT", 586, "Elenco degli aspetti identici (Natale/Carta mostrata)"},
        {4, "SP", 586, "Lista de los aspectos idénticos (Natal/Carta mostrada)"},
        {1, "FR", 629, "Aspects (Niveau 3/Natal)"},
        {2, "US", 629, "Aspects (Level 3/Natal)"},
        {3, "IT", 630, "Aspetti (Livello 3/Carta mostrata)"},
        {4, "SP", 631, "Aspectos (Nivel 3/Nivel 3)"},
        {1, "FR", 189, "Pts astronomie & Pla.hypothétiques"},
        {2, "US", 189, "Astronomy pts & hypothetical Pla."},
        {3, "IT", 189, "Pti astronomia & Pia.ipotetici"},
        {4, "SP", 189, "Ptos astronomía & Pla.hipotéticos"},
    };
    for (const Cas& c : cas) {
        LangueChargee langue{c.langue, QString::fromLatin1(c.code)};
        ASSERT_TRUE(langue.charge()) << c.code;
        EXPECT_EQ(InfoBulleTechnique(c.commande, QStringLiteral("legende")), QString::fromUtf8(c.attendu))
            << c.code << " " << c.commande;
    }
}

class BoutonsDC : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_opt258 = OptInt[258];
        m_opt1 = OptInt[1];
        m_code = CodeDemarrage;
        m_carte = CommandeCarte;
        CodeDemarrage = 0;
    }
    void TearDown() override
    {
        OptInt[258] = m_opt258;
        OptInt[1] = m_opt1;
        CodeDemarrage = m_code;
        CommandeCarte = m_carte;
        FacteurDivisionnel = 0;
        FacteurDivisionnel = 0;
    }
    int16_t m_opt258 = 0, m_opt1 = 0, m_carte = 0;
    int32_t m_code = 0;
};

TEST_F(BoutonsDC, TheSecondButtonReadsMinusTwoInModeOneOnlyAndButton18FollowsTheChart)
{
    OptInt[258] = 1;
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 2, 78), QStringLiteral("-2"));
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("2"), 2, 78), QStringLiteral("2"));
    OptInt[258] = 0;
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 2, 78), QStringLiteral("2"));
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 18, 78), QStringLiteral("40"));
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 18, 88), QStringLiteral("32"));
    CodeDemarrage = 134;
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 18, 88), QStringLiteral("36"));
    // The designed values of the others.
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 13, 78), QStringLiteral("16"));
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 20, 78), QStringLiteral("60"));
    EXPECT_EQ(ValeurBoutonDC(QStringLiteral("1"), 21, 78), QString());
}

TEST_F(BoutonsDC, ModeOneSetsTheFactorOrTheHarmonicAndBeepsOnCommand40)
{
    OptInt[258] = 1;
    CommandeCarte = 78;
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("1"), 2), ActionDC::Reafficher);
    EXPECT_FLOAT_EQ(FacteurDivisionnel, -2.0f);
    EXPECT_FLOAT_EQ(FacteurDivisionnel, -2.0f);
    EXPECT_EQ(CommandeCourante, 127);
    CommandeCarte = 88;
    const float harmonique = OptSimple[10];
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("1"), 9), ActionDC::Reafficher);
    EXPECT_FLOAT_EQ(OptSimple[10], 9.0f);
    OptSimple[10] = harmonique;
    CommandeCarte = 40;
    FacteurDivisionnel = 5;
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("1"), 9), ActionDC::Bip);
    EXPECT_FLOAT_EQ(FacteurDivisionnel, 5.0f);
}

TEST_F(BoutonsDC, ModeTwoRunsTheDerivedHousesChartUnlessTheHouseSystemCannot)
{
    CommandeCarte = 78;
    OptInt[1] = 21;
    const int16_t avant = OptInt[206];
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("2"), 4), ActionDC::MessageSystemeMaisons);
    EXPECT_EQ(OptInt[206], avant);
    EXPECT_EQ(CommandeCarte, 78);
    OptInt[1] = 1;
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("2"), 4), ActionDC::Dispatcher);
    EXPECT_EQ(OptInt[206], 211);
    EXPECT_EQ(OptInt[198], -7);
    EXPECT_EQ(CommandeCarte, 453);
    EXPECT_EQ(CommandeCourante, 453);
    EXPECT_EQ(CommandesNiveaux[0], 453);
    EXPECT_EQ(CommandesNiveaux[1], 345);
    EXPECT_EQ(TypeDisposition, 0);
    // Under start code 406 only its option is written.
    CodeDemarrage = 406;
    CommandeCarte = 78;
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("2"), 7), ActionDC::Dispatcher);
    EXPECT_EQ(OptInt[292], 7);
    EXPECT_EQ(CommandeCarte, 78);
    // Buttons beyond the twelve houses do nothing there.
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("2"), 14), ActionDC::Rien);
}

TEST_F(BoutonsDC, ModeThreeSetsTheRateAndReversesIt)
{
    struct Cas {
        int16_t bouton;
        float rythme;
    } const cas[] = {{1, 1.0f}, {2, 6.0f}, {3, 72.0f}, {12, 2.5f}};
    for (const Cas& c : cas) {
        EXPECT_EQ(CliquerBoutonDC(QStringLiteral("3"), c.bouton), ActionDC::DirectionsSymboliques);
        EXPECT_FLOAT_EQ(OptSimple[9], c.rythme) << c.bouton;
    }
    CliquerBoutonDC(QStringLiteral("3"), 13);
    EXPECT_FLOAT_EQ(OptSimple[9], -2.5f);
    CliquerBoutonDC(QStringLiteral("3"), 13);
    EXPECT_FLOAT_EQ(OptSimple[9], 2.5f);
    // An unknown mode does nothing.
    EXPECT_EQ(CliquerBoutonDC(QStringLiteral("0"), 2), ActionDC::Rien);
}

}  // namespace essai_menus_palette
