// The natal chart on the graphic cycles: the house cusps on every kind of axis (the declination of
// each cusp on a declination axis, the first six when north and south are folded, the axes only
// for the special house systems), the natal aspects of the kind plotted (the parallels on a
// declination axis) and the natal points' lines in dark grey.

#include "EnvironnementEphemerides.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Restaurer.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_cycles_natals {

namespace {

using namespace GraphicEphemeris;

constexpr double kDeg = M_PI / 180;

class CyclesNatals : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_ephemerides::Preparer();
        JourJulienSlot[1] = 8765.5;
        OptInt[113] = 1;
        OptInt[217] = 0;
        OptInt[170] = 1;
        OptInt[161] = 0;
        OptInt[162] = 0;
        OptInt[174] = 0;
        OptInt[175] = 6;
        OptStr[21] = QString(47, u'0');
        OptStr[21][0] = u'2';
        OptStr[30] = QString(30, u'1');
        TypeDisposition = 0;
        // Natal cusps at 10°, 40° ... 340°, the ecliptic's obliquity of J2000.0.
        SystemeMaisonsSlot[0] = 0;
        ObliquiteSlot[0] = 23.4392911 * kDeg;
        for (size_t i = 0; i < 12; ++i) CuspesSlot[0][i] = CuspesTropicalesSlot[0][i] = (10 + 30.0 * i) * kDeg;
    }
    void TearDown() override { ObliquiteSlot[0] = 0; }
    Restaurer<int16_t> systeme{SystemeMaisonsSlot[0]};
    Restaurer<QString> points{OptStr[9]}, aspects{OptStr[37]}, transits{OptStr[21]}, passages{OptStr[30]};
};

// Each cusp's line: at its longitude on the longitude axis; on a folded declination axis the six
// first at the declination of their ecliptic longitude (astronomy-engine 2.1.19,
// Rotation_ECL_EQJ of the unit vector at 10°, 40° ... 160°: 3.960759, 14.814244, 21.949429,
// 23.062427, 17.741009, 7.819210 degrees); with north and south told apart all twelve, the southern
// ones negative; on the transits' latitude axis the ecliptic itself; a system of axes keeps its axes.
TEST_F(CyclesNatals, TheHouseCuspsStandOnEveryKindOfAxis)
{
    OptInt[113] = 0;
    ParametresGraphique p = ParametresDesOptions(81);
    ASSERT_EQ(p.cuspides.size(), 12u);
    EXPECT_NEAR(p.cuspides[3].second, 100 * kDeg, 1e-12);

    OptInt[113] = 1;
    p = ParametresDesOptions(81);
    const double declinaisons[6] = {3.960759, 14.814244, 21.949429, 23.062427, 17.741009, 7.819210};
    ASSERT_EQ(p.cuspides.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.cuspides[i].first, static_cast<int16_t>(i + 1));
        EXPECT_NEAR(p.cuspides[i].second / kDeg, declinaisons[i], 1e-4);   // 0.36"
    }
    // Drawn: a line a cusp, the house named near both ends of it.
    SurfaceEnregistreuse s(QSize(1200, 800), 96);
    s.Scale(0, 0, 1200, 800);
    p.fin = p.debut + 5;
    p.couleurCuspides = 0x123456;
    const Graphique g = Dessiner(s, p, [](int16_t, double) { return 0.1; });
    EXPECT_EQ(g.cuspides, 6);
    int noms = 0;
    for (const auto& prim : s.Primitives())
        if (prim.genre == PrimitiveDessin::Genre::Texte && prim.couleur == 0x123456) ++noms;
    EXPECT_EQ(noms, 12);

    OptInt[217] = 1;
    p = ParametresDesOptions(81);
    ASSERT_EQ(p.cuspides.size(), 12u);
    EXPECT_NEAR(p.cuspides[6].second / kDeg, -declinaisons[0], 1e-4);

    OptInt[113] = 2;
    p = ParametresDesOptions(81);
    ASSERT_EQ(p.cuspides.size(), 12u);
    for (const auto& c : p.cuspides) EXPECT_EQ(c.second, 0.0);

    OptInt[113] = 1;
    OptInt[217] = 0;
    SystemeMaisonsSlot[0] = -1;
    p = ParametresDesOptions(81);
    ASSERT_EQ(p.cuspides.size(), 2u);
    EXPECT_EQ(p.cuspides[0].first, 1);
    EXPECT_EQ(p.cuspides[1].first, 4);

    // Without the cusps' passage, none.
    OptStr[30] = QString(30, u'0');
    EXPECT_TRUE(ParametresDesOptions(81).cuspides.empty());
}

// The natal aspects of the chosen list that suit the axis: the aspects of the longitudes on a
// longitude axis, the parallel and the contra-parallel on a declination axis, the parallel alone
// when the values are folded (both would fall on one line).
TEST_F(CyclesNatals, TheNatalAspectsAreThoseOfTheKindPlotted)
{
    OptInt[161] = 1;
    OptInt[162] = 1;
    OptStr[9] = QString(47, u'0');
    OptStr[9][0] = u'1';
    OptStr[37] = QStringLiteral("01 04 07 31 32 ");
    struct Cas {
        const char* nom;
        int16_t genre, nordSud;
        std::vector<int16_t> attendus;
    } cas[] = {
        {"longitude", 0, 1, {1, 4, 7}},
        {"declination told apart", 1, 1, {31, 32}},
        {"declination folded", 1, 0, {31}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        OptInt[113] = c.genre;
        OptInt[217] = c.nordSud;
        const ParametresGraphique p = ParametresDesOptions(81);
        ASSERT_EQ(p.pointsNatals.size(), 1u);
        EXPECT_EQ(p.aspectsNatals, c.attendus);
    }
}

// A natal point's line across the plot is dark grey, whatever the point's own colour.
TEST_F(CyclesNatals, ANatalPointsLineIsDarkGrey)
{
    ParametresGraphique p;
    p.points = {};
    p.pointsNatals = {{4, 100 * kDeg}};
    SurfaceEnregistreuse s(QSize(1200, 800), 96);
    s.Scale(0, 0, 1200, 800);
    const Graphique g = Dessiner(s, p, [](int16_t, double) { return 0.0; });
    const int y = static_cast<int>(std::lround(g.trace.haut + 100.0 / 360 * g.trace.hauteur));
    int lignes = 0;
    for (const auto& prim : s.Primitives())
        if (prim.genre == PrimitiveDessin::Genre::Polyligne && prim.pointsPixels.size() == 2 &&
            std::abs(prim.pointsPixels[0].y() - y) <= 1) {
            ++lignes;
            EXPECT_EQ(prim.plume.Couleur, 0x808080);
        }
    EXPECT_EQ(lignes, 1);
}

}  // namespace

}  // namespace essai_cycles_natals
