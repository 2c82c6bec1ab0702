// The division column of the positions table (56) as the user reads it in its table window: the
// nakshatra with its quarter and lunar mansion, the same from the opposite point for a chart whose
// signs are reversed (whose positions are shown at the opposite point), and the ruler of the term.
//
// Reference values: the longitudes from references_parts.mjs (astronomy-engine 2.1.19; 15 March
// 1965, 14:30 Paris): Sun 354.7567, Moon 149.1388. The nakshatras are the 27 equal divisions of
// 13 degrees 20' from 0 Aries, each of four quarters of 3 degrees 20' (Revati 346 deg 40' - 360,
// Uttara Phalguni 146 deg 40' - 160, Chitra 173 deg 20' - 186 deg 40'); the 28 lunar mansions of
// 12 6/7 degrees each. The Egyptian terms as Ptolemy gives them (Tetrabiblos I.20): Pisces 19-28
// Mars, Leo 24-30 Mars, Leo 6-11 Venus.
//   Sun 354.7567: nakshatra 27 Revati, quarter 3 (8.09 degrees in), mansion 28 (354.76 / 12.857
//   = 27.6); from the opposite point 174.7567: nakshatra 14 Chitra, quarter 1, mansion 14.
//   Moon 149.1388: nakshatra 12 Uttara Phalguni, quarter 1 (2.47 degrees in), mansion 12.

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Restaurer.h"
#include "options/Options.h"

namespace essai_tableau_positions_divisions {


TEST_F(TableauxListes, ThePositionsTablesDivisionColumnNamesTheNakshatraAndTheTermsRuler)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        struct Cas {
            int16_t division, inversion;
            QString soleil, lune;
        };
        const Cas cas[] = {
            {2, 0, QStringLiteral("Revati 27/3  28"), QStringLiteral("Uttara Phalguni 12/1  12")},
            {2, 1, QStringLiteral("*Chitra 14/1  14"), QString()},
            {5, 0, QStringLiteral("Mar"), QStringLiteral("Mar")},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << "division " << c.division << ", reversed " << c.inversion);
            const Restaurer<int16_t> division(OptInt[52]), termes(OptInt[64]), reference(OptInt[53]);
            const Restaurer<int16_t> inversion(InversionSignesSlot[0]);
            OptInt[52] = c.division;
            OptInt[64] = 0;
            OptInt[53] = 0;
            InversionSignesSlot[0] = c.inversion;
            Declencher(fenetre, 56);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g).toStdString());
            const int soleil = Ligne(*g, QStringLiteral("Sol"));
            const int lune = Ligne(*g, QStringLiteral("Lun"));
            ASSERT_GT(soleil, 0);
            ASSERT_GT(lune, 0);
            // The reversed signs show the opposite point, and its nakshatra follows it.
            const char* const position = c.inversion ? "24° 45' 24\" Vierge*" : "24° 45' 24\" Poissons";
            EXPECT_EQ(g->texte(size_t(soleil), 1), QString::fromUtf8(position));
            EXPECT_EQ(g->texte(size_t(soleil), 2), c.soleil);
            if (!c.lune.isEmpty()) { EXPECT_EQ(g->texte(size_t(lune), 2), c.lune); }
        }
    });
}

// With the glyphs in a font of their own (the tables' symbol font), every position and the
// nakshatra column stand each over a text column and a glyph column: the nakshatra with its
// quarter after the position's sign glyph, its lunar mansion in the glyph column after it (the
// same values as above: the Sun in Revati, quarter 3, mansion 28; the Moon in Uttara Phalguni,
// quarter 1, mansion 12), under the division's heading. A second level's block begins after the
// first's four columns.
TEST_F(TableauxListes, WithTheGlyphsInTheirOwnFontTheNakshatraColumnKeepsItsNameAndMansion)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> division(OptInt[52]), reference(OptInt[53]);
        const Restaurer<int16_t> commande1(CommandesNiveaux[1]), saisie1(SaisiesNiveaux[1]);
        const GlyphesTableaux glyphes(true);
        const auto longitudes = LongitudePoint;
        OptInt[52] = 2;
        OptInt[53] = 0;
        Declencher(fenetre, 56);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 10).toStdString());
        // The division's heading over its two columns.
        EXPECT_EQ(g->texte(0, 3), QStringLiteral("Nak."));
        EXPECT_EQ(g->texte(0, 4), QStringLiteral("_"));
        // The points by their glyphs: the Sun's row first, the Moon's next.
        const int soleil = 1, lune = 2;
        ASSERT_GT(g->lignes.size(), 3u);
        EXPECT_EQ(g->texte(size_t(soleil), 1), QString::fromUtf8("24° 45' 24\""));
        EXPECT_EQ(g->texte(size_t(lune), 1), QString::fromUtf8("29° 08' 20\""));
        EXPECT_EQ(g->texte(size_t(soleil), 3), QStringLiteral("Revati 27/3"));
        EXPECT_FALSE(g->cellule(size_t(soleil), 3).symbole);
        EXPECT_EQ(g->texte(size_t(soleil), 4), QStringLiteral("28"));
        // A number in the text font (the symbol font draws other glyphs at the digits).
        EXPECT_FALSE(g->cellule(size_t(soleil), 4).symbole);
        EXPECT_EQ(g->texte(size_t(lune), 3), QStringLiteral("Uttara Phalguni 12/1"));
        EXPECT_EQ(g->texte(size_t(lune), 4), QStringLiteral("12"));
        // Below the points, the house system's name with a blank glyph column beside it.
        const int maison = Ligne(*g, QStringLiteral("I"), lune);
        ASSERT_GT(maison, lune + 2);
        EXPECT_EQ(g->texte(size_t(maison - 1), 1), QStringLiteral("Placidus"));
        EXPECT_EQ(g->texte(size_t(maison - 1), 2), QString());

        // A second level on slot 2 (the same places): its block from column 5 on.
        CommandesNiveaux[1] = 74;
        SaisiesNiveaux[1] = 2;
        LongitudePoint[2] = LongitudePoint[0];
        Declencher(fenetre, 56);
        const GrilleTableau* deux = GrilleCourante();
        ASSERT_NE(deux, nullptr);
        SCOPED_TRACE(Vider(*deux, 10).toStdString());
        const int s2 = soleil;
        ASSERT_GT(deux->lignes.size(), 3u);
        EXPECT_EQ(deux->texte(size_t(s2), 3), QStringLiteral("Revati 27/3"));
        EXPECT_EQ(deux->texte(size_t(s2), 5), QString::fromUtf8("24° 45' 24\""));
        EXPECT_EQ(deux->texte(size_t(s2), 7), QStringLiteral("Revati 27/3"));
        EXPECT_EQ(deux->texte(size_t(s2), 8), QStringLiteral("28"));
        LongitudePoint = longitudes;
    });
}

