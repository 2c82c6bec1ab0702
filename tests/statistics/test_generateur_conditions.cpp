// The conditions the condition editor generates, template by template, against the shapes worked
// by hand from the rules of the generator: the kind letter, then one piece per template character
// (point code, level mark "°" natal or "^" second chart, sign, house, index and aspect codes), and
// the description, each piece after a blank.

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/GenerateurConditions.h"
#include "texts/Abreviations.h"
#include "texts/CodesScript.h"

#include <gtest/gtest.h>

namespace essai_generateur_conditions {

namespace {

class GenerateurConditions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_langue.charge());
        OptInt[213] = 0;
        GestionShowTextes::InitAbreviations(1, true);
        SlotCourant = 0;
        m_commande = CommandeCourante;
        CommandeCourante = 245;
    }
    void TearDown() override { CommandeCourante = m_commande; }
    LangueChargee m_langue{1, QStringLiteral("FR")};
    int16_t m_commande = 0;
};

GENSTT::ChoixConditionEditeur::Liste Choix(int16_t index, int16_t tag, const char* legende)
{
    return {index, tag, QString::fromUtf8(legende)};
}

}  // namespace

TEST_F(GenerateurConditions, TheSunInAriesOfTheNatalChart)
{
    OptInt2[278] = 3;
    GENSTT::ChoixConditionEditeur c;
    c.points1 = Choix(0, 0, "Soleil");
    c.signesS = Choix(0, 0, "Bélier");
    c.niveaux = {0, -1};
    const GENSTT::ConditionGeneree g = GENSTT::GenererCondition(c);
    EXPECT_EQ(g.condition, QStringLiteral("@xSOL\u00B0") + SC3::CodeSigne(0) + QStringLiteral("\u00B0"));
    EXPECT_EQ(g.libelle, QStringLiteral(" Soleil (Natal) en Bélier"));
    EXPECT_EQ(g.planete1, 0);
    // With the score command and the value 10.
    CommandeCourante = 356;
    c.valeur = QStringLiteral("10");
    const GENSTT::ConditionGeneree s = GENSTT::GenererCondition(c);
    EXPECT_EQ(s.condition, g.condition + QStringLiteral("+@X01=X01?10"));
    EXPECT_EQ(s.libelle, g.libelle + QStringLiteral(" 10 points"));
    c.valeur = QStringLiteral("5");
    EXPECT_TRUE(GENSTT::GenererCondition(c).condition.endsWith(QStringLiteral("?05")));
}

TEST_F(GenerateurConditions, TemplatesGiveTheirShapes)
{
    const QString deg = QStringLiteral("\u00B0");
    struct Cas {
        int16_t genre;
        GENSTT::ChoixConditionEditeur choix;
        QString condition;
    };
    std::vector<Cas> cas;
    {
        // A planet in a house, the house of the second chart.
        GENSTT::ChoixConditionEditeur c;
        c.points1 = Choix(0, 0, "Soleil");
        c.maisons2 = Choix(4, 0, "Maison V");
        c.niveaux = {0, 1};
        cas.push_back({1, c, QStringLiteral("@xSOL") + deg + SC3::CodeMaisonScript(4) + u'^'});
    }
    {
        // A house cusp (lower case) in a sign.
        GENSTT::ChoixConditionEditeur c;
        c.maisons1 = Choix(9, 0, "X");
        c.signesS = Choix(2, 0, "Gémeaux");
        c.niveaux = {-1, -1};
        cas.push_back(
            {7, c, QStringLiteral("@x") + SC3::CodeMaisonScript(9).toLower() + deg + SC3::CodeSigne(2) + deg});
    }
    {
        // A planet in an index: the third index code.
        GENSTT::ChoixConditionEditeur c;
        c.points1 = Choix(3, 3, "Vénus");
        c.index = Choix(2, 0, "Exaltation");
        cas.push_back({4, c, QStringLiteral("@x") + SC3::CodeDePoint(3) + deg + SC3::CodeTechnique(3) + deg});
    }
    {
        // A retrograde planet.
        GENSTT::ChoixConditionEditeur c;
        c.points1 = Choix(2, 2, "Mercure");
        cas.push_back({5, c, QStringLiteral("@x") + SC3::CodeDePoint(2) + deg + QStringLiteral("RET") + deg});
    }
    {
        // A planet on an angle: the Ascendant's code closes the condition.
        GENSTT::ChoixConditionEditeur c;
        c.points1 = Choix(4, 4, "Mars");
        cas.push_back({2, c, QStringLiteral("@aANG") + SC3::CodeDePoint(4) + deg + TableAbreviations[20] + deg});
    }
    {
        // An aspect between two points, the second point of the second chart.
        GENSTT::ChoixConditionEditeur c;
        c.aspects = Choix(0, 1, "Conjonction");
        c.points1 = Choix(0, 0, "Soleil");
        c.points2 = Choix(1, 1, "Lune");
        c.niveaux = {0, 1};
        cas.push_back(
            {15, c, QStringLiteral("@a") + SC3::CodeAspect(1) + QStringLiteral("SOL") + deg + QStringLiteral("LUN^")});
    }
    {
        // Three planets in a sign, written as the cluster count of the engine.
        GENSTT::ChoixConditionEditeur c;
        c.points1 = Choix(2, 3, "3");
        c.signesS = Choix(0, 0, "Bélier");
        c.niveaux = {0, -1};
        cas.push_back({28, c,
                       QStringLiteral("@s") + SC3::CodeSigne(0) + deg + SC3::CodeDePoint(206) + deg +
                           QStringLiteral("030000101000")});
    }
    {
        // A strengths threshold of 18 percent: D17.
        GENSTT::ChoixConditionEditeur c;
        c.points1 = Choix(0, 0, "Soleil");
        c.index = Choix(0, 0, "Part");
        c.seuil = QStringLiteral("18");
        cas.push_back({27, c, QStringLiteral("@xSOL") + deg + QStringLiteral("D17") + deg});
    }
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.genre);
        OptInt2[278] = k.genre;
        EXPECT_EQ(GENSTT::GenererCondition(k.choix).condition, k.condition);
    }
    EXPECT_EQ(SC3::CodeDePoint(206), QStringLiteral("AMA"));
}

