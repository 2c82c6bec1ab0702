// Local sphere: mundane positions forward and back, semi-arcs and factors, and the questions
// about houses and angles.

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "common/LangueChargee.h"
#include "options/Options.h"
#include "test_sphere_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace essai_sphere {

namespace {

using namespace TestSphere;

class Sphere : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemettreEtatSphere();
        OptSimple.fill(0);
        CuspesTropicalesDemandees = false;
        for (int s = 0; s < 4; ++s) {
            ObliquiteSlot[s] = (23 + 26 / 60.0 + 36.85 / 3600) * kDegre;
        }
        LatitudeLieuSlot[0] = static_cast<float>(38 + 55 / 60.0 + 17 / 3600.0);
        TempsSideralSlot[0] = 51.6713 * kDegre;
        TempsSideralCourant = TempsSideralSlot[0];
        LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
    }

    // Mundane position of an ecliptic point of latitude 0.
    double Mondain(int16_t methode, double lambda)
    {
        double d = 0, a = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, lambda, d, a);
        return SphereLocale::CalculerPositionMondaine(methode, a, d);
    }

    void Maisons(int16_t systeme) { SphereLocale::CalculerMaisons(systeme, false, 0, 0, 0); }
};

}  // namespace


TEST_F(Sphere, AnglesHaveTheirFixedMundanePositions)
{
    Maisons(2);
    const double asc = CuspesTropicalesSlot[0][12], ic = CuspesTropicalesSlot[0][13];
    TempsSideralCourant = TempsSideralSlot[0];
    for (int16_t m : {0, 1, 2}) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(Ecart(Deg(Mondain(m, asc)), 0), 0, 1e-7);
        EXPECT_NEAR(Ecart(Deg(Mondain(m, ic + M_PI)), 270), 0, 1e-7);
        EXPECT_NEAR(Ecart(Deg(Mondain(m, ic)), 90), 0, 1e-7);
        EXPECT_NEAR(Ecart(Deg(Mondain(m, asc + M_PI)), 180), 0, 1e-7);
    }
}

TEST_F(Sphere, ForwardMethodsPutCuspsOnTheirHouseCircles)
{
    struct Cas { int16_t systeme, methode; double tolerance; };
    // Placidus cusps come from four steps: within 0.001 degree of the converged circle here.
    for (const Cas c : {Cas{3, 0, 1e-7}, Cas{2, 1, 1e-7}, Cas{0, 2, 0.001}}) {
        SCOPED_TRACE(c.systeme);
        Maisons(c.systeme);
        TempsSideralCourant = TempsSideralSlot[0];
        for (int j = 0; j < 12; ++j)
            EXPECT_NEAR(Ecart(Deg(Mondain(c.methode, CuspesTropicalesSlot[0][j])), 30.0 * j), 0, c.tolerance) << j;
    }
}

TEST_F(Sphere, InverseGivesTheCuspsOfEachSystem)
{
    struct Cas { int16_t methode, systeme; double tolerance; };
    const double phi = LatitudeCourante, R = TempsSideralSlot[0];
    for (const Cas c : {Cas{0, 3, 1e-7}, Cas{1, 2, 1e-7}, Cas{2, 0, 0.001}, Cas{3, 10, 1e-7}, Cas{5, 1, 1e-7}}) {
        SCOPED_TRACE(c.methode);
        Maisons(c.systeme);
        for (int j = 0; j < 12; ++j) {
            const double l =
                SphereLocale::CalculerPositionEnMaison(c.methode, phi, R, static_cast<float>(j * 30 * kDegre));
            EXPECT_NEAR(Ecart(Deg(l), Deg(CuspesTropicalesSlot[0][j])), 0, c.tolerance + 1e-4)
                << j; // the position is a Single
        }
    }
    // Semi-arc inverse at 0 is the Ascendant and at 270 degrees the MC.
    EXPECT_NEAR(Ecart(Deg(SphereLocale::CalculerPositionEnMaison(2, phi, R, 0)), 149.2152), 0, 0.01);
    EXPECT_NEAR(Ecart(Deg(SphereLocale::CalculerPositionEnMaison(2, phi, R, static_cast<float>(1.5 * M_PI))), 54.0464),
                0, 0.01);
}

