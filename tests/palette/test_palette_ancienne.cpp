// The older palette's layout by palette group (rows, columns, the group's previous button), its
// tab letters and visibility, the tab area's height, and the choice of the layout at start-up.
#include "palette/GestionRevaru.h"
#include "palette/PaletteAncienne.h"

#include <gtest/gtest.h>

namespace essai_palette_ancienne {

using namespace GestionRevaruOld;

TEST(PaletteAncienne, FiveButtonsOfAGroupOfThreeFillTwoRows)
{
    const int w = 730, k = 300;
    std::vector<BoutonAncien> b;
    // Commands 41 to 45, all in group 1, runnable and of one size, so only the wrapping decides
    // the places.
    for (int16_t i = 0; i < 5; ++i) b.push_back({int16_t(41 + i), 1, true, w, k});
    const DispositionAncienne d = DisposerBoutonsPalette(b, false);
    ASSERT_EQ(d.places.size(), 5u);
    // Three buttons of 730 fill the first row at lefts 40, 770 and 1500; the fourth goes back to
    // left 40 and one button height down, from 205 to 505.
    const int attendus[5][2] = {{40, 205}, {40 + w, 205}, {40 + 2 * w, 205}, {40, 205 + k}, {40 + w, 205 + k}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(d.places[i].gauche, attendus[i][0]) << i;
        EXPECT_EQ(d.places[i].haut, attendus[i][1]) << i;
    }
    EXPECT_EQ(d.lettres, QStringLiteral("T"));
}

TEST(PaletteAncienne, GroupTwentyThreeStacksOneARow)
{
    std::vector<BoutonAncien> b;
    // The same start at 40, 205, but group 23 never moves right: the tops run 205, 505, 805.
    for (int16_t i = 0; i < 3; ++i) b.push_back({int16_t(12 + i), 23, true, 2200, 300});
    const DispositionAncienne d = DisposerBoutonsPalette(b, false);
    ASSERT_EQ(d.places.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.places[i].gauche, 40);
        EXPECT_EQ(d.places[i].haut, 205 + int(i) * 300);
    }
    EXPECT_EQ(d.lettres, QStringLiteral("A"));
}

TEST(PaletteAncienne, ButtonsThatCannotRunTakeNoPlaceAndHideTheTabs)
{
    // One button from each of three groups, all with the availability flag false, so neither a
    // place nor a tab letter may come out.
    std::vector<BoutonAncien> b{{0, 20, false, 1100, 300}, {18, 10, false, 550, 300}, {53, 3, false, 1000, 300}};
    DispositionAncienne d = DisposerBoutonsPalette(b, false);
    EXPECT_TRUE(d.places.empty());
    EXPECT_TRUE(d.lettres.isEmpty());
    EXPECT_FALSE(d.picTab);
    EXPECT_FALSE(d.picTU);
    // A refresh button of group 3 keeps the window shown without tabs.
    b[2].disponible = true;
    d = DisposerBoutonsPalette(b, false);
    EXPECT_FALSE(d.picTab);
    EXPECT_TRUE(d.picTU);
}

TEST(PaletteAncienne, TheClassicalFrameAloneGivesTheLetterPAndTheFixedHeight)
{
    std::vector<BoutonAncien> b{{59, 40, true, 730, 300}, {60, 40, true, 730, 300}};
    const DispositionAncienne d = DisposerBoutonsPalette(b, true);
    EXPECT_EQ(d.lettres, QStringLiteral("P"));
    EXPECT_TRUE(d.places.empty());   // design places
    // The empty places go with a recorded position: the group still counts for the tabs though its
    // buttons are not laid out here.
    EXPECT_EQ(d.positions[3], 1);
    EXPECT_EQ(HauteurOnglets(d, 0, 1000, 2000), 4350);
    const DispositionAncienne vide = DisposerBoutonsPalette({}, false);
    EXPECT_EQ(HauteurOnglets(vide, 5, 1000, 2000), 4350);
    // Without the fixed height, the larger of the last two arguments plus 400 is expected: 2000
    // gives 2400, and 3000 below gives 3400.
    EXPECT_EQ(HauteurOnglets(vide, 0, 1000, 2000), 2400);
    EXPECT_EQ(HauteurOnglets(vide, 0, 3000, 2000), 3400);
}

TEST(PaletteAncienne, AllThreeTabsInTheirOrder)
{
    // Group 1, which gives the T, is passed second, so the letters cannot simply follow the order
    // of the buttons.
    std::vector<BoutonAncien> b{{61, 30, true, 730, 300}, {41, 1, true, 730, 300}, {22, 11, true, 730, 300}};
    EXPECT_EQ(DisposerBoutonsPalette(b, false).lettres, QStringLiteral("TPA"));
}

TEST(ChoixPalette, TheFileSettingAndTheStartCodes)
{
    EXPECT_TRUE(GestionRevaru::ChoixPaletteOnglets(QStringLiteral("1"), 0));
    EXPECT_FALSE(GestionRevaru::ChoixPaletteOnglets(QStringLiteral("0"), 0));
    EXPECT_FALSE(GestionRevaru::ChoixPaletteOnglets(QString(), 0));
    // The start code outranks the setting both ways: 39 refuses the tabs despite "1", and 40
    // grants them despite "0".
    EXPECT_FALSE(GestionRevaru::ChoixPaletteOnglets(QStringLiteral("1"), 39));
    EXPECT_TRUE(GestionRevaru::ChoixPaletteOnglets(QStringLiteral("0"), 40));
}

}  // namespace essai_palette_ancienne
