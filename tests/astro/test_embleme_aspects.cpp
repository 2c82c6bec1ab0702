// The aspect emblem: the planet groups cut by wide gaps and the emblem they select.
#include "astro/EmblemeAspects.h"
#include "core/Ressources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_embleme_aspects {

namespace {

using Longitudes = std::array<double, 10>;

Longitudes Decaler(Longitudes l, double d)
{
    for (double& x : l) x = std::fmod(x + d + 360, 360);
    return l;
}

TEST(EmblemeAspects, EvenSpreadIsTheRosette)
{
    // Every gap 36 degrees: no wide gap, no group.
    const auto r = Blason::CalculerBlason({0, 36, 72, 108, 144, 180, 216, 252, 288, 324});
    EXPECT_EQ(r.numero, 1);
    EXPECT_TRUE(r.groupes.empty());
    EXPECT_TRUE(r.lettres.isEmpty());
}

TEST(EmblemeAspects, OneGroupByTheWidthOfItsEmptyArc)
{
    struct Cas {
        double ecart;   // the one empty arc
        int16_t numero;
    };
    // Ten planets 16 degrees apart, then the empty arc closes the circle.
    for (const Cas& c : {Cas{216, 3}, Cas{240, 4}}) {
        SCOPED_TRACE(c.ecart);
        const double pas = (360 - c.ecart) / 9;
        Longitudes l{};
        for (size_t i = 0; i < 10; ++i) l[i] = 100 + pas * double(i);
        const auto r = Blason::CalculerBlason(l);
        ASSERT_EQ(r.groupes.size(), 1u);
        EXPECT_EQ(r.lettres, QStringLiteral("P"));
        EXPECT_EQ(r.groupes[0].premier, 0);
        EXPECT_EQ(r.groupes[0].dernier, 9);
        EXPECT_NEAR(r.groupes[0].largeur, 360 - c.ecart, 1e-9);
        EXPECT_EQ(r.numero, c.numero);
    }
}

TEST(EmblemeAspects, SixGroupsAreTheHexagram)
{
    const auto r = Blason::CalculerBlason({0, 1, 60, 61, 120, 121, 180, 181, 240, 300});
    EXPECT_EQ(r.groupes.size(), 6u);
    EXPECT_EQ(r.lettres.size(), 6);
    EXPECT_EQ(r.numero, 44);
    EXPECT_EQ(Blason::GetNomBlason(44), Ressources::Texte(4555));
    EXPECT_TRUE(Blason::GetNomBlason(0).isEmpty());
}

TEST(EmblemeAspects, AGapOfFortyEightIsWideOnlyThroughItsNeighbours)
{
    // Nine planets 10 degrees apart, the tenth 48 (or 48.01) degrees further on.
    for (double ecart : {48.0, 48.01}) {
        SCOPED_TRACE(ecart);
        Longitudes l{};
        for (size_t i = 0; i < 9; ++i) l[i] = 10.0 * double(i);
        l[9] = 80 + ecart;
        const auto r = Blason::CalculerBlason(l);
        EXPECT_NEAR(r.ecarts[8], ecart, 1e-9);
        EXPECT_NEAR(r.larges[8], ecart > 48 ? ecart : 0.0, 1e-9);
    }
}

TEST(EmblemeAspects, APlanetAtZeroDegreesGroupsLikeAnyOther)
{
    // Two groups of five planets, 60 degrees wide, facing each other: the hourglass. The group
    // that starts at exactly 0 degrees counts as a group; the same chart turned by one degree
    // gives the same emblem.
    const Longitudes l{0, 15, 30, 45, 60, 180, 195, 210, 225, 240};
    const auto r = Blason::CalculerBlason(l);
    ASSERT_EQ(r.groupes.size(), 2u);
    EXPECT_EQ(r.lettres, QStringLiteral("PP"));
    EXPECT_EQ(r.numero, 9);
    for (double d : {1.0, 100.0, 180.0}) {
        const auto t = Blason::CalculerBlason(Decaler(l, d));
        EXPECT_EQ(t.lettres, r.lettres) << d;
        EXPECT_EQ(t.numero, r.numero) << d;
    }
}

}  // namespace

namespace {

TEST(EmblemeAspects, CentresExactly110DegreesApartTakeTheMiddleState)
{
    // Two narrow groups (20 degrees): 109 degrees apart they are the retort (11); exactly 110
    // apart they take the middle state, which no rule of two narrow groups names (0).
    const auto proche = Blason::CalculerBlason({0, 5, 10, 15, 20, 109, 114, 119, 124, 129});
    EXPECT_EQ(proche.lettres, QStringLiteral("PP"));
    EXPECT_EQ(proche.numero, 11);
    const auto ecart = Blason::CalculerBlason({0, 5, 10, 15, 20, 110, 115, 120, 125, 130});
    EXPECT_EQ(ecart.lettres, QStringLiteral("PP"));
    EXPECT_EQ(ecart.numero, 0);
}

}  // namespace

}  // namespace essai_embleme_aspects
