// The composite chart (midpoints of two charts) and the logarithmic life-time scale.

#include "astro/PointsConfigurables.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "core/Commandes.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "common/LangueChargee.h"
#include "test_positions_fixture.h"

#include <cmath>

namespace essai_composites {

using namespace test_positions;

namespace {

constexpr double kAnnee = 365.24219647;

// The chart slots lent to the foundations (their midpoint and opposite-point routines).
inline bool g_calculEnCours = false;
inline void PreterSlots()
{
    FC::donneesSlots = {&LongitudePoint[0][0], &LongitudeTropicalePoint[0][0], &LatitudePoint[0][0],
                        &DistancePoint[0][0], &VitessePoint[0][0], &EtatPointSlot[0][0], JourJulienSlot.data(),
                        &SlotCourant, &g_calculEnCours};
}

class Composites : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        ASTHEME::PreterTablePointsSupplementaires();
        for (auto& p : TablePointsSupplementaires) p = PointSupplementaire{};
        Voisins.AjouterPointFictif = nullptr;
        PreterSlots();
        for (int s = 0; s < 4; ++s) {
            for (int p = 0; p < 47; ++p) {
                LongitudePoint[s][p] = LongitudeTropicalePoint[s][p] = 0;
                LatitudePoint[s][p] = 0.01;
                DistancePoint[s][p] = 1;
                VitessePoint[s][p] = 0.01f;
                EtatPointSlot[s][p] = 0;
            }
        }
    }
    void TearDown() override
    {
        FC::donneesSlots = {};
        Voisins.AjouterPointFictif = nullptr;
        PositionsTest::TearDown();
    }

    // Point p of slot s at a longitude in degrees (tropical chart).
    static void Placer(int s, int p, double degres)
    {
        LongitudePoint[s][p] = LongitudeTropicalePoint[s][p] = degres * kDeg;
    }
};

}  // namespace

// Midpoints by the composite option: 1 the plain mean, any other value the nearer midpoint;
// cusps likewise; no latitude, distance or speed for the midpoints.
TEST_F(Composites, MidpointsOfTheTwoCharts)
{
    const struct {
        double a, b;
        double plus;    // nearer midpoint
        double moyen;   // plain mean
    } cas[] = {
        {350, 20, 5, 185},
        {10, 100, 55, 55},
        {100, 10, 55, 55},
        {300, 100, 20, 200},
        {179, 359, 269, 269},
        {200, 30, 115, 115},
        {20, 250, 315, 135},
    };
    for (int option : {0, 1}) {
        OptInt[191] = static_cast<int16_t>(option);
        for (int k = 0; k < 7; ++k) {
            Placer(0, k, cas[k].a);
            Placer(1, k, cas[k].b);
            CuspesSlot[0][k] = CuspesTropicalesSlot[0][k] = cas[k].a * kDeg;
            CuspesSlot[1][k] = CuspesTropicalesSlot[1][k] = cas[k].b * kDeg;
        }
        ASTHEME::CalculerThemeComposite(0, 1);
        for (int k = 0; k < 7; ++k) {
            const double attendu = option == 1 ? cas[k].moyen : cas[k].plus;
            EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][k]), attendu), 0, 1e-9) << option << " " << k;
            EXPECT_NEAR(EcartDegres(Degres(LongitudeTropicalePoint[2][k]), attendu), 0, 1e-9) << k;
            EXPECT_NEAR(EcartDegres(Degres(CuspesSlot[2][k]), attendu), 0, 1e-9) << k;
            EXPECT_NEAR(EcartDegres(Degres(CuspesTropicalesSlot[2][k]), attendu), 0, 1e-9) << k;
            EXPECT_EQ(LatitudePoint[2][k], 0);
            EXPECT_EQ(DistancePoint[2][k], 0);
            EXPECT_EQ(VitessePoint[2][k], 360000.0f);
        }
    }
}