namespace {

// The semi-arc mundane position (degrees: 0 the Ascendant, 90 the IC, 180 the Descendant, 270
// the MC) of the ecliptic degree lambda, from its definition: the hour angle as a fraction of the
// degree's own diurnal or nocturnal semi-arc; equator and semi-arc by the textbook formulas
// (Meeus, Astronomical Algorithms, 2nd ed., ch. 13 and 15).
double DomitudeParDefinition(double lambda, double phi, double eps, double ramc)
{
    const double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda));
    const double delta = std::asin(std::sin(eps) * std::sin(lambda));
    const double diurne = std::acos(-std::tan(phi) * std::tan(delta)) / kDegre, nocturne = 180 - diurne;
    const double h = std::remainder((ramc - alpha) / kDegre, 360.0);   // west of the meridian
    if (std::abs(h) <= diurne) return 270 - 90 * h / diurne;
    if (h > 0) return 180 - 90 * (h - diurne) / nocturne;
    return std::fmod(90 - 90 * (h + 180) / nocturne + 360, 360);
}

}  // namespace

// The semi-arc pole of a mundane position (as the primary directions and the tables use it) and
// the degree its circle of position brings there. Under start code 280 the pole is refined until
// that degree stands at the mundane position by the semi-arcs; the first guess is off by up to
// 0.25 degree at 39 degrees of latitude and by several degrees at 65.
TEST_F(Sphere, UnderStartCode280TheSemiArcPoleBringsItsDegreeToItsPlace)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    const double eps = ObliquiteSlot[0];
    double pireSansAffiner = 0;
    for (const double latitude : {38.92, 55.0, 65.0, -33.9}) {
        for (double ramc = 5; ramc < 360; ramc += 50) {
            for (double x = 15; x < 360; x += 30) {
                SCOPED_TRACE(::testing::Message() << "latitude " << latitude << " RAMC " << ramc << " x " << x);
                LatitudeLieuSlot[0] = static_cast<float>(latitude);
                LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
                TempsSideralSlot[0] = ramc * kDegre;
                const double phi = LatitudeCourante, R = TempsSideralSlot[0];
                // The degree that a pole brings to x: its circle's oblique ascension is R + x - 90.
                const auto domitude = [&](int32_t demarrage) {
                    CodeDemarrage = demarrage;
                    double seul = -1;
                    const double pole = SphereLocale::CalculerCoordonneeLocale(0, 2, x * kDegre, 0, seul);
                    const double lambda = SphereLocale::CalculerLongitudePole(R + x * kDegre - M_PI / 2 * 3, pole);
                    return DomitudeParDefinition(lambda, phi, eps, R);
                };
                EXPECT_NEAR(Ecart(domitude(280), x), 0, 0.0005);
                pireSansAffiner = std::max(pireSansAffiner, Ecart(domitude(0), x));
            }
        }
    }
    EXPECT_GT(pireSansAffiner, 1.0);
}

