// The elementary qualities on the user's road: a natal chart, then the qualities table (command
// 520). The signs of the day chart (15 March 1965, 13:30 UT, Paris) come from the independent
// positions of references_forces.mjs and references_mipoints.mjs (astronomy-engine 2.1.19): the
// Sun 354.76 and Venus 347.75 in Pisces, Saturn 339.67 in Pisces, Neptune 229.85 in Scorpio
// (water); the Moon 149.14 in Leo and Mercury 11.34 in Aries (fire); Mars 166.37, Uranus 162.28
// and Pluto 164.77 in Virgo, Jupiter 52.35 in Taurus (earth); no planet in air; the Ascendant
// 127.70 in Leo, ruled by the Sun. Counted by the rule (the lights twice, the ruler of the
// Ascendant once more): water 2 + 1 + 1 + 1 + 1 = 6, earth 4, fire 2 + 1 = 3, air 0.

#include "TableauxEssai.h"
#include "options/Options.h"

namespace essai_qualites_tableau {

namespace {

class QualitesTableau : public TableauxListes {};

TEST_F(QualitesTableau, TheElementsBySignOfANatalChartInDecreasingCount)
{
    Demarrer(kJour, [](FrmPelwick&) {
        Commande(520);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const QString vue = Vider(*g, 3);
        // The rows of the element counts by sign: "Signes Eau", "Signes Terre", "Signes Feu",
        // "Signes Air", with bars of 40 x count / 6 characters.
        int premiere = -1;
        for (size_t l = 0; l < g->lignes.size(); ++l)
            if (g->texte(l, 0) == QStringLiteral("Signes Eau")) {
                premiere = int(l);
                break;
            }
        ASSERT_GE(premiere, 1) << vue.toStdString();
        const size_t p = size_t(premiere);
        const char* attendu[4][3] = {{"Signes Eau", "6", "========================================"},
                                     {"Signes Terre", "4", "==========================="},
                                     {"Signes Feu", "3", "===================="},
                                     {"Signes Air", "0", ""}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(g->texte(p + i, 0), QString::fromUtf8(attendu[i][0])) << vue.toStdString();
            EXPECT_EQ(g->texte(p + i, 2), QString::fromUtf8(attendu[i][1])) << vue.toStdString();
            EXPECT_EQ(g->texte(p + i, 1), QString::fromUtf8(attendu[i][2])) << vue.toStdString();
        }
        // An empty row stands before the group; the points come first, one row each: the Sun's
        // qualities, from a water sign, hold cold 3 at least.
        EXPECT_TRUE(g->texte(p - 1, 0).isEmpty());
        bool soleil = false;
        for (size_t l = 0; l + 1 < p; ++l)
            if (g->texte(l, 0).contains(QStringLiteral("Soleil"))) {
                soleil = true;
                EXPECT_TRUE(g->texte(l, 1).contains(QRegularExpression(QStringLiteral("Froid:[3-6]/4"))))
                    << g->texte(l, 1).toStdString();
            }
        EXPECT_TRUE(soleil) << vue.toStdString();
        // The weighted qualities by sign in percent, four rows after their empty row, about 100 in all.
        int somme = 0, lignes = 0;
        for (size_t l = p + 4; l < g->lignes.size(); ++l)
            if (g->texte(l, 0).startsWith(QStringLiteral("Signes ")) && g->texte(l, 2).endsWith(u'%')) {
                somme += g->texte(l, 2).chopped(1).toInt();
                ++lignes;
            }
        EXPECT_EQ(lignes, 4) << vue.toStdString();
        EXPECT_NEAR(somme, 100, 2);
    });
}

}  // namespace

}  // namespace essai_qualites_tableau
