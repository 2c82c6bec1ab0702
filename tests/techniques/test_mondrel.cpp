// The tree of houses and rulers: the twelve positions of the figure, the trees of each choice and
// the rulers of the houses in the esoteric scheme (Aries Mercury, Taurus Vulcan, Gemini Venus,
// Cancer Neptune, Leo the Sun, Virgo the Moon, Libra Uranus, Scorpio Mars, Sagittarius the Earth,
// Capricorn Saturn, Aquarius Jupiter, Pisces Pluto, as the esoteric tradition lists them), on equal
// houses from 15 Aries.
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "techniques/InstallationUranien.h"
#include "techniques/Mondrel.h"

#include <gtest/gtest.h>

namespace essai_mondrel {

namespace {

TEST(Mondrel, ThePositionsAndTheTreesOfEachChoice)
{
    struct Cas {
        int maison;
        double x, y;
    };
    const Cas cas[] = {{1, -2, 1}, {2, -2, 0}, {3, -2, -1}, {4, 0, 2}, {5, 0, 1},  {6, 0, 0},
                       {7, 2, 1},  {8, 2, 0},  {9, 2, -1},  {10, 0, 0}, {11, 0, -1}, {12, 0, -2}};
    for (const Cas& c : cas) {
        const auto p = Mondrel::PositionMaison(c.maison, 0, 2, 1);
        EXPECT_EQ(p[0], c.x) << c.maison;
        EXPECT_EQ(p[1], c.y) << c.maison;
    }
    EXPECT_EQ(Mondrel::ArbresDuChoix(0), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(Mondrel::ArbresDuChoix(2), (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(Mondrel::ArbreNumero(6).schema, 8);
    EXPECT_EQ(Mondrel::ArbreNumero(4).x0, -65);
    EXPECT_EQ(Mondrel::ArbreNumero(5).echelle, 0.6);
}

TEST(Mondrel, TheEsotericRulersOfTheHouses)
{
    // The elements of the hypothetical planets come from the Uranian techniques, as at start-up.
    Techniques::InstallerUranien();
    const auto cuspes = CuspesSlot;
    const auto longitudes = LongitudePoint;
    for (size_t i = 0; i < 12; ++i) CuspesSlot[0][i] = (15.0 + 30.0 * double(i)) * FC::Degre;
    const double l[10] = {20, 130, 45, 250, 100, 330, 290, 190, 80, 220};   // Sun to Pluto
    for (size_t p = 0; p < 10; ++p) LongitudePoint[0][p] = l[p] * FC::Degre;
    const auto fixture = LongitudePoint;
    const auto dates = JourJulienCalculSlot;
    const auto m = Mondrel::MaisonsArbre(7, 0);
    struct Cas {
        int maison;
        int16_t maitre, signeMaitre;
    };
    const Cas cas[] = {
        {1, 2, 1},    // Aries: Mercury, at 45 in Taurus
        {3, 3, 8},    // Gemini: Venus, at 250 in Sagittarius
        {5, 0, 0},    // Leo: the Sun at 20 Aries
        {6, 1, 4},    // Virgo: the Moon at 130 Leo
        {9, 47, 6},   // Sagittarius: the Earth, opposite the Sun: 200, Libra
        {12, 9, 7},   // Pisces: Pluto at 220 Scorpio
    };
    for (const Cas& c : cas) {
        const Mondrel::Maison& h = m[size_t(c.maison - 1)];
        EXPECT_EQ(h.signeCuspide, c.maison - 1) << c.maison;
        EXPECT_EQ(h.maitre, c.maitre) << c.maison;
        EXPECT_EQ(h.signeMaitre, c.signeMaitre) << c.maison;
    }
    // Taurus is ruled by the hypothetical planet of elements kind 92, computed on a scratch copy:
    // point 23 of the chart and its moments are not touched.
    EXPECT_EQ(m[1].maitre, 92);
    EXPECT_TRUE(m[1].signeMaitre >= 0 && m[1].signeMaitre < 12);
    EXPECT_EQ(JourJulienCalculSlot, dates);
    EXPECT_EQ(LongitudePoint, fixture);
    CuspesSlot = cuspes;
    LongitudePoint = longitudes;
}

}  // namespace

}  // namespace essai_mondrel