TEST_F(GenerateurConditions, TheDistributionEditorOfTwoPointsMarksTheSecondBox)
{
    // Distribution kind 8 under command 36: template "P+p+", no kind letter; only the second box
    // ticked.
    CommandeCourante = 36;
    OptInt2[279] = 8;
    GENSTT::ChoixConditionEditeur c;
    c.points1 = Choix(0, 0, "Soleil");
    c.points2 = Choix(1, 1, "Lune");
    c.niveaux = {0, 1};
    const GENSTT::ConditionGeneree g = GENSTT::GenererCondition(c);
    EXPECT_EQ(g.condition, QStringLiteral("@SOL\u00B0LUN^"));
    EXPECT_EQ(g.planete1, 0);
    EXPECT_EQ(g.planete2, 1);
    EXPECT_EQ(g.libelle, QStringLiteral(" Soleil (Natal) Lune (Niveau 2)"));
}

TEST_F(GenerateurConditions, TheWeightsGridAsksForOnePoint)
{
    OptInt2[278] = 999;
    GENSTT::ChoixConditionEditeur c;
    // No point picked: no point, a blank description.
    GENSTT::ConditionGeneree g = GENSTT::GenererCondition(c);
    EXPECT_EQ(g.planete1, -1);
    EXPECT_TRUE(g.libelle.trimmed().isEmpty());
    c.points1 = Choix(-1, 0, "Soleil");
    c.points1.index = 3;
    c.points1.tag = 3;
    c.points1.legende = QStringLiteral("Vénus");
    g = GENSTT::GenererCondition(c);
    EXPECT_EQ(g.planete1, 3);
    EXPECT_EQ(g.libelle, QStringLiteral(" Vénus"));
    EXPECT_EQ(g.condition, QStringLiteral("@x") + SC3::CodeDePoint(3));
}

TEST_F(GenerateurConditions, CancelClearsEverythingAndOkRemembersTheChoices)
{
    OptInt2[278] = 3;
    GENSTT::ChoixConditionEditeur c;
    c.points1 = Choix(5, 5, "Jupiter");
    c.signesS = Choix(8, 8, "Sagittaire");
    GENSTT::AppliquerCondition(c, false);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(GENSTT::PlaneteStat1, 5);
    EXPECT_EQ(OptInt2[276], 5);
    EXPECT_EQ(OptInt2[271], 8);
    EXPECT_FALSE(GENSTT::ConditionStat.isEmpty());
    GENSTT::AppliquerCondition(c, true);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_TRUE(GENSTT::ConditionStat.isEmpty());
    EXPECT_TRUE(GENSTT::LibelleConditionStat.isEmpty());
    EXPECT_EQ(GENSTT::PlaneteStat1, -1);
    EXPECT_EQ(GENSTT::PlaneteStat2, -1);
}

}  // namespace essai_generateur_conditions
