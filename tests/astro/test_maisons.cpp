// House systems: cusps of one chart against independently computed values, the textbook
// Ascendant, and the rules of the derived, equal, whole-sign and polar systems.

#include "astro/SphereLocale.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "test_sphere_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_maisons {

namespace {

using namespace TestSphere;

class Maisons : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemettreEtatSphere();
        // 1987 Apr 10 19:21 UT, 77 03'56" W 38 55'17" N; true obliquity 23 26'36.85".
        ObliquiteSlot[0] = (23 + 26 / 60.0 + 36.85 / 3600) * kDegre;
        LatitudeLieuSlot[0] = static_cast<float>(38 + 55 / 60.0 + 17 / 3600.0);
        LongitudeLieuSlot[0] = static_cast<float>(-(77 + 3 / 60.0 + 56 / 3600.0));
        TempsSideralSlot[0] = 51.6713 * kDegre;
        JourJulienSlot[0] = 2446896.30625 - 2451545.0;
    }

    const std::array<double, 14>& Calculer(int16_t systeme, int16_t slot = 0)
    {
        SphereLocale::CalculerMaisons(systeme, false, 0, slot, JourJulienSlot[slot]);
        return CuspesTropicalesSlot[slot];
    }
};

// Independent values for ARMC 51.6713; their sidereal time may differ from ours by a few
// arcseconds, hence 0.01 degree. Largest difference seen: 0.0001 degree (Koch cusp 6).
struct CasSysteme {
    int16_t code;
    double c2, c3, c5, c6;
};

TEST_F(Maisons, QuadrantSystemsMatchIndependentValues)
{
    const CasSysteme cas[] = {
        {0, 172.6437, 201.0420, 268.6252, 300.8349},    // Placidus
        {1, 177.5670, 205.9765, 271.4058, 301.1355},    // Koch
        {2, 173.0367, 200.0247, 271.6059, 303.5823},    // Regiomontanus
        {3, 178.5112, 206.0146, 264.5518, 297.2317},    // Campanus
        {4, 177.4923, 205.7694, 265.7694, 297.4923},    // Porphyry
        {12, 177.9477, 206.8310, 265.3137, 296.1152},   // Alcabitius
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        const auto& C = Calculer(c.code);
        EXPECT_NEAR(Ecart(Deg(C[12]), 149.2152), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(C[13] + M_PI), 54.0464), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(C[0]), 149.2152), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(C[1]), c.c2), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(C[2]), c.c3), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(C[4]), c.c5), 0, 0.01);
        EXPECT_NEAR(Ecart(Deg(C[5]), c.c6), 0, 0.01);
        // The opposite houses.
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(Ecart(Deg(C[i + 6]), Deg(C[i]) + 180), 0, 1e-9);
    }
}

TEST_F(Maisons, TextbookAscendant)
{
    // eps 23.44, latitude 51 N, local sidereal time 5h -> 169 21'30".
    ObliquiteSlot[0] = 23.44 * kDegre;
    const double asc = SphereLocale::CalculerAscendant(51 * kDegre, 75 * kDegre);
    EXPECT_NEAR(Deg(asc), 169 + 21 / 60.0 + 30 / 3600.0, 0.005);
    // The same through the house computation.
    LatitudeLieuSlot[0] = 51;
    TempsSideralSlot[0] = 75 * kDegre;
    EXPECT_NEAR(Deg(Calculer(2)[12]), 169 + 21 / 60.0 + 30 / 3600.0, 0.005);
}

TEST_F(Maisons, EquatorAtRamcZero)
{
    ObliquiteSlot[0] = 23.44 * kDegre;
    LatitudeLieuSlot[0] = 0;
    TempsSideralSlot[0] = 0;
    for (int16_t code : {0, 1, 2, 3, 10, 12}) {
        SCOPED_TRACE(code);
        const auto& C = Calculer(code);
        EXPECT_NEAR(Ecart(Deg(C[12]), 90), 0, 1e-6);   // the 1e-8 guard of a zero divisor
        EXPECT_NEAR(Ecart(Deg(C[13]), 180), 0, 1e-6);
    }
    EXPECT_NEAR(Ecart(Deg(SphereLocale::CalculerAscendant(0, 0)), 90), 0, 1e-9);
}

TEST_F(Maisons, EqualAndMidHouseVariants)
{
    const double asc = Deg(Calculer(2)[12]);
    const double mc = Deg(CuspesTropicalesSlot[0][13] + M_PI);
    const auto& e = Calculer(5);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(Ecart(Deg(e[i]), asc + 30 * i), 0, 1e-9) << i;
    const auto& m = Calculer(7);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(Ecart(Deg(m[i]), asc - 15 + 30 * i), 0, 1e-9) << i;
    EXPECT_NEAR(Ecart(Deg(m[12]), asc), 0, 1e-9);
    const auto& t = Calculer(13);
    EXPECT_NEAR(Ecart(Deg(t[9]), mc - 15), 0, 1e-9);
    const auto& q = Calculer(14);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(Ecart(Deg(q[i]), mc + 90 + 30 * i), 0, 1e-9) << i;
}

