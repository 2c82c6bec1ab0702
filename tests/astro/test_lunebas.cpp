#include "astro/LuneBas.h"

#include <gtest/gtest.h>

namespace essai_lunebas {

namespace {
constexpr double kDegre = 0.0174532925199433;
}

TEST(LuneBas, NodesAndApogeeAtTwoDates)
{
    struct Cas { double jour, noeudMoyen, noeudVrai, apogeeMoyen, apogeeVrai; };
    const Cas cas[] = {
        {0, 125.0446, 123.9610, 263.353, 252.9262},
        {3652.5, -68.36900, -68.9191, 310.25427, 297.7701},
    };
    for (const Cas& c : cas) {
        const double nm = LuneBas::CalculerNoeudMoyen(c.jour);
        const double am = LuneBas::CalculerApogeeMoyen(c.jour);
        EXPECT_NEAR(nm / kDegre, c.noeudMoyen, 0.00001) << c.jour;
        EXPECT_NEAR(LuneBas::CalculerNoeudVrai(c.jour, nm) / kDegre, c.noeudVrai, 0.0001) << c.jour;
        EXPECT_NEAR(am / kDegre, c.apogeeMoyen, 0.00001) << c.jour;
        EXPECT_NEAR(LuneBas::CalculerApogeeVrai(c.jour, am) / kDegre, c.apogeeVrai, 0.0001) << c.jour;
    }
    EXPECT_NEAR(LuneBas::CalculerNoeudMoyen(0), 2.182439981839302, 1e-12);
    EXPECT_NEAR(LuneBas::CalculerApogeeMoyen(0), 4.596376945004628, 1e-12);
}

TEST(LuneBas, TrueValuesAddTheMeanTheyAreGiven)
{
    const double periodique = LuneBas::CalculerNoeudVrai(1234.5, 0);
    EXPECT_DOUBLE_EQ(LuneBas::CalculerNoeudVrai(1234.5, 1.0), 1.0 + periodique);
    EXPECT_NE(periodique, 0.0);
}

// The node's motion over 2h from one evaluation of the terms matches the node worked out at both
// ends, from antiquity to the far future and for the half-day of the daily motions and wider.
TEST(LuneBas, TrueNodeSpreadFromOneEvaluationMatchesBothEnds)
{
    for (double jour = -1100000; jour <= 1100000; jour += 9876.54321) {
        for (double h : {0.25, 0.5, 1.0}) {
            const double apres = LuneBas::CalculerNoeudVrai(jour + h, LuneBas::CalculerNoeudMoyen(jour + h));
            const double avant = LuneBas::CalculerNoeudVrai(jour - h, LuneBas::CalculerNoeudMoyen(jour - h));
            // 1e-10 radian over half a day: 1e-5 second of arc a day.
            EXPECT_NEAR(LuneBas::EcartNoeudVrai(jour, h), apres - avant, 1e-10) << jour << " " << h;
        }
    }
}

}  // namespace essai_lunebas
