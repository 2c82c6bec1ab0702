// A chart command given while no chart is shown sets the entry levels up for itself (the fields
// its levels ask, from an empty chart record); over a chart shown they are left as they were.
#include "common/ImpressionQt.h"
#include "FixtureDispatch.h"

#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "core/Restaurer.h"

namespace essai_commande_carte {

namespace {

using CommandeCarteTest = FixtureDispatch;

TEST_F(CommandeCarteTest, TransitsAskedWithNoChartShownSetTheSecondEntryLevelUpForThemselves)
{
    const Restaurer<decltype(NiveauxSaisie)> garde(NiveauxSaisie);
    struct Cas {
        const char* quoi;
        int16_t avant, niveau2;
    };
    // The second level's record last held the fields of a natal chart (78).
    const Cas cas[] = {{"no chart shown", kAucuneCommande, 74}, {"a natal chart shown", 78, 78}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        NiveauxSaisie.TypeSaisie = -1;
        NiveauxSaisie.Niveaux[1].Commande = 78;
        CommandeCarte = c.avant;
        CommandeCourante = 74;
        EXPECT_TRUE(AS::SetCommandeCarte());
        EXPECT_EQ(CommandeCarte, 74);
        EXPECT_EQ(NiveauxSaisie.Niveaux[1].Commande, c.niveau2);
    }
}

}  // namespace

}  // namespace essai_commande_carte
