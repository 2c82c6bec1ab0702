// The external points: the typed packed degrees ("R" or a leading "-" for a retrograde point),
// the rows offered by the kinds of the configurable points, and OK: every value checked before
// any is stored (a value beyond 9999 stores nothing at all), only what the user changed written,
// a ticked point given a value. Worked examples of the dialog's description (10.30R -> -10.5).
#include "astro/PointsConfigurables.h"
#include "dialoguesoptions/PointsExternes.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_points_externes {

class PointsExternes_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_table = TablePointsSupplementaires;
        for (auto& p : TablePointsSupplementaires) p = PointSupplementaire{};
        TablePointsSupplementaires[0].Type = -12;   // point 24
        TablePointsSupplementaires[1].Type = -12;   // point 25
        for (size_t i : {size_t(6), size_t(7)}) {   // points 30 and 31: external point C, twice
            TablePointsSupplementaires[i].Type = -19;
            TablePointsSupplementaires[i].Code = 2;
        }
        OptReel.fill(0);
        OptStr[10] = OptStr[11] = OptStr[20] = QString(47, u'0');
    }
    void TearDown() override
    {
        TablePointsSupplementaires = m_table;
        m_garde.Remettre();
    }
    std::array<PointSupplementaire, 23> m_table;
    InstantaneOptions m_garde = InstantaneOptions::Prendre();
};

TEST_F(PointsExternes_, TypedValuesAreReadAsPackedDegrees)
{
    struct Cas {
        const char* texte;
        double degres;
        bool refus;
    };
    const Cas cas[] = {
        {"10.30R", -10.5, false}, {"-10.30", -10.5, false}, {"-10.30R", 10.5, false},
        {"123.4530", 123.758333, false}, {"abc", 0, false}, {"10000", 0, true}, {"9999", 9999, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const PointsExternes::Valeur v = PointsExternes::LireValeur(QString::fromLatin1(c.texte));
        EXPECT_EQ(v.refus, c.refus);
        if (!c.refus) {
            EXPECT_NEAR(v.degres, c.degres, 1e-5);
        }
    }
    EXPECT_EQ(PointsExternes::TexteValeur(-10.5), QStringLiteral("010.3000 R"));
    EXPECT_EQ(PointsExternes::TexteValeur(5), QStringLiteral("005.0000"));
}

TEST_F(PointsExternes_, RowsFollowTheKindsOfThePoints)
{
    const PointsExternes::Etat e = PointsExternes::Ouvrir(false);
    ASSERT_EQ(e.lignes.size(), 7u);   // six level rows, one programmable point
    EXPECT_EQ(e.lignes[6].point, 30);
    EXPECT_EQ(e.lignes[6].slot, 2);
    EXPECT_EQ(e.lignes[6].colonnes, 3);
    EXPECT_EQ(e.lignes[2].slot, 12);   // point 24, level 3
    EXPECT_EQ(e.lignes[2].colonne, 2);
    TablePointsSupplementaires[0].Type = 0;
    EXPECT_EQ(PointsExternes::Ouvrir(false).lignes.size(), 4u);
    // The external chart: eighteen rows, no value box for points 13, 21 and 22.
    const PointsExternes::Etat c = PointsExternes::Ouvrir(true);
    ASSERT_EQ(c.lignes.size(), 18u);
    EXPECT_EQ(c.lignes[11].point, 13);
    EXPECT_FALSE(c.lignes[11].valeurVisible);
    EXPECT_EQ(c.lignes[10].slot, 116);
}

TEST_F(PointsExternes_, OkChecksEveryValueBeforeStoringAny)
{
    OptReel[10] = 24.1094;   // not a whole second: an untouched OK keeps it
    OptStr[11][24] = u'9';
    const PointsExternes::Etat o = PointsExternes::Ouvrir(false);
    int ecrits = -1;
    EXPECT_EQ(PointsExternes::Accepter(o, o, &ecrits), -1);
    EXPECT_EQ(ecrits, 0);
    EXPECT_EQ(OptReel[10], 24.1094);

    PointsExternes::Etat e = o;
    e.lignes[0].texte = QStringLiteral("15.30");
    e.lignes[1].texte = QStringLiteral("16");
    e.lignes[2].texte = QStringLiteral("10000");
    EXPECT_EQ(PointsExternes::Accepter(o, e), 2);
    EXPECT_EQ(OptReel[10], 24.1094);   // nothing stored
    EXPECT_EQ(OptReel[11], 0);

    e.lignes[2].texte = QStringLiteral("200");
    e.lignes[1].coches[0] = true;          // level 2 of point 24, its character a "9"
    e.lignes[6].coches = {true, false, true};
    EXPECT_EQ(PointsExternes::Accepter(o, e, &ecrits), -1);
    // The packed reading keeps a guard of 0.0000005 against rounding down (0.005 second).
    EXPECT_NEAR(OptReel[10], 15.5, 1e-5);
    EXPECT_NEAR(OptReel[11], 16, 1e-5);
    EXPECT_NEAR(OptReel[12], 200, 1e-5);
    EXPECT_EQ(OptStr[11][24], u'9');       // ticking keeps a character that is not "0"
    EXPECT_EQ(OptStr[10][30], u'2');
    EXPECT_EQ(OptStr[20][30], u'2');
    EXPECT_EQ(OptStr[11][30], u'0');
    EXPECT_EQ(OptReel[2], 0.000001);       // a point shown has a value
}

}  // namespace essai_points_externes