TEST_F(Maisons, WholeSignsStartAtTheSignOfTheAscendant)
{
    // Ascendant 149.2 (Leo): cusps just after 120, 150, ... in the chart's zodiac.
    NutationSlot[0] = static_cast<float>(-0.001);
    const auto& C = Calculer(11);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(C[i], std::fmod((4 + i) * 30.0, 360) * kDegre + 0.000001, 1e-9) << i;
        EXPECT_NEAR(CuspesSlot[0][i], std::fmod((4 + i) * 30.0, 360) * kDegre + 0.000001, 1e-9) << i;
    }
}

TEST_F(Maisons, AnglesOnlyAndNoHouses)
{
    const auto& C = Calculer(9);
    for (int i : {0, 1, 2}) EXPECT_EQ(C[i], C[12]);
    for (int i : {3, 4, 5}) EXPECT_EQ(C[i], C[13]);
    CentreSlot[0] = 1;
    Calculer(0);
    EXPECT_EQ(SystemeMaisonsEnCours, -6);
    // A system that is not offered is computed as Placidus.
    CentreSlot[0] = 0;
    Calculer(19);
    EXPECT_EQ(SystemeMaisonsEnCours, 0);
}

namespace {

// Placidus from its definition, solved by bisection on the ecliptic longitude: the cusp of house
// 11 (12) is the point whose hour angle east of the meridian is one third (two thirds) of its
// semi-diurnal arc; that of house 2 (3) lies one third (two thirds) of its semi-nocturnal arc
// below the horizon. Right ascension, declination and semi-arc are taken from the longitude
// with the textbook formulas.
double PlacidusParBissection(int maison, double phi, double eps, double ramc, double asc, double mc)
{
    auto ecart = [&](double lambda) {
        const double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda));
        const double delta = std::asin(std::sin(eps) * std::sin(lambda));
        const double diurne = std::acos(-std::tan(phi) * std::tan(delta));
        const double nocturne = M_PI - diurne;
        double h = std::fmod(alpha - ramc + 4 * M_PI, 2 * M_PI);   // east of the meridian, 0..2pi
        switch (maison) {
        case 11: if (h > M_PI) h -= 2 * M_PI; return h - diurne / 3;
        case 12: if (h > M_PI) h -= 2 * M_PI; return h - 2 * diurne / 3;
        case 2: return h - (diurne + nocturne / 3);
        default: return h - (diurne + 2 * nocturne / 3);
        }
    };
    // Houses 11 and 12 lie between the MC and the Ascendant, 2 and 3 between it and the IC.
    double a = maison >= 11 ? mc : asc;
    double b = maison >= 11 ? asc : mc + M_PI;
    while (b < a) b += 2 * M_PI;
    for (int k = 0; k < 200; ++k) {
        const double m = (a + b) / 2;
        (ecart(m) < 0 ? a : b) = m;
    }
    return (a + b) / 2;
}

}  // namespace

TEST_F(Maisons, PlacidusConvergesAtHighLatitudes)
{
    // Against the semi-arc definition solved by bisection, within 0.5", at the latitudes of
    // Berlin, Moscow, Edinburgh and beyond, for RAMCs all round the circle.
    const double eps = ObliquiteSlot[0];
    double pire = 0;
    for (double latitude : {50.0, 55.0, 60.0, 65.0, -55.0}) {
        for (double ramc = 0; ramc < 360; ramc += 22.5) {
            LatitudeLieuSlot[0] = static_cast<float>(latitude);
            TempsSideralSlot[0] = (ramc + 1.25) * kDegre;
            const auto& C = Calculer(0);
            const double phi = static_cast<double>(LatitudeLieuSlot[0]) * kDegre;
            const double asc = C[12], mc = C[13] + M_PI;
            const struct { int maison, entree; } cuspes[] = {{11, 10}, {12, 11}, {2, 1}, {3, 2}};
            for (const auto& c : cuspes) {
                SCOPED_TRACE(::testing::Message() << "latitude " << latitude << " RAMC " << ramc + 1.25
                                                  << " house " << c.maison);
                const double attendu = PlacidusParBissection(c.maison, phi, eps, TempsSideralSlot[0], asc, mc);
                const double e = Ecart(Deg(C[c.entree]), Deg(attendu)) * 3600;
                pire = std::max(pire, e);
                EXPECT_LT(e, 0.5);
            }
        }
    }
    RecordProperty("worst_arcsec", std::to_string(pire));
}

