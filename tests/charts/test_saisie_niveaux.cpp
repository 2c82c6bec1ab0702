// The levels of an entry and how a level is filled: which boxes a level enters after the command
// that came before, the chart file a filled level shows, and the place that a fill forgets and an
// exchange swaps.

#include "outils_saisie.h"

#include "astro/AspectsVoisins.h"
#include "core/Restaurer.h"

namespace {

TEST_F(SaisieTest, AnInterpretationTextBeforeTheEntryLeavesTheSecondsOut)
{
    const Restaurer<std::function<bool(int16_t)>> garde(ASP::ServicesVoisinsAspects.EstCommandeTexte);
    // The command dispatch knows which commands are interpretation texts.
    ASP::ServicesVoisinsAspects.EstCommandeTexte = [](int16_t c) { return c == 311 || c == 587; };
    struct Cas { int16_t precedente; bool secondes; };
    const Cas cas[] = {{311, false}, {587, false}, {249, true}, {582, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.precedente);
        CommandePrecedente = c.precedente;
        const EnregNiveauSaisie e = S0A::InitNiveauSaisie(true);
        EXPECT_EQ(e.Seconde != 0, c.secondes);
        EXPECT_TRUE(e.Minute);
    }
}

TEST_F(SaisieTest, ALevelFilledFromItsSlotShowsAProtectedCollectionUnderItsShownName)
{
    struct Cas { const char* slot; const char* montre; };
    const Cas cas[] = {{"/opt/velmor/Celebres.ga_", "/opt/velmor/Celebres.gam_"},
                       {"/home/u/Velmor_Gam/amis.gam", "/home/u/Velmor_Gam/amis.gam"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.slot);
        FichierCarteSlot[0] = QString::fromLatin1(c.slot);
        NomSlot[0] = QStringLiteral("Curie");
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::RemplirSaisieDepuisCarte(2, -1);
        EXPECT_EQ(Niv(0).CheminFichier, QString::fromLatin1(c.montre));
    }
}

// What a level knows of its place once looked up: its summer-time country, its atlas country
// and the atlas records of that country.
struct LieuConnu {
    int16_t paysEte, codeAtlas;
    float premier, fin;
    bool operator==(const LieuConnu&) const = default;
};
LieuConnu Lieu(int16_t l)
{
    return {IndexPaysNiveau[size_t(l)], CodePaysAtlas[size_t(l)], PremierEnregAtlas[size_t(l)], FinEnregAtlas[size_t(l)]};
}
void PoserLieu(int16_t l, const LieuConnu& v)
{
    IndexPaysNiveau[size_t(l)] = v.paysEte;
    CodePaysAtlas[size_t(l)] = v.codeAtlas;
    PremierEnregAtlas[size_t(l)] = v.premier;
    FinEnregAtlas[size_t(l)] = v.fin;
}

TEST_F(SaisieTest, FillingALevelForgetsItsPlaceAndAnExchangeSwapsIt)
{
    const LieuConnu france{5, 76, 100.0f, 200.0f}, suisse{9, 172, 300.0f, 400.0f};
    NomSlot[0] = QStringLiteral("Curie");
    for (int16_t mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        PoserLieu(0, france);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::RemplirSaisieDepuisCarte(mode, 1);
        // Not looked up: no summer-time country, no atlas country, no first atlas record.
        EXPECT_EQ(Lieu(0).paysEte, -1);
        EXPECT_EQ(Lieu(0).codeAtlas, -1);
        EXPECT_EQ(Lieu(0).premier, 0.0f);
    }
    PoserLieu(0, france);
    PoserLieu(1, suisse);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::RemplirSaisieDepuisCarte(4, 1);
    EXPECT_EQ(Lieu(0), suisse);
    EXPECT_EQ(Lieu(1), france);
}

}  // namespace
