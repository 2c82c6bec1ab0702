// The heliocentric chart as a map of the solar system: the radius of a distance by scale (1 AU at
// 90 units and 10 AU at 180 on the logarithmic scale, 150 units an AU from the Sun to Mars, 6 from
// Jupiter to Pluto), the bodies each scale shows, the legend's order, the grid, and the chart put
// back after the orbits were computed.
#include "astrogeo/CarteDistances.h"
#include "drawing/EtatDessin.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "drawing/FixtureDessin.h"
#include "options/Options.h"

#include <gtest/gtest.h>
#include <cmath>

namespace essai_test_carte_distances {

namespace {

TEST(CarteDistances, TheRadiusOfADistanceByScale)
{
    struct Cas {
        double distance;
        int16_t echelle;
        double rayon;
    } cas[] = {{1, 0, 90},   {10, 0, 180}, {100, 0, 270}, {0.5, 0, 90 * (1 + std::log10(0.5))},
               {0, 0, 0},    {1.5, 1, 225}, {0, 1, 0},     {30, 2, 180},
               {5.2, 2, 31.2}};
    for (const Cas& c : cas) EXPECT_NEAR(AZI::RayonDistance(c.distance, c.echelle), c.rayon, 1e-9) << c.distance;
    EXPECT_EQ(AZI::PeriodeOrbitale(1), 0);
    EXPECT_EQ(AZI::PeriodeOrbitale(5), 11.86);
    EXPECT_EQ(AZI::PeriodeOrbitale(10), 0);
}

class Distances : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_str = OptStr;
        m_distances = DistancePoint;
        m_longitudes = LongitudeTropicalePoint;
        m_jours = JourJulienSlot;
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        CommandeCarte = CommandeCourante = 107;
        SlotCourant = 0;
        OptStr[10] = QStringLiteral("11111111110000000000000000000000000000000000000");
        DistancePoint[0].fill(0);
        // The Earth, the Moon, Mercury, Mars, Jupiter (AU), at heliocentric longitude 0.
        const std::pair<int, float> corps[] = {{0, 1.0f}, {1, 0.00257f}, {2, 0.4f}, {4, 1.52f}, {5, 5.2f}};
        for (const auto& [p, d] : corps) DistancePoint[0][size_t(p)] = d;
        LongitudeTropicalePoint[0].fill(0);
        LongitudeTropicalePoint[0][4] = M_PI / 2;
        JourJulienSlot[0] = 0;   // 2000 January 1.5
        OptInt[8] = 100;
    }
    void TearDown() override
    {
        OptStr = m_str;
        DistancePoint = m_distances;
        LongitudeTropicalePoint = m_longitudes;
        JourJulienSlot = m_jours;
        FixtureDessin::TearDown();
    }

private:
    decltype(OptStr) m_str;
    decltype(DistancePoint) m_distances;
    decltype(LongitudeTropicalePoint) m_longitudes;
    decltype(JourJulienSlot) m_jours;
};

TEST_F(Distances, EachScaleShowsItsPartOfTheSystemAndNeverTheMoon)
{
    struct Cas {
        int16_t echelle;
        std::vector<int16_t> legende;   // from the first line written
    } cas[] = {{0, {5, 4, 2, 0}}, {1, {4, 2, 0}}, {2, {5}}};
    for (const Cas& c : cas) {
        std::vector<int16_t> lus;
        for (const AZI::LigneLegende& l : AZI::LegendeDistances(c.echelle)) lus.push_back(l.point);
        EXPECT_EQ(lus, c.legende) << c.echelle;
        EXPECT_FALSE(AZI::EstPointCarteDistances(1, c.echelle));
    }
    EXPECT_EQ(AZI::LegendeDistances(0).front().distance, QStringLiteral("5.200"));
    // A body left out of the selection is not shown.
    OptStr[10][4] = u'0';
    EXPECT_FALSE(AZI::EstPointCarteDistances(4, 0));
}

// A secondary body (point 10) is inner or outer by the number of its glyph, whatever its point
// number; a glyph of neither list keeps the rule by number (10 is beyond Jupiter's 5).
TEST_F(Distances, ASecondaryBodyIsInnerOrOuterByItsGlyph)
{
    const int16_t glyphe = NumerosSymbolesPoints[10], glyphe4 = NumerosSymbolesPoints[4];
    OptStr[10][10] = u'1';
    DistancePoint[0][10] = 2.77f;
    struct Cas {
        int16_t glyphe;
        bool interieur, exterieur;   // shown by scale 1 (inner bodies), by scale 2 (outer bodies)
    } cas[] = {{89, true, false},  {91, true, false},  {101, true, false}, {208, true, false},
               {93, false, true},  {100, false, true}, {207, false, true}, {211, false, true},
               {214, false, true}, {92, false, true},  {300, false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.glyphe);
        NumerosSymbolesPoints[10] = c.glyphe;
        EXPECT_EQ(AZI::EstPointCarteDistances(10, 1), c.interieur);
        EXPECT_EQ(AZI::EstPointCarteDistances(10, 2), c.exterieur);
        EXPECT_TRUE(AZI::EstPointCarteDistances(10, 0));
    }
    // Mars is no secondary body: a glyph of the outer list leaves it inside.
    NumerosSymbolesPoints[4] = 95;
    EXPECT_TRUE(AZI::EstPointCarteDistances(4, 1));
    EXPECT_FALSE(AZI::EstPointCarteDistances(4, 2));
    NumerosSymbolesPoints[10] = glyphe;
    NumerosSymbolesPoints[4] = glyphe4;
}

TEST_F(Distances, TheMapDrawsItsGridItsBodiesAndPutsTheChartBack)
{
    const auto distances = DistancePoint[0];
    const auto longitudes = LongitudeTropicalePoint[0];
    ecran->Vider();
    AZI::DessinerCarteDistances(2);
    // Scale 2: 15 lines each way 60 units (10 AU) apart, 420 units each side.
    int grille = 0;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
        if ((std::fabs(std::fabs(p.debut.x()) - 420) < 1e-3 && std::fabs(p.fin.x() + p.debut.x()) < 1e-3)
            || (std::fabs(std::fabs(p.debut.y()) - 420) < 1e-3 && std::fabs(p.fin.y() + p.debut.y()) < 1e-3))
            ++grille;
    EXPECT_EQ(grille, 30);
    // Jupiter at longitude 0: on the left of the Sun (angle pi), 31.2 units away, a line to it.
    bool jupiter = false;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment))
        if (p.debut == QPointF(0, 0) && std::fabs(p.fin.x() + 31.2) < 1e-3 && std::fabs(p.fin.y()) < 1e-3)
            jupiter = true;
    EXPECT_TRUE(jupiter);
    // The legend writes Jupiter's distance.
    bool texte = false;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
        texte = texte || p.texte == QStringLiteral("5.200");
    EXPECT_TRUE(texte);
    // The orbit's computations are undone.
    for (size_t p = 0; p < 10; ++p) {
        EXPECT_EQ(DistancePoint[0][p], p == 23 ? DistancePoint[0][p] : distances[p]) << p;
        EXPECT_EQ(LongitudeTropicalePoint[0][p], longitudes[p]) << p;
    }
    EXPECT_EQ(SlotCourant, 0);
}

}  // namespace

}  // namespace essai_test_carte_distances
