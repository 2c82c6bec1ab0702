// Tab strip of the options dialogs: geometry, hit test, remembered tab, captions and pages.
#include "core/Commandes.h"
#include "options/AideDialogues.h"
#include "options/Onglets.h"
#include "options/ValidationOptions.h"
#include "test_noms_commun.h"

namespace essai_onglets {

namespace {

class Onglets : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        LargeurCadreFenetre = 60;
        TwipsParPixelX = 15;
        DialogueEnChargement = false;
        TransitsSurNiveau3 = false;
        PanneauCommandeActif = false;
    }
    void TearDown() override
    {
        LettresOnglets = {};
        OngletCourant = {};
        DialogueEnChargement = false;
        EtatNoms::TearDown();
    }
};

}  // namespace

TEST_F(Onglets, Geometry)
{
    TABS::DefinirOnglets(1, QStringLiteral("GZpM"));
    const TABS::Geometrie g = TABS::PlacerOnglets(1, 11910);
    EXPECT_EQ(g.largeur, 786);
    EXPECT_EQ(g.onglet, 195);
    EXPECT_EQ(g.premier, 2);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(GaucheOnglet[k], 2 + (k - 1) * 195) << k;
        EXPECT_EQ(DroiteOnglet[k], 2 + k * 195) << k;
        EXPECT_EQ(HautOnglet[k], 3);
        EXPECT_EQ(BasOnglet[k], 25);
    }
    // The bevel above the tab's top line still chooses it; the base line below does not.
    EXPECT_EQ(TABS::OngletSous(1, 100, 3), 1);
    EXPECT_EQ(TABS::OngletSous(1, 198, 24), 2);
    EXPECT_EQ(TABS::OngletSous(1, 197, 24), 2);
    EXPECT_EQ(TABS::OngletSous(1, 196, 24), 1);
    EXPECT_EQ(TABS::OngletSous(1, 100, 25), 0);
    EXPECT_EQ(TABS::OngletSous(1, 100, 2), 0);
    EXPECT_EQ(TABS::OngletSous(1, 1, 10), 0);
    EXPECT_EQ(TABS::OngletSous(1, 782, 10), 0);
    TwipsParPixelX = 0;
    EXPECT_EQ(TABS::PlacerOnglets(1, 11910).nombre, 0);
}

TEST_F(Onglets, RememberedTab)
{
    OptInt2[301] = 'M';
    TABS::DefinirOnglets(1, QStringLiteral("GZpMPA"));
    EXPECT_EQ(OngletCourant[1], 4);
    EXPECT_EQ(TABS::LettreCourante(1), u'M');
    // A letter no longer among the tabs: the first tab.
    OptInt2[301] = 'X';
    TABS::DefinirOnglets(1, QStringLiteral("GZpMPA"));
    EXPECT_EQ(OngletCourant[1], 1);
    OptInt2[301] = 0;
    TABS::DefinirOnglets(1, QStringLiteral("GZpMPA"));
    EXPECT_EQ(OngletCourant[1], 1);
    // Opening (during loading) selects the remembered tab without writing it; a click writes it.
    OptInt2[301] = 'p';
    TABS::DefinirOnglets(1, QStringLiteral("GZpMPA"));
    TABS::PlacerOnglets(1, 11910);
    DialogueEnChargement = true;
    OptInt2[301] = 'p';
    EXPECT_EQ(TABS::GererOnglets(1, 11910, GaucheOnglet[3], HautOnglet[3]), 3);
    EXPECT_EQ(OptInt2[301], 'p');
    DialogueEnChargement = false;
    EXPECT_EQ(TABS::GererOnglets(1, 11910, GaucheOnglet[6] + 1, 20), 6);
    EXPECT_EQ(OngletCourant[1], 6);
    EXPECT_EQ(OptInt2[301], 'A');
    // A click outside the tabs changes nothing.
    EXPECT_EQ(TABS::GererOnglets(1, 11910, 5, 40), 0);
    EXPECT_EQ(OngletCourant[1], 6);
    EXPECT_EQ(OptInt2[301], 'A');
    // Each dialog remembers in its own slot.
    TABS::DefinirOnglets(8, QStringLiteral("PZ"));
    TABS::PlacerOnglets(8, 6000);
    TABS::GererOnglets(8, 6000, GaucheOnglet[2], 10);
    EXPECT_EQ(OptInt2[308], 'Z');
    EXPECT_EQ(OptInt2[301], 'A');
}