// A point that is not shown in the composite is left as it was.
TEST_F(Composites, OnlySelectedPoints)
{
    OptStr[10] = OptStr[11] = OptStr[20] = QString(47, u'1');
    OptStr[10][3] = OptStr[11][3] = OptStr[20][3] = u'0';
    Placer(0, 3, 10);
    Placer(1, 3, 30);
    Placer(2, 3, 123);
    Placer(0, 2, 10);
    Placer(1, 2, 30);
    ASTHEME::CalculerThemeComposite(0, 1);
    EXPECT_NEAR(Degres(LongitudePoint[2][3]), 123, 1e-9);
    EXPECT_NEAR(Degres(LongitudePoint[2][2]), 20, 1e-9);
}

// In the "nearer midpoint, both ways" mode a pair 150 degrees apart with the first chart ahead
// gets an extra point opposite the midpoint; 150 degrees the other way gets none.
TEST_F(Composites, OppositePointFor150Degrees)
{
    OptInt[191] = 2;
    NomsPoints[13] = QStringLiteral("Soleil");
    int appels = 0;
    Voisins.AjouterPointFictif = [&appels](int16_t code, int16_t) -> int16_t {
        ++appels;
        return code == 0 ? 40 : -1;
    };
    OptStr[20][40] = u'0';
    Placer(0, 0, 160.01);
    Placer(1, 0, 10);
    ASTHEME::CalculerThemeComposite(0, 1);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(OptStr[20][40], u'1');
    const PointSupplementaire& p = TablePointsSupplementaires[40 - 24];
    EXPECT_EQ(p.Type, 4);
    EXPECT_EQ(p.Code, 0);
    EXPECT_EQ(p.Code2, 0);
    EXPECT_EQ(p.NomLong, QStringLiteral("Soleil/Soleil"));
    EXPECT_NEAR(Degres(LongitudePoint[2][0]), 85.005, 1e-9);
    EXPECT_NEAR(EcartDegres(Degres(LongitudePoint[2][40]), 265.005), 0, 1e-9);

    appels = 0;
    Placer(0, 0, 10);
    Placer(1, 0, 160.01);
    ASTHEME::CalculerThemeComposite(0, 1);
    EXPECT_EQ(appels, 0);
    // Exactly 150 degrees ahead counts; a little less does not.
    LongitudePoint[0][0] = LongitudeTropicalePoint[0][0] = 2.6179938779914957;
    LongitudePoint[1][0] = LongitudeTropicalePoint[1][0] = 0;
    ASTHEME::CalculerThemeComposite(0, 1);
    EXPECT_EQ(appels, 1);
    LongitudePoint[0][0] = LongitudeTropicalePoint[0][0] = 2.6179938;
    ASTHEME::CalculerThemeComposite(0, 1);
    EXPECT_EQ(appels, 1);
}

// The composite houses by the composite-house option.
TEST_F(Composites, HouseWordsOfTheComposite)
{
    const struct {
        int16_t option;
        int16_t mot;
    } cas[] = {{1, -2}, {2, 9}, {3, -3}, {6, 0}};
    SlotCourant = 2;
    for (const auto& c : cas) {
        OptInt[3] = c.option;
        EXPECT_EQ(ASTHEME::CalculerMaisonsComposite(117), c.mot) << c.option;
    }
    // The harmonic chart reads its own option.
    OptInt[3] = 1;
    OptInt[178] = 2;
    EXPECT_EQ(ASTHEME::CalculerMaisonsComposite(88), 9);
}

// Option 0: equal houses from the composite Ascendant (the house system when it is an equal one).
TEST_F(Composites, EqualHousesFromTheCompositeAscendant)
{
    SlotCourant = 2;
    OptInt[3] = 0;
    OptInt[1] = 0;   // a quadrant system: equal houses instead
    JourJulienSlot[2] = 0;
    LatitudeLieuSlot[2] = 45;
    TempsSideralSlot[2] = 1.0;
    CuspesTropicalesSlot[2][12] = 100 * kDeg;
    CuspesTropicalesSlot[2][13] = 10 * kDeg;
    const int16_t mot = ASTHEME::CalculerMaisonsComposite(117);
    EXPECT_EQ(mot, 5);
    EXPECT_NEAR(Degres(CuspesTropicalesSlot[2][0]), 100, 1e-6);
    for (int k = 1; k < 12; ++k)
        EXPECT_NEAR(EcartDegres(Degres(CuspesTropicalesSlot[2][k]), 100 + 30 * k), 0, 1e-6) << k;
}

