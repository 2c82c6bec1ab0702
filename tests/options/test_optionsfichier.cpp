#include "options/Options.h"

#include <gtest/gtest.h>

TEST(TableauxOptions, BornesDesTableaux) {
    EXPECT_EQ(OptInt.size(), 501u);
    EXPECT_EQ(OptInt2.size(), 501u);
    EXPECT_EQ(OptStr.size(), 101u);
    EXPECT_EQ(OptCouleur.size(), 280u);
    EXPECT_EQ(OptReel.size(), 151u);
    EXPECT_EQ(OptSimple.size(), 11u);
    EXPECT_EQ(OptZod.size(), 13u);
    EXPECT_EQ(OptPointsDef.size(), 47u);
    EXPECT_EQ(OptMiPoints.size(), 47u);
}
