// The tree of houses on the user's road: a natal chart (15 June 1990, 12:30 UT, Paris), then
// "L'arbre de vie astrologique" from the menu, three trees chosen: each house shows its cusp's
// sign, the sign's ruler in the tree's scheme and the sign where the ruler stands. From
// references_arbre.mjs (astronomy-engine 2.1.19): Ascendant 182.46 (Libra), Midheaven 93.10
// (Cancer), Venus 48.80 (Taurus), Moon 345.64 (Pisces), Uranus 278.16 and Neptune 283.72
// (Capricorn). Libra is ruled by Venus, Cancer by the Moon; in the esoteric rulerships of the
// tradition (A. Bailey, Esoteric Astrology, 1951) Libra by Uranus and Cancer by Neptune.

#include "RechercheEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "speciaux/ArbreMondrel.h"

#include <QPushButton>
#include <QRadioButton>

namespace essai_arbre_maisons {

namespace {

using ArbreMaisons = ProgrammeEssai;

const Mondrel::GlyphesMaison* Maison(int arbre, int maison)
{
    for (const auto& g : Mondrel::GlyphesDessines())
        if (g.arbre == arbre && g.maison == maison) return &g;
    return nullptr;
}

}  // namespace

TEST_F(ArbreMaisons, ThreeTreesWithTheRulersOfTheirSchemes)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        OptInt[192] = 0;
        const auto longitudes = LongitudePoint[0];
        std::map<QString, Veilleur::Reponse> reponses = OkParametresCarte();
        reponses[QStringLiteral("FrmEcranChoix")] = [](QWidget* w) {
            auto* choix = w->findChild<QRadioButton*>(QStringLiteral("ChxOpt1(2)"));
            if (choix) choix->setChecked(true);
            if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("CmdOp(0)"))) ok->click();
        };
        Veilleur veilleur(reponses);
        QAction* action = ActionCommande(fenetre.menuBar(), 459);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(OptInt[192], 2);
        EXPECT_EQ(CommandeCarte, 459);
        ASSERT_EQ(Mondrel::GlyphesDessines().size(), 36u);

        struct Cas {
            int arbre, maison;
            int16_t signe, maitre, signeMaitre;
        };
        const Cas cas[] = {
            {4, 1, 6, 3, 1},    // Libra, Venus in Taurus
            {4, 10, 3, 1, 11},  // Cancer, the Moon in Pisces
            {5, 1, 6, 7, 9},    // Libra, esoteric: Uranus in Capricorn
            {5, 10, 3, 8, 9},   // Cancer, esoteric: Neptune in Capricorn
        };
        for (const Cas& c : cas) {
            const Mondrel::GlyphesMaison* g = Maison(c.arbre, c.maison);
            ASSERT_NE(g, nullptr) << c.arbre << " " << c.maison;
            EXPECT_EQ(g->signeCuspide, c.signe) << c.arbre << " " << c.maison;
            EXPECT_EQ(g->maitre, c.maitre) << c.arbre << " " << c.maison;
            EXPECT_EQ(g->signeMaitre, c.signeMaitre) << c.arbre << " " << c.maison;
        }
        // Three trees side by side, the middle one centred; houses 6 and 10 share a place, their
        // glyphs below and above it.
        const auto* gauche = Maison(4, 4);
        const auto* milieu = Maison(5, 4);
        const auto* droite = Maison(6, 4);
        ASSERT_TRUE(gauche && milieu && droite);
        EXPECT_NEAR(milieu->x, 0, 1e-3);
        EXPECT_NEAR(gauche->x, -droite->x, 1e-3);
        EXPECT_LT(gauche->x, 0);
        const auto* six = Maison(5, 6);
        const auto* dix = Maison(5, 10);
        ASSERT_TRUE(six && dix);
        EXPECT_EQ(six->x, dix->x);
        EXPECT_EQ(six->y, dix->y);
        EXPECT_LT(six->ligneGlyphes, six->y);
        EXPECT_GT(dix->ligneGlyphes, dix->y);
        // The chart's own points are untouched by the rulers computed on the fly.
        for (size_t p = 0; p < 10; ++p) EXPECT_NEAR(LongitudePoint[0][p], longitudes[p], 1e-9) << p;

        // One tree: twelve houses at full scale.
        OptInt[192] = 0;
        ServicesDispatch.DessinerFigure(459);
        EXPECT_EQ(Mondrel::GlyphesDessines().size(), 12u);
        ASSERT_NE(Maison(1, 1), nullptr);
        EXPECT_EQ(Maison(1, 1)->maitre, 3);
        EXPECT_TRUE(Maison(1, 1)->cuspideDessinee);
        EXPECT_EQ(Maison(1, 1)->signeAffiche, 1);   // Venus in Taurus

        // Start code 196: house h stands for sign h (its cusp taken at the middle of the sign),
        // the cusp's glyph is left out and the third glyph is the sign itself; the chart's cusps
        // stay as they are. Domicile rulers: Aries Mars, Taurus Venus ... Pisces Neptune.
        const auto cuspes = CuspesSlot[0];
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 196;
        ServicesDispatch.DessinerFigure(459);
        ASSERT_EQ(Mondrel::GlyphesDessines().size(), 12u);
        const int16_t maitres[12] = {4, 3, 2, 1, 0, 2, 3, 9, 5, 6, 7, 8};
        for (int h = 1; h <= 12; ++h) {
            const Mondrel::GlyphesMaison* g = Maison(1, h);
            ASSERT_NE(g, nullptr) << h;
            EXPECT_EQ(g->signeCuspide, h - 1) << h;
            EXPECT_EQ(g->maitre, maitres[h - 1]) << h;
            EXPECT_EQ(g->signeAffiche, h - 1) << h;
            EXPECT_FALSE(g->cuspideDessinee) << h;
        }
        EXPECT_EQ(CuspesSlot[0], cuspes);
    });
}

}  // namespace essai_arbre_maisons
