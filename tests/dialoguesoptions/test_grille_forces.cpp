// The grid of the personal strengths method: the table shown and read back, Add (a dignity bonus
// to the rulers of each sign, both domicile rulers when a sign has two, nothing for a ruler
// without a column such as point 47), Delete (a criterion's row only), the menu resets, and the
// typed values held to whole numbers.
#include "dialoguesoptions/GrilleForces.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <gtest/gtest.h>

namespace essai_grille_forces {

class GrilleForces_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Domiciles: Aries Mars (code 4), Taurus Venus (3) with a second ruler point 47 ("48"),
        // Scorpio Mars and Pluto (9); the other signs the Sun (0).
        QString premiers, seconds;
        for (int s = 0; s < 12; ++s) {
            premiers += s == 0 || s == 7 ? QStringLiteral("05") : s == 1 ? QStringLiteral("04") : QStringLiteral("01");
            seconds += s == 1 ? QStringLiteral("48") : s == 7 ? QStringLiteral("10") : QStringLiteral("00");
        }
        OptStr[27] = premiers;
        OptStr[28] = seconds;
        OptInt[149] = 0;
    }
    void TearDown() override { m_garde.Remettre(); }
    InstantaneOptions m_garde = InstantaneOptions::Prendre();
};

int16_t PoidsSigne(const FORCES::PoidsForcesU& p, int16_t point, int signe)
{
    return p.signesMaisons[size_t(FORCES::IndexPointForce(point) - 1)][size_t(signe)][0];
}

TEST_F(GrilleForces_, AddGivesTheBonusToEveryRulerThatHasAColumn)
{
    FORCES::PoidsForcesU p;
    EXPECT_EQ(GrilleForces::Ajouter(p, 0, 3), 13);   // twelve first rulers, Pluto for Scorpio; not point 47
    EXPECT_EQ(PoidsSigne(p, 4, 0), 3);
    EXPECT_EQ(PoidsSigne(p, 4, 7), 3);
    EXPECT_EQ(PoidsSigne(p, 9, 7), 3);
    EXPECT_EQ(PoidsSigne(p, 3, 1), 3);
    EXPECT_EQ(PoidsSigne(p, 0, 5), 3);
    // Exile: the rulers of the opposite sign (Libra's ruler, the Sun here, in Aries).
    FORCES::PoidsForcesU q;
    GrilleForces::Ajouter(q, 2, -2);
    EXPECT_EQ(PoidsSigne(q, 0, 0), -2);
    EXPECT_EQ(PoidsSigne(q, 4, 6), -2);   // Mars in exile in Libra
    // No dignity chosen: nothing.
    FORCES::PoidsForcesU r;
    EXPECT_EQ(GrilleForces::Ajouter(r, -1, 5), 0);
}

TEST_F(GrilleForces_, DeleteMovesTheFollowingCriteriaUpAndRefusesTheHeadingRow)
{
    FORCES::PoidsForcesU p;
    for (int r = 0; r < 3; ++r)
        p.criteres[size_t(r)] = {QStringLiteral("Q%1").arg(r), QStringLiteral("0"), QStringLiteral("C%1").arg(r),
                                 QStringLiteral("Sol"), QStringLiteral("5")};
    EXPECT_FALSE(GrilleForces::SupprimerCritere(p, 0));     // the headings
    EXPECT_FALSE(GrilleForces::SupprimerCritere(p, 101));
    EXPECT_EQ(p.criteres[0][0], QStringLiteral("Q0"));
    EXPECT_TRUE(GrilleForces::SupprimerCritere(p, 1));
    EXPECT_EQ(p.criteres[0][0], QStringLiteral("Q1"));
    EXPECT_EQ(p.criteres[1][2], QStringLiteral("C2"));
    EXPECT_TRUE(p.criteres[2][0].isEmpty());
    EXPECT_TRUE(p.criteres[99][4].isEmpty());
    EXPECT_TRUE(GrilleForces::SupprimerCritere(p, 100));   // the last row empties it
}

TEST_F(GrilleForces_, TheGridShowsAndReadsBackEachTable)
{
    FORCES::PoidsForcesU p;
    p.signesMaisons[0][3][1] = 7;        // the Sun in house 4
    p.lignes[1][2] = -4;                 // the aspect of rank 2
    p.criteres[4][4] = QStringLiteral("12");
    struct Cas {
        int table, lignes, colonnes;
    };
    for (const Cas c : {Cas{0, 18, 13}, Cas{1, 18, 13}, Cas{2, 2, 19}, Cas{3, 2, 34}, Cas{4, 2, 9}, Cas{5, 101, 4}}) {
        SCOPED_TRACE(c.table);
        const GrilleForces::Grille g = GrilleForces::Remplir(p, c.table);
        EXPECT_EQ(g.lignes, c.lignes);
        EXPECT_EQ(g.colonnes, c.colonnes);
        FORCES::PoidsForcesU relu = p;
        GrilleForces::Relire(g, relu);
        EXPECT_EQ(relu.signesMaisons, p.signesMaisons);
        EXPECT_EQ(relu.lignes, p.lignes);
        EXPECT_EQ(relu.criteres, p.criteres);
    }
    GrilleForces::Grille g = GrilleForces::Remplir(p, 1);
    EXPECT_EQ(g.Cellule(1, 4), QStringLiteral("7"));
    g.cellules[1][4] = QStringLiteral("-12");
    GrilleForces::Relire(g, p);
    EXPECT_EQ(p.signesMaisons[0][3][1], -12);
    // A criterion's condition and beneficiary are chosen, not typed; its value is.
    g = GrilleForces::Remplir(p, 5);
    EXPECT_FALSE(GrilleForces::CelluleSaisissable(g, 5, 1));
    EXPECT_FALSE(GrilleForces::CelluleSaisissable(g, 5, 2));
    EXPECT_TRUE(GrilleForces::CelluleSaisissable(g, 5, 3));
    EXPECT_FALSE(GrilleForces::CelluleSaisissable(g, 0, 3));
}

TEST_F(GrilleForces_, MenuResetsAndTypedValues)
{
    FORCES::PoidsForcesU p;
    p.signesMaisons[2][4][0] = 9;
    p.signesMaisons[2][4][1] = 8;
    GrilleForces::Initialiser(p, 0, 0);
    EXPECT_EQ(p.signesMaisons[2][4][0], 0);
    EXPECT_EQ(p.signesMaisons[2][4][1], 8);   // the houses table is another table
    // The dignity scores of the ten planets (two characters a sign).
    GrilleForces::Initialiser(p, 0, 1);
    QString signes, maisons;
    FORCES::ScoreDignite(0, signes, maisons);
    EXPECT_EQ(p.signesMaisons[0][4][0], signes.mid(8, 2).trimmed().toInt());   // the Sun in Leo
    p.criteres[0][0] = QStringLiteral("Q");
    GrilleForces::Initialiser(p, 5, 0);
    EXPECT_TRUE(p.criteres[0][0].isEmpty());

    EXPECT_EQ(GrilleForces::ValeurSaisie(QStringLiteral("-15")), -15);
    EXPECT_EQ(GrilleForces::ValeurSaisie(QStringLiteral("")), 0);
    EXPECT_EQ(GrilleForces::ValeurSaisie(QStringLiteral("12abc")), 12);
    EXPECT_EQ(GrilleForces::ValeurSaisie(QStringLiteral("99999")), 16999);
}

}  // namespace essai_grille_forces