TEST_F(Composites, LifeTimeScale)
{
    JourJulienSlot[0] = 1000;
    OptInt[269] = 1;
    const double g = ASTHEME::GetDureeGestation();
    EXPECT_DOUBLE_EQ(g, 0.0766615);
    EXPECT_NEAR(g * 10 * kAnnee, 280, 0.01);
    // 0 at birth; 120 degrees when the time since conception is ten times the gestation,
    // 240 at a hundred times; negative before birth; 0 at conception (below -360).
    EXPECT_NEAR(ASTHEME::GetArcTempsLogarithmique(1000), 0, 1e-9);
    const double conception = ASTHEME::GetDateConception();
    EXPECT_NEAR(1000 - conception, 280, 0.01);
    EXPECT_NEAR(ASTHEME::GetArcTempsLogarithmique(conception + 10 * (1000 - conception)), 120, 1e-6);
    EXPECT_NEAR(ASTHEME::GetArcTempsLogarithmique(conception + 100 * (1000 - conception)), 240, 1e-6);
    EXPECT_NEAR(ASTHEME::GetArcTempsLogarithmique(conception + 0.5 * (1000 - conception)), 120 * std::log10(5.0) - 120,
                1e-6);
    EXPECT_EQ(ASTHEME::GetArcTempsLogarithmique(conception), 0);
    EXPECT_EQ(ASTHEME::GetArcTempsLogarithmique(conception - 100), 0);
    // Rate at birth: 64.45769... degrees a year, in radians; no rate before conception.
    EXPECT_NEAR(ASTHEME::GetVitesseTempsLogarithmique(1000), 64.45769308338408 * kDeg, 1e-12);
    EXPECT_EQ(ASTHEME::GetVitesseTempsLogarithmique(conception - 100), 0);
    EXPECT_NEAR(ASTHEME::GetAgeAnnees(1000 + 2 * kAnnee), 2, 1e-12);
}

TEST_F(Composites, GestationOptions)
{
    const struct {
        int16_t option;
        double jours;
        int16_t apres;
    } cas[] = {{1, 280, 1}, {2, 295.3, 2}, {3, 273.2, 3}, {7, 280, 1}, {0, 280, 1}};
    for (const auto& c : cas) {
        OptInt[269] = c.option;
        EXPECT_NEAR(ASTHEME::GetDureeGestation() * 10 * kAnnee, c.jours, 0.05) << c.option;
        EXPECT_EQ(OptInt[269], c.apres);
    }
}

// Captions of the direction kinds, in French; without a language library the texts are their
// numbers and the second kind is built from the first.
TEST_F(Composites, DirectionCaptions)
{
    {
        LangueChargee langue{1, QStringLiteral("FR")};
        ASSERT_TRUE(langue.charge());
        EXPECT_EQ(ASTHEME::GetLibelleDirection(0), QStringLiteral("Dir. Symboliques"));
        EXPECT_EQ(ASTHEME::GetLibelleDirection(1), QStringLiteral("Dir. Corvane"));
        EXPECT_EQ(ASTHEME::GetLibelleDirection(2), QStringLiteral("Dir. Corvane-Pimbre"));
        EXPECT_EQ(ASTHEME::GetLibelleDirection(3), QStringLiteral("Dir. Corvane/Révolution Lunaire"));
    }
    EXPECT_EQ(ASTHEME::GetLibelleDirection(2), QStringLiteral("5342-Pimbre"));
    EXPECT_EQ(ASTHEME::GetLibelleDirection(3), QStringLiteral("5342/1354"));
}

}  // namespace essai_composites