TEST_F(Maisons, KochHasNoCuspWhereTheMcNeverRises)
{
    LatitudeLieuSlot[0] = 80;
    TempsSideralSlot[0] = 90 * kDegre;
    const auto& C = Calculer(1);
    for (int i : {1, 2, 4, 5, 7, 8, 10, 11}) {
        EXPECT_EQ(C[i], kCuspeSansValeur) << i;
        EXPECT_EQ(CuspesSlot[0][i], kCuspeSansValeur) << i;
    }
}

TEST_F(Maisons, PolarOptionTurnsTheFrameWhenTheMcIsBelowTheHorizon)
{
    LatitudeLieuSlot[0] = 75;
    TempsSideralSlot[0] = 270 * kDegre;   // MC near 270, declination -23.4: below at 75 N
    const auto sans = Calculer(2);
    OptInt[189] = 1;
    const auto& avec = Calculer(2);
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(Ecart(Deg(avec[i]), Deg(sans[i]) + 180), 0, 1e-9) << i;
    // With the MC above the horizon nothing turns.
    TempsSideralSlot[0] = 90 * kDegre;
    OptInt[189] = 0;
    const auto sans2 = Calculer(2);
    OptInt[189] = 1;
    const auto& avec2 = Calculer(2);
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(Ecart(Deg(avec2[i]), Deg(sans2[i])), 0, 1e-9) << i;
}

TEST_F(Maisons, SiderealOffsetMakesTheChartCuspsAndTheNutationIsNotAddedAgain)
{
    // The RAMC is the apparent sidereal time and the obliquity the true one: the cusps found are
    // apparent longitudes, which the nutation of the slot must not move a second time.
    const auto sansNutation = Calculer(0);
    NutationSlot[0] = static_cast<float>(0.001);
    AyanamsaCourant = 0.4;
    const auto& C = Calculer(0);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Ecart(Deg(C[i]), Deg(sansNutation[i])), 0, 1e-9);
        const double attendu = std::fmod(C[i] - 0.4 + 4 * M_PI, 2 * M_PI);
        EXPECT_NEAR(CuspesSlot[0][i], attendu, 1e-12);
    }
    // Every chart kind alike: the nodal chart, whose houses are also built on apparent points,
    // and the whole signs, whose cusps follow the sign of the chart's Ascendant.
    const double ordinaire = Calculer(2)[12];
    CommandeCarte = 335;
    EXPECT_NEAR(Ecart(Deg(Calculer(2)[12]), Deg(ordinaire)), 0, 1e-9);
    AyanamsaCourant = 0;
    // A nutation added again would move the Ascendant (149.2) back into Cancer with this value.
    NutationSlot[0] = static_cast<float>(-0.6);
    const auto& W = Calculer(11);
    EXPECT_NEAR(W[0], 120 * kDegre + 0.000001, 1e-9);
    EXPECT_NEAR(CuspesSlot[0][0], 120 * kDegre + 0.000001, 1e-9);
}

TEST_F(Maisons, DerivedHousesRenumber)
{
    CommandesNiveaux[0] = 453;
    OptInt[206] = 208;
    Calculer(5);
    const auto base = CuspesTropicalesSlot[0];
    OptInt[206] = 209;
    const auto& C = Calculer(5);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(Ecart(Deg(C[i]), Deg(base[(i + 1) % 12])), 0, 1e-9) << i;
    OptInt[71] = 2;
    const auto& D = Calculer(5);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(Ecart(Deg(D[i]), Deg(base[(i + 11) % 12])), 0, 1e-9) << i;
}

TEST_F(Maisons, EightHousesRunAgainstTheZodiac)
{
    CodeDemarrage = 410;
    const auto& C = Calculer(18);
    for (int j = 1; j < 8; ++j) EXPECT_NEAR(Ecart(Deg(C[j]), Deg(C[j - 1]) - 45), 0, 1e-9);
    EXPECT_NEAR(Ecart(Deg(C[0]), Deg(C[12])), 0, 1e-9);
}

TEST_F(Maisons, MeridianAndMorinus)
{
    const auto m = Calculer(16);
    // The axial system: cusp 10 is the MC.
    EXPECT_NEAR(Ecart(Deg(m[9]), 54.0464), 0, 0.01);
    const auto& mo = Calculer(17);
    EXPECT_NEAR(Ecart(Deg(mo[0]), Deg(m[3]) - 90), 0, 1e-9);
    EXPECT_NEAR(Ecart(Deg(mo[3]), Deg(m[0]) + 90), 0, 1e-9);
}

}  // namespace

}  // namespace essai_maisons