// The lunar mansion by the Moon's progress since the new moon before the chart (option 52 = 4)
// and by the days since it (7). astronomy-engine 2.1.19 (SearchMoonPhase): the new moon of 3 March
// 1965, 09:56 UT, the Moon at 342.6228 there, 12.15 days before the chart. The 28 divisions of the
// elongation end at 8.5, 17.5, 27, 37, 47.5, 58.5, 70 ... degrees, the waning half mirroring the
// waxing one (the traditional table of the unequal mansions). The Sun 354.7567 stands 12.13
// degrees on from the new moon's Moon (mansion 2), Mercury 11.3377 28.72 (mansion 4), Venus
// 347.7454 5.12 (mansion 1), Jupiter 52.3485 69.73 (mansion 7), Saturn 339.6702 2.95 before it
// (mansion 28); by days every point is in mansion 13 (12 whole days since the new moon).
TEST_F(TableauxListes, ThePositionsTablesMansionByTheMoonsProgressAndByTheDays)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        struct Cas {
            int16_t division;
            std::vector<std::pair<QString, QString>> mansions;
        };
        const Cas cas[] = {
            {4,
             {{QStringLiteral("Sol"), QStringLiteral("2")}, {QStringLiteral("Mer"), QStringLiteral("4")},
              {QString::fromUtf8("Vén"), QStringLiteral("1")}, {QStringLiteral("Jup"), QStringLiteral("7")},
              {QStringLiteral("Sat"), QStringLiteral("28")}}},
            {7,
             {{QStringLiteral("Sol"), QStringLiteral("13")}, {QStringLiteral("Lun"), QStringLiteral("13")},
              {QStringLiteral("Sat"), QStringLiteral("13")}}},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << "division " << c.division);
            const Restaurer<int16_t> division(OptInt[52]), reference(OptInt[53]);
            OptInt[52] = c.division;
            OptInt[53] = 0;
            Declencher(fenetre, 56);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g).toStdString());
            for (const auto& [point, mansion] : c.mansions) {
                const int ligne = Ligne(*g, point);
                ASSERT_GT(ligne, 0) << point.toStdString();
                EXPECT_EQ(g->texte(size_t(ligne), 2), mansion) << point.toStdString();
            }
        }
    });
}

// A table whose levels mix the axes: point 0 is the Sun of the geocentric natal level and the
// Earth of a heliocentric second level, and its row names both, one name a level ("Sol Ter").
TEST_F(TableauxListes, ThePositionsTableNamesPointZeroInEachAxisOfItsLevels)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> commande1(CommandesNiveaux[1]), saisie1(SaisiesNiveaux[1]), centre2(CentreSlot[2]);
        struct Cas {
            bool heliocentrique;
            QString nom;
        };
        for (const Cas& c : {Cas{false, QStringLiteral("Sol")}, Cas{true, QStringLiteral("Sol Ter")}}) {
            SCOPED_TRACE(c.heliocentrique);
            CommandesNiveaux[1] = 74;
            SaisiesNiveaux[1] = 2;
            CentreSlot[2] = c.heliocentrique ? 1 : 0;
            Declencher(fenetre, 56);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g).toStdString());
            // The first data row is point 0's.
            ASSERT_GT(g->lignes.size(), 2u);
            EXPECT_EQ(g->texte(1, 0), c.nom);
        }
    });
}

}  // namespace essai_tableau_positions_divisions