TEST_F(Sphere, FactorsArcsAndMirrors)
{
    const double attendus[] = {-1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(SphereLocale::CalculerFacteurQuadrant(i * M_PI / 2), attendus[i], 1e-12);
    EXPECT_NEAR(SphereLocale::CalculerAntisceMondain(static_cast<float>(100 * kDegre)) / kDegre, 80, 1e-4);
    EXPECT_NEAR(SphereLocale::CalculerAntisceMondain(static_cast<float>(200 * kDegre)) / kDegre, 340, 1e-4);
    for (double d : {-0.4, 0.0, 0.3}) EXPECT_NEAR(SphereLocale::CalculerDemiArcDiurne(0, d), M_PI / 2, 1e-6);
    EXPECT_EQ(SphereLocale::CalculerDemiArcDiurne(80 * kDegre, 20 * kDegre), -9999);
    // A body that never rises has no semi-arc position.
    LatitudeCourante = 80 * kDegre;
    EXPECT_FLOAT_EQ(static_cast<float>(SphereLocale::CalculerPositionMondaine(2, 0, -20 * kDegre)), -0.0000001f);
    // Without houses nothing has a mundane position.
    CentreSlot[0] = 1;
    EXPECT_FLOAT_EQ(static_cast<float>(SphereLocale::CalculerPositionMondaine(0, 1, 0.1)), -0.0000001f);
}

TEST_F(Sphere, LocalDrawingHasNoEclipticDegreeBeyondTheObliquity)
{
    OptInt[279] = 0;
    EXPECT_EQ(SphereLocale::CalculerPositionLocale(-1, 30 * kDegre, 1.0), 360360.0);
    const double l = SphereLocale::CalculerPositionLocale(-1, 10 * kDegre, 0.5);
    double d = 0, a = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, l, d, a);
    EXPECT_NEAR(d, 10 * kDegre, 1e-12);
}

// The drawing by right ascension less the ascensional difference (mode 5). The semi-arc
// acos(-tan(phi) tan(dec)) is 90 degrees on the equator, so nothing moves there; at 80 degrees north
// a body of declination -20 degrees culminates 10 degrees below the horizon (90 - 80 - 20) and
// never rises: its semi-arc counts as 0 and it stands a quarter turn past its right ascension,
// where it used to be thrown 9999 radians away.
TEST_F(Sphere, RightAscensionLessTheAscensionalDifferenceKeepsBodiesThatNeverRiseNearby)
{
    struct Cas {
        double latitude, declinaison, ascension, attendu;   // degrees
    } const cas[] = {{0, 15, 40, 40}, {0, -20, 200, 200}, {80, -20, 40, 130}, {-80, 20, 300, 390}};
    OptInt[279] = 5;
    for (const Cas& c : cas) {
        LatitudeLieuSlot[0] = static_cast<float>(c.latitude);
        const double l = SphereLocale::CalculerPositionLocale(-1, c.declinaison * kDegre, c.ascension * kDegre);
        EXPECT_NEAR(l / kDegre, c.attendu, 1e-4) << c.latitude << " " << c.declinaison;
    }
}

TEST_F(Sphere, CuspNumbersWrapAndHousesBegin)
{
    Maisons(0);
    EXPECT_EQ(SphereLocale::GetCuspe(false, 14, 0), CuspesSlot[0][2]);
    EXPECT_EQ(SphereLocale::GetCuspe(false, -1, 0), 0);
    EXPECT_NEAR(SphereLocale::GetDebutMaison(false, 6, 0), std::fmod(CuspesSlot[0][0] + M_PI, 2 * M_PI), 1e-12);
    OptInt[71] = 2;
    EXPECT_NEAR(SphereLocale::GetDebutMaison(false, 1, 0), CuspesSlot[0][11], 1e-12);
    OptInt[71] = 0;
    SystemeMaisonsSlot[0] = 18;
    CodeDemarrage = 410;
    Maisons(18);
    EXPECT_EQ(SphereLocale::GetCuspe(false, 9, 0), CuspesSlot[0][1]);
}

TEST_F(Sphere, HousePositionOfALongitude)
{
    Maisons(5);
    SystemeMaisonsSlot[0] = 5;
    const double c1 = CuspesSlot[0][0];
    EXPECT_NEAR(SphereLocale::GetCuspeMaisonPoint(c1, 0), 0, 1e-6);
    EXPECT_NEAR(SphereLocale::GetCuspeMaisonPoint(c1 + 75 * kDegre, 0) / kDegre, 75, 1e-4);
    EXPECT_NEAR(SphereLocale::GetCuspeMaisonPoint(c1 - 1 * kDegre, 0) / kDegre, 359, 1e-4);
    // Placidus: the fraction follows the unequal house.
    Maisons(0);
    SystemeMaisonsSlot[0] = 0;
    const double milieu = (CuspesSlot[0][1] + CuspesSlot[0][2]) / 2;
    EXPECT_NEAR(SphereLocale::GetCuspeMaisonPoint(milieu, 0) / kDegre, 45, 1e-4);
}

