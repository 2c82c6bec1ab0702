// The fixed-star positions settings: a stored catalogue without a button or without its file
// opens on the current star file, a domitude value without a button on Placidus, and OK stores
// the buttons' values.
#include "dialoguesoptions/EtoilesPositions.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_etoiles_positions {

TEST(EtoilesPositions, ValuesWithoutAButtonOpenOnTheFactoryChoices)
{
    const auto garde = InstantaneOptions::Prendre();
    const std::vector<EtoilesPositions::Catalogue> catalogues{{1, QStringLiteral("StarAll"), true},
                                                              {0, QStringLiteral("Star"), false}};
    OptInt[141] = 3;   // no button under an ordinary start
    OptInt[272] = 6;
    OptInt[121] = 1;
    OptInt[122] = 0;
    OptInt[123] = 5;
    EtoilesPositions::Etat e = EtoilesPositions::Ouvrir(catalogues);
    EXPECT_EQ(e.catalogue, 1);   // the current star file, even missing
    EXPECT_EQ(e.domitude, 0);
    EXPECT_EQ(e.niveaux, (std::array<bool, 4>{true, false, false, false}));
    EtoilesPositions::Accepter(e, catalogues);
    EXPECT_EQ(OptInt[141], 0);
    EXPECT_EQ(OptInt[272], 2);
    EXPECT_EQ(OptInt[123], 0);
    OptInt[141] = 1;
    OptInt[272] = 7;
    e = EtoilesPositions::Ouvrir(catalogues);
    EXPECT_EQ(e.catalogue, 0);
    EXPECT_EQ(e.domitude, 3);
    garde.Remettre();
}

}  // namespace essai_etoiles_positions
