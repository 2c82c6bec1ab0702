// The chart tables of the point lists on the user's road: a natal chart, then the positions table
// (56) and the distances table (29) through the dispatcher in table windows; the Part of Fortune of a
// day chart and of a night chart from the program's parts file, through the configurable points.
//
// Reference values from references_parts.mjs (astronomy-engine 2.1.19; 15 March 1965, Paris):
//   chart  Sun       Moon      Asc       Fortune   Spirit    Moon lat  Sun-Moon distance
//   day    354.7567  149.1388  127.6970  282.0791  333.3149  4.7487    153.9750
//   night  354.2588  141.8660  259.1639  111.5567  46.7712   4.5080    147.3289

#include "TableauxEssai.h"
#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include "core/Restaurer.h"
#include "options/GestionOptionsNomsVoisins.h"
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenuBar>

namespace essai_tableaux_listes {

TEST_F(TableauxListes, ThePositionsTableOfANatalChartHasARowAPointWithItsPlace)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const auto longitudes = LongitudePoint;
        Declencher(fenetre, 56);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        // Sun 354.7567 = 24 Pisces 45' 24", in the ninth house (Placidus, as the traditional report
        // of this chart finds it); Moon 149.1388 = 29 Leo 08' 20", in the second.
        const int soleil = Ligne(*g, QStringLiteral("Sol"));
        const int lune = Ligne(*g, QStringLiteral("Lun"));
        ASSERT_EQ(soleil, 1);
        ASSERT_EQ(lune, 2);
        EXPECT_EQ(g->texte(0, 1), QString::fromUtf8("Thème Natal"));
        EXPECT_EQ(g->texte(1, 1), QString::fromUtf8("24° 45' 24\" Poissons"));
        EXPECT_EQ(g->texte(1, 2), QStringLiteral("Maison IX"));
        EXPECT_EQ(g->texte(2, 1), QString::fromUtf8("29° 08' 20\" Lion"));
        EXPECT_EQ(g->texte(2, 2), QStringLiteral("Maison II"));
        // The cusps below the points, after a blank row: house 1 at the Ascendant 127.6970 = 7 Leo 42'.
        const int maisons = Ligne(*g, QStringLiteral("Maison I"), lune);
        ASSERT_GT(maisons, lune + 2);
        EXPECT_EQ(g->texte(size_t(maisons), 1), QString::fromUtf8("07° 42'  Lion"));
        EXPECT_EQ(g->texte(size_t(maisons - 1), 1), QStringLiteral("Placidus"));
        EXPECT_EQ(g->texte(size_t(maisons - 2), 0), QString());
        EXPECT_EQ(g->texte(size_t(maisons - 2), 1), QString());
        // The chart as it was.
        EXPECT_EQ(LongitudePoint, longitudes);
    });
}

// The angles in the points part of the positions table: a natal chart in Placidus lists them with
// the cusps only; a window of command 88 lists both among the points (the Ascendant alone under
// option 178), and then not again below the cusps. A heliocentric slot has no cusp part at all.
TEST_F(TableauxListes, ThePositionsTableListsTheAnglesAsTheWindowAsksAndNoCuspsForAHeliocentricChart)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const auto nom = [](int16_t p) { return GestionOptions::NomPointCouleur(0, p, -1).Texte; };
        const QString ascendant = nom(20), mc = nom(19);
        struct Cas {
            int16_t commande, option178;
            bool ascendantPoint, mcPoint;
        };
        for (const Cas& c : {Cas{78, 0, false, false}, Cas{88, 0, true, true}, Cas{88, 1, true, false}}) {
            SCOPED_TRACE(testing::Message() << c.commande << " / " << c.option178);
            const Restaurer<int16_t> commande(CommandeFenetre), option(OptInt[178]);
            CommandeFenetre = c.commande;
            OptInt[178] = c.option178;
            Declencher(fenetre, 56);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g).toStdString());
            const int maisons = Ligne(*g, QStringLiteral("Maison I"));
            ASSERT_GT(maisons, 0);
            const int a = Ligne(*g, ascendant), m = Ligne(*g, mc);
            EXPECT_EQ(a > 0 && a < maisons, c.ascendantPoint) << a;
            EXPECT_EQ(m > 0 && m < maisons, c.mcPoint) << m;
        }
        const Restaurer<int16_t> centre(CentreSlot[0]);
        CentreSlot[0] = 1;
        Declencher(fenetre, 56);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(Ligne(*g, QStringLiteral("Maison I")), -1) << Vider(*g).toStdString();
        for (size_t l = 0; l < g->lignes.size(); ++l) EXPECT_NE(g->texte(l, 1), QStringLiteral("Placidus")) << l;
    });
}