TEST_F(Onglets, CaptionsAndPages)
{
    using Ressources::Texte;
    struct Cas { int16_t dialogue; char lettre; int16_t precedente; int32_t texte; };
    const Cas cas[] = {{0, 'T', 0, 3027}, {1, 'p', 0, 1304}, {4, 'D', 0, 2483}, {6, 'F', 0, 1681}, {8, 'Z', 0, 4423},
                       {5, 'A', 383, 1208}, {5, 'A', 601, 1822}, {5, 'A', 602, 1821}, {5, 'A', 400, 3560},
                       {5, 'A', 0, 3543}, {5, 'B', 187, 1827}, {5, 'B', 0, 3544}, {5, 'N', 120, 1210},
                       {5, 'N', 0, 1211}, {5, '1', 0, 2347}};
    for (const Cas& c : cas) {
        CommandePrecedente = c.precedente;
        EXPECT_EQ(TABS::LegendeOnglet(c.dialogue, QChar(c.lettre)), Texte(c.texte))
            << c.dialogue << c.lettre << c.precedente;
    }
    CommandePrecedente = 0;
    TransitsSurNiveau3 = true;
    EXPECT_EQ(TABS::LegendeOnglet(5, u'N'), Texte(5214));
    CommandeCours = 454;
    EXPECT_EQ(TABS::LegendeOnglet(7, u'C'), Texte(1850));
    CommandeCours = 398;
    EXPECT_EQ(TABS::LegendeOnglet(7, u'C'), Texte(3491));
    EXPECT_EQ(TABS::LegendeOnglet(7, u'K'), QString());
    CommandeCours = 0;

    EXPECT_EQ(TABS::CadrePage(1, u'M'), QStringLiteral("CadMai"));
    EXPECT_EQ(TABS::CadrePage(5, u'B'), QStringLiteral("CadAspectaProg"));
    EXPECT_EQ(TABS::CadrePage(6, u'L'), QStringLiteral("CadDiv"));
    EXPECT_EQ(TABS::CadrePage(7, u'E'), QStringLiteral("CadCours(4)"));
    EXPECT_EQ(TABS::CadrePage(4, u'A'), QString());

    EXPECT_EQ(TABS::CouleurLegende(1, true), 128);
    EXPECT_EQ(TABS::CouleurLegende(1, false), 128 << 16);
    PanneauCommandeActif = true;
    Voisins.GetCouleurPalette = [](int16_t i) { return 1000 + i; };
    EXPECT_EQ(TABS::CouleurLegende(5, true), 0xFFFFFF);
    EXPECT_EQ(TABS::CouleurLegende(5, false), 1007);
    EXPECT_EQ(TABS::CouleurLegende(6, false), 128 << 16);
}

// The tab memory once shared its slots with the line styles of aspect codes 43 to 51
// (OptInt2(147 + code)): a tab click changed how those aspects were drawn.
TEST_F(Onglets, ATabClickLeavesTheAspectLineStylesAlone)
{
    for (int16_t n = 0; n <= 8; ++n) OptInt2[190 + n] = 2;
    TABS::DefinirOnglets(1, QStringLiteral("GZpMPA"));
    TABS::PlacerOnglets(1, 11910);
    EXPECT_EQ(TABS::GererOnglets(1, 11910, GaucheOnglet[4] + 1, 20), 4);
    EXPECT_EQ(OptInt2[TABS::SlotMemoireOnglet(1)], 'M');
    for (int16_t n = 0; n <= 8; ++n) EXPECT_EQ(OptInt2[190 + n], 2) << "line style of aspect code " << 43 + n;
}

TEST_F(Onglets, TheValidationMovesATabLetterOfAnOlderFileOutOfTheLineStyles)
{
    struct Cas {
        int16_t dialogue, ancien, nouveau;   // before: old slot, new slot
        int16_t ancienApres, nouveauApres;
    };
    const Cas cas[] = {
        {1, 'A', 0, 0, 'A'},     // a letter is moved and the style restored
        {8, 'Z', 0, 0, 'Z'},
        {4, 'p', 0, 0, 'p'},
        {2, 3, 0, 3, 0},         // a line style stays
        {3, 0, 0, 0, 0},
        {5, 'M', 'G', 0, 'G'},   // the new slot already remembers a tab: it wins
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.dialogue << " old " << c.ancien << " new " << c.nouveau);
        OptInt2[190 + c.dialogue] = c.ancien;
        OptInt2[TABS::SlotMemoireOnglet(c.dialogue)] = c.nouveau;
        OPNEW::ValiderOptions();
        EXPECT_EQ(OptInt2[190 + c.dialogue], c.ancienApres);
        EXPECT_EQ(OptInt2[TABS::SlotMemoireOnglet(c.dialogue)], c.nouveauApres);
        OPNEW::ValiderOptions();   // a second run changes nothing more
        EXPECT_EQ(OptInt2[190 + c.dialogue], c.ancienApres);
        EXPECT_EQ(OptInt2[TABS::SlotMemoireOnglet(c.dialogue)], c.nouveauApres);
    }
}

}  // namespace essai_onglets
