// The bars of the strengths table (70) as the window shows them: a run of "=" when the table is
// written with names, the symbol font's bar glyph when it is written with glyphs, of the same
// length either way.
//
// Reference values: the scores of the day chart (15 March 1965, 13:30 UT, Paris) under method 0,
// from references_forces.mjs (astronomy-engine 2.1.19 for the chart): the Sun and the Moon 13,
// the strongest 23. A bar is Int(score x 40 / (largest + 2) + 0.5) characters: 21 for 13, 37 for
// 23.

#include "TableauxEssai.h"
#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "options/Options.h"

namespace essai_forces_barre {

TEST_F(TableauxListes, TheStrengthsBarsAreEqualSignsWithNamesAndTheBarGlyphWithGlyphs)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> methode(OptInt[38]), criteres(OptInt[51]), glyphes(OptInt[18]);
        const Restaurer<bool> fonte(AvecFonteSymboles);
        OptInt[38] = 0;
        OptInt[51] = 0;
        for (const int16_t avecGlyphes : {0, 1}) {
            SCOPED_TRACE(avecGlyphes);
            OptInt[18] = avecGlyphes;
            Declencher(fenetre, 70);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g, 3).toStdString());
            int vus = 0;
            for (size_t l = 1; l <= 10; ++l) {
                const QString score = g->texte(l, 2).section(QLatin1Char(' '), 0, 0);
                if (score != QStringLiteral("13") && score != QStringLiteral("23")) continue;
                ++vus;
                const CelluleGrille& barre = g->cellule(l, 1);
                const int longueur = score == QStringLiteral("13") ? 21 : 37;
                ASSERT_EQ(barre.texte.size(), longueur) << l;
                EXPECT_EQ(barre.symbole, avecGlyphes == 1) << l;
                if (avecGlyphes == 0) {
                    EXPECT_EQ(barre.texte, QString(longueur, u'=')) << l;
                } else {
                    EXPECT_NE(barre.texte.front(), u'=') << l;
                    EXPECT_EQ(barre.texte, QString(longueur, barre.texte.front())) << l;
                }
            }
            EXPECT_GE(vus, 3);
        }
    });
}

}  // namespace essai_forces_barre
