// The aspect tables of the two orb dialogs.
#include "options/OrbesTables.h"
#include "test_noms_commun.h"

namespace essai_orbes_tables {

using namespace GestionOptions;

namespace {

class TablesOrbes : public EtatNoms {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that it cannot overwrite the options set below.
        EtatNoms::SetUp();
        OptCouleur[241] = 0xFFFFF0;
        OptReel[73] = 20;     // programmable aspect 0 (code 25) in use
        OptReel[87] = 1.25;
        // Tenths of a degree in slot 17 + code: 75 for code 4 shows as 7.500, while 100 for code 1
        // shows as 10, without decimals.
        OptInt2[17 + 4] = 75; // square 7.5
        OptInt2[17 + 1] = 100;
    }
};

}  // namespace

TEST_F(TablesOrbes, FirstOrbDialog)
{
    // Left margin 90, label width 2200, row height 300 and 600 beside each label: the positions
    // below follow from these, such as 90 + 2200 = 2290 for oaLeft.
    const TableOrbes t = RemplirTableOrbes(true, 90, 2200, 300, 600, 400);
    ASSERT_EQ(t.lignes.size(), 37u);
    // Codes by rank: 1, 7, 5, 4, 3 in column 0; parallels and antiscia in column 3.
    const LigneTableOrbes& conj = t.lignes[0];
    EXPECT_EQ(conj.code, 1);
    EXPECT_EQ(conj.colonne, 0);
    EXPECT_EQ(conj.libLeft, 90);
    EXPECT_EQ(conj.libWidth, 2125);
    EXPECT_EQ(conj.libTop, 720);
    EXPECT_EQ(conj.oaLeft, 2290);
    EXPECT_EQ(conj.oaTop, 680);
    EXPECT_TRUE(conj.gras);
    EXPECT_EQ(conj.fond, 0xFFFFF0);
    EXPECT_EQ(conj.texteOrbe, QStringLiteral("10"));
    EXPECT_EQ(conj.tag, QStringLiteral("1"));
    EXPECT_EQ(t.lignes[3].code, 4);
    EXPECT_EQ(t.lignes[3].texteOrbe, QStringLiteral("7.500"));
    EXPECT_EQ(t.lignes[3].libTop, 300 * 3 + 720);
    const LigneTableOrbes& semi = t.lignes[5];   // semi-sextile: first of column 1
    EXPECT_EQ(semi.code, 2);
    EXPECT_EQ(semi.colonne, 1);
    // One column is 600 + 2200 + 150 = 2950 wide, which puts column 1 at 3040.
    EXPECT_EQ(semi.libLeft, 90 + 600 + 2200 + 150);
    EXPECT_EQ(semi.libTop, 720);
    EXPECT_FALSE(semi.gras);
    const LigneTableOrbes& prog = t.lignes[19];
    EXPECT_EQ(prog.code, 25);
    EXPECT_EQ(prog.colonne, 2);
    EXPECT_EQ(prog.texteOrbe, QStringLiteral("1.250"));
    const LigneTableOrbes& para = t.lignes[33];
    EXPECT_EQ(para.code, 31);
    EXPECT_EQ(para.colonne, 3);
    EXPECT_EQ(para.libTop, 720);
    EXPECT_TRUE(t.majeurs.visible);
    EXPECT_EQ(t.majeurs.legende, Ressources::Texte(2018) + SeparateurDeuxPointsLangue());
    EXPECT_EQ(t.mineurs.left, semi.libLeft);
    EXPECT_EQ(t.mineurs.width, 2800);
    EXPECT_EQ(t.autres.left, para.libLeft);
    EXPECT_EQ(t.autres.top, 400);
    // In a Qt caption a doubled ampersand shows as one; a single one would mark a shortcut key.
    EXPECT_EQ(t.autres.legende, Ressources::Texte(1490) + QStringLiteral(" && ") + Ressources::Texte(3237) +
                                    SeparateurDeuxPointsLangue());
    EXPECT_TRUE(t.boutonMineurs);
    EXPECT_EQ(t.largeur, 4 * (600 + 2200 + 150));
}

TEST_F(TablesOrbes, OrbTableDialog)
{
    const TableOrbes t = RemplirTableOrbes(false, 0, 1500, 300, 600);
    // The parallels start four rows below the last major aspect, in the first column.
    const LigneTableOrbes& para = t.lignes[33];
    EXPECT_EQ(para.colonne, 0);
    // Five major rows and four more give row 9, at 3420; the parallels share the first column,
    // which makes this dialog three columns wide instead of four.
    EXPECT_EQ(para.libTop, 300 * (5 + 4) + 720);
    EXPECT_EQ(t.lignes[36].libTop, 300 * (5 + 4 + 3) + 720);
    // This row carries no orb text, though the fixture gives code 4 an orb of 7.5.
    EXPECT_TRUE(t.lignes[3].texteOrbe.isEmpty());
    EXPECT_EQ(t.autres.top, 3000);
    EXPECT_EQ(t.largeur, 3 * (600 + 1500 + 150));
}

TEST_F(TablesOrbes, ProgrammableLabels)
{
    OptReel[79] = 165;   // programmable 6 (code 42)
    const std::vector<LigneTableOrbes> l = AfficherLibellesAspectsOrbes();
    // One row per programmable aspect, hidden ones included, so index n remains aspect n: 0 is
    // code 25, 6 is code 42 and 13 is code 49.
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[0].code, 25);
    EXPECT_TRUE(l[0].visible);
    EXPECT_FALSE(l[1].visible);   // angle 0: neither label nor box
    EXPECT_EQ(l[6].code, 42);
    EXPECT_TRUE(l[6].visible);
    EXPECT_EQ(l[13].code, 49);
    EXPECT_FALSE(l[13].visible);
    EXPECT_EQ(l[0].fond, 0xFFFFF0);
}

}  // namespace essai_orbes_tables