// The sector texts read with their numbers: the sector (36 sectors of 10 degrees, 18 of 20, counted
// from the Ascendant against the mundane positions) in units and sixtieths, then "g"; the
// distance to the meridian in hours and sixtieths, then "dh". The values are worked by hand from
// the sector sizes: 270 degrees is 27 sectors of 10 back from 37, 90 degrees 4.5 sectors of 20 back
// from 19, and a point 30 degrees from the meridian stands 2 hours from it.
TEST_F(Sphere, GauquelinSectors)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    struct Cas { int16_t genre; double degres; const char* attendu; };
    for (const Cas c : {Cas{1, 0, "1°00'00\"g"}, Cas{1, 270, "10°00'00\"g"}, Cas{2, 90, "14°30'00\"g"},
                        Cas{1, 5, "36°30'00\"g"}, Cas{3, 60, "002°00'00\"dh"}, Cas{3, 202.5, "004°30'00\"dh"},
                        Cas{4, 123.456789, "123"}}) {
        SCOPED_TRACE(testing::Message() << c.genre << " " << c.degres);
        EXPECT_EQ(SphereLocale::GetTexteSecteurGauquelin(c.genre, c.degres * kDegre), QString::fromUtf8(c.attendu));
    }
    EXPECT_EQ(SphereLocale::GetTexteSecteurGauquelin(1, -0.0000001), QStringLiteral("."));
    // The chart's longitude under the test mode 280 keeps its seconds.
    const Restaurer<int32_t> code(CodeDemarrage);
    CodeDemarrage = 280;
    EXPECT_EQ(SphereLocale::GetTexteSecteurGauquelin(0, 123.456789 * kDegre), QString::fromUtf8("123°27'24"));
}

TEST_F(Sphere, AxesAndAngles)
{
    struct Cas { int16_t systeme; bool c0, c3; };
    for (const Cas c : {Cas{5, true, false}, Cas{7, false, false}, Cas{14, false, true}, Cas{0, true, true}}) {
        SystemeMaisonsSlot[0] = c.systeme;
        EXPECT_EQ(SphereLocale::EstCuspeAxe(0, 0), c.c0) << c.systeme;
        EXPECT_EQ(SphereLocale::EstCuspeAxe(0, 3), c.c3) << c.systeme;
    }
    Maisons(0);
    EXPECT_NEAR(Deg(SphereLocale::GetAngle(0)), Deg(CuspesSlot[0][12]), 1e-9);
    EXPECT_NEAR(Ecart(Deg(SphereLocale::GetAngle(3)), 54.0464), 0, 0.01);
    EXPECT_NEAR(Ecart(Deg(SphereLocale::GetAngle(2)), Deg(CuspesSlot[0][12]) + 180), 0, 1e-9);
}

TEST_F(Sphere, EastPointAndVertex)
{
    SphereLocale::CalculerMaisonPoint(32, 0);
    EXPECT_NEAR(LongitudePoint[0][32], SphereLocale::CalculerAscendant(0, TempsSideralSlot[0]), 1e-12);
    EXPECT_EQ(VitessePoint[0][32], 360000.0f);
    SphereLocale::CalculerAscMCSlot(0, 33, 0);
    const double vertex = LongitudePoint[0][33];
    SphereLocale::CalculerAscMCSlot(58, 33, 0);
    EXPECT_NEAR(Ecart(Deg(LongitudePoint[0][33]), Deg(vertex) + 180), 0, 1e-9);
    // The Vertex lies in the western half, between the MC and the IC through the Descendant.
    Maisons(2);
    const double ic = Deg(CuspesTropicalesSlot[0][13]);
    EXPECT_LT(std::fmod(Deg(vertex) - ic + 360, 360), 180);
}

}  // namespace essai_sphere