TEST_F(TableauxListes, TheDistancesTableOfTheChartCrossesItsPointsWithThePlanets)
{
    Demarrer(kNuit, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 29);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        EXPECT_EQ(g->texte(0, 1), QStringLiteral("Sol"));
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("Lun"));
        const int soleil = Ligne(*g, QStringLiteral("Sol"), 1);
        const int lune = Ligne(*g, QStringLiteral("Lun"), 1);
        ASSERT_GT(soleil, 0);
        ASSERT_GT(lune, 0);
        // The diagonal; the Sun-Moon distance 147.3289 = 147 degrees 20' below it, its complement
        // to a turn above it (212 degrees 40'). The longitudes are 147.6 degrees apart: no mark.
        EXPECT_EQ(g->texte(size_t(soleil), 1), QStringLiteral("."));
        EXPECT_EQ(g->texte(size_t(lune), 1), QString::fromUtf8("147°20"));
        EXPECT_EQ(g->texte(size_t(soleil), 2), QString::fromUtf8("212°40"));
    });
}

// With the points drawn as glyphs in the program's symbol font, the distances stay figures in the
// text font: the symbol fonts draw glyphs at the digits. The same Sun-Moon distance as above.
TEST_F(TableauxListes, WithTheGlyphsTheDistancesTableKeepsItsFiguresInTheTextFont)
{
    Demarrer(kNuit, [](FrmPelwick& fenetre) {
        const GlyphesTableaux glyphes(false);
        Declencher(fenetre, 29);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        // The rows of the Sun and the Moon under the headings, named by their glyphs.
        ASSERT_GT(g->lignes.size(), 3u);
        EXPECT_TRUE(g->cellule(2, 0).symbole);
        EXPECT_EQ(g->texte(2, 1), QString::fromUtf8("147°20"));
        EXPECT_FALSE(g->cellule(2, 1).symbole);
        EXPECT_EQ(g->texte(1, 2), QString::fromUtf8("212°40"));
        EXPECT_FALSE(g->cellule(1, 2).symbole);
    });
}

TEST_F(TableauxListes, ThePartOfFortuneOfADayAndOfANightChartFromTheProgramsPartsFile)
{
    struct Cas {
        QString ligne;
        double fortune;
    } cas[] = {{kJour, 282.0791}, {kNuit, 111.5567}};
    for (const Cas& c : cas) {
        Demarrer(c.ligne, [&](FrmPelwick&) {
            // Point 24 made the part of line 1 of the parts file, as the points dialog does.
            PointSupplementaire& r = TablePointsSupplementaires[0];
            const PointSupplementaire memo = r;
            r.Type = -1;
            r.Code = 1;
            GardeSlotCourant garde(0);
            ASTHEME::CalculerPointsSupplementaires(0);
            EXPECT_NEAR(LongitudePoint[0][24] / FC::Degre, c.fortune, 0.05);
            EXPECT_EQ(NomsPoints[13 + 24], QStringLiteral("Part de Fortune"));
            r = memo;
        });
    }
}

}  // namespace essai_tableaux_listes
