// The karmic data lines on the user's road: a natal chart, then "Psycho" (command 64). The day
// chart (15 March 1965, 13:30 UT, Paris) has, from the independent positions of
// references_mipoints.mjs (astronomy-engine 2.1.19), the Sun at 354.7567 and the Moon at 149.1388:
// a natal phase of 154.38 degrees, "154°"; mansions of 360 / 28 degrees beginning on whole
// degrees: mansion 13 begins at Int(12 x 12.857 + 0.5) = 154, so "13.00"; the phase read 30
// degrees on is 124.38, 4 Leo, first decan: Leo, ruled by the Sun.
// The progressed new moon is searched with the program's own positions; the new moons expected are
// those of F. Espenak's tables of the phases of the Moon (NASA): 1999 December 7 22:32 UT
// (JD 2451520.439) and 2000 January 6 18:14 UT (JD 2451550.260).

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "techniques/Karmique.h"

namespace essai_karmique_tableau {

namespace {

class KarmiqueTableau : public TableauxListes {};

TEST_F(KarmiqueTableau, ThePsychoLinesOfANatalChart)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const auto longitudes = LongitudePoint;
        const auto dates = JourJulienSlot;
        Commande(64);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const QString vue = Vider(*g, 3);
        std::map<QString, std::vector<QString>> lignes;
        for (size_t l = 0; l < g->lignes.size(); ++l) lignes[g->texte(l, 0)].push_back(g->texte(l, 1));
        ASSERT_EQ(lignes[QStringLiteral("Phase Natale =")].size(), 1u) << vue.toStdString();
        EXPECT_EQ(lignes[QStringLiteral("Phase Natale =")][0], QStringLiteral("154°"));
        ASSERT_GE(lignes[QStringLiteral("Maison lunaire =")].size(), 2u) << vue.toStdString();
        EXPECT_EQ(lignes[QStringLiteral("Maison lunaire =")][0], QStringLiteral("13.00"));
        ASSERT_GE(lignes[QStringLiteral("   -Gouv.-Phase =")].size(), 1u) << vue.toStdString();
        EXPECT_EQ(lignes[QStringLiteral("   -Gouv.-Phase =")][0], QStringLiteral("Soleil : Lion"));
        EXPECT_EQ(lignes[QStringLiteral("Age =")].size(), 1u) << vue.toStdString();
        EXPECT_EQ(lignes[QStringLiteral("Phase Prog-Symb. =")].size(), 1u) << vue.toStdString();
        EXPECT_EQ(lignes[QStringLiteral("Psycho-Social =")].size(), 1u) << vue.toStdString();
        EXPECT_EQ(lignes[QStringLiteral("Maison lunaire 1..30 =")].size(), 1u) << vue.toStdString();
        // The chart and its dates are as they were.
        EXPECT_EQ(LongitudePoint[0], longitudes[0]);
        EXPECT_EQ(JourJulienSlot, dates);
    });
}

TEST_F(KarmiqueTableau, TheNewMoonBeforeADay)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const auto longitudes = LongitudePoint;
        // Day numbers: Julian day - 2451545.
        const double natal = 0.0;
        EXPECT_NEAR(Karmique::JoursNouvelleLune(natal, 15.0), 2451550.260 - 2451545, 0.01);
        EXPECT_NEAR(Karmique::JoursNouvelleLune(natal, 5.0), 2451520.439 - 2451545, 0.01);
        EXPECT_EQ(LongitudePoint, longitudes);
    });
}

}  // namespace

}  // namespace essai_karmique_tableau
