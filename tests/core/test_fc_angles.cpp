// Angle reductions, modulo, inverse trigonometry, midpoints and coordinate texts of module FC.

#include "core/FC.h"
#include "test_fc_slots.h"

#include <gtest/gtest.h>
#include <cmath>

namespace essai_fc_angles {

namespace {

// Expected values are built from the program's own Pi, so the exact comparisons do not depend on
// how its digits compare with M_PI.
constexpr double kPi = FC::Pi;

struct CasReduction {
    double x;
    double attendu;
};

TEST(FCReductions, DegreesAndRadiansReduceIntoTheirRanges)
{
    // Normaliser360 and Normaliser180 (degrees).
    const CasReduction cas360[] = {{-30, 330}, {360, 0}, {725, 5}, {0, 0}, {-360, 0}, {359.5, 359.5}};
    // The range is [0, 360): 360 and -360 both give 0, and 725 loses two turns to give 5. The
    // single-precision form must agree on the same table.
    for (const auto& c : cas360) {
        EXPECT_DOUBLE_EQ(FC::Normaliser360(c.x), c.attendu) << c.x;
        EXPECT_FLOAT_EQ(FC::Normaliser360Simple(static_cast<float>(c.x)), static_cast<float>(c.attendu)) << c.x;
    }
    // The range is [-180, 180), upper end excluded: 180 and 540 both give -180, and 190 - 360 =
    // -170.
    const CasReduction cas180[] = {{180, -180}, {190, -170}, {-180, -180}, {179, 179}, {540, -180}, {-190, 170}};
    for (const auto& c : cas180) {
        EXPECT_DOUBLE_EQ(FC::Normaliser180(c.x), c.attendu) << c.x;
        EXPECT_FLOAT_EQ(FC::Normaliser180Simple(static_cast<float>(c.x)), static_cast<float>(c.attendu)) << c.x;
    }
}

TEST(FCReductions, RadiansUseTheProgramsTwoPi)
{
    // pi reduces to -pi, the lower end of [-pi, pi).
    EXPECT_DOUBLE_EQ(FC::NormaliserPi(kPi), -kPi);
    EXPECT_DOUBLE_EQ(FC::NormaliserPi(2.0), 2.0);
    // 4.0 lies above pi, so one turn comes off, giving about -2.2832; 2.0 above is already in
    // range and must come back untouched.
    EXPECT_NEAR(FC::NormaliserPi(4.0), 4.0 - FC::DeuxPi, 1e-15);
    EXPECT_FLOAT_EQ(FC::NormaliserPiSimple(2.0f), 2.0f);
    EXPECT_NEAR(FC::NormaliserPiSimple(4.0f), 4.0 - FC::DeuxPi, 1e-6);
    // The written constant 6.28318530717959 is a little above the true 2 pi.
    EXPECT_GT(FC::DeuxPi, 2 * M_PI);
    EXPECT_DOUBLE_EQ(FC::NormaliserDeuxPi(-1.0), FC::DeuxPi - 1.0);
    // A full turn gives 0, so this range excludes its upper end too.
    EXPECT_DOUBLE_EQ(FC::NormaliserDeuxPi(FC::DeuxPi), 0.0);
    EXPECT_NEAR(FC::NormaliserDeuxPiSimple(-1.0f), FC::DeuxPi - 1.0, 1e-6);
}

TEST(FCModulo, FlooredModuloTakesTheSignOfThePeriod)
{
    EXPECT_EQ(FC::Modulo12(-1), 11);
    EXPECT_EQ(FC::Modulo12(-12), 0);
    EXPECT_EQ(FC::Modulo12(25), 1);
    EXPECT_EQ(FC::Modulo12(-32768), 4);   // -32768 = -2731 * 12 + 4
    // The quotient is rounded down, not toward zero as in C++: -7 = -2 * 5 + 3 and 7 = -2 * -5 -
    // 3.
    EXPECT_EQ(FC::ModuloEntier(-7, 5), 3);
    EXPECT_EQ(FC::ModuloEntier(7, -5), -3);
    EXPECT_EQ(FC::ModuloEntier(7, 5), 2);
    // A zero period returns 0 instead of dividing by it.
    EXPECT_EQ(FC::ModuloEntier(7, 0), 0);
    EXPECT_FLOAT_EQ(FC::ModuloSimple(-1.5f, 12.0f), 10.5f);
    EXPECT_DOUBLE_EQ(FC::ModuloReel(-370.0, 360.0), 350.0);
    // The real form follows the same rule: 5 = -2 * -3 - 1.
    EXPECT_DOUBLE_EQ(FC::ModuloReel(5.0, -3.0), -1.0);
}

TEST(FCModulo, PeriodsAndCentredReduction)
{
    // Both 0 and p can come back, unlike the half-open reductions above: 720 stops at 360, while 0
    // stays 0.
    EXPECT_DOUBLE_EQ(FC::RamenerPeriode(720, 360), 360);   // a value equal to p stays p
    EXPECT_DOUBLE_EQ(FC::RamenerPeriode(-10, 360), 350);
    EXPECT_DOUBLE_EQ(FC::RamenerPeriode(360, 360), 360);
    EXPECT_DOUBLE_EQ(FC::RamenerPeriode(0, 360), 0);
    // The range is [-p/2, p/2) for a period p: 200 - 360 = -160, and 45 on a period of 90 falls on
    // the excluded end and becomes -45.
    EXPECT_DOUBLE_EQ(FC::NormaliserCentre(200, 360), -160);
    EXPECT_DOUBLE_EQ(FC::NormaliserCentre(180, 360), -180);
    EXPECT_DOUBLE_EQ(FC::NormaliserCentre(-45, 90), -45);
    EXPECT_DOUBLE_EQ(FC::NormaliserCentre(45, 90), -45);
    // The units are mixed: the first angle is in radians, the second in degrees. The gap is taken
    // the short way, so 350 to 10 is 20 and the largest result is 180.
    EXPECT_NEAR(FC::EcartDegres(350 * FC::Degre, 10), 20, 1e-9);
    EXPECT_NEAR(FC::EcartDegres(10 * FC::Degre, 190), 180, 1e-9);
}

TEST(FCModulo, AngleBetweenGoesForward)
{
    // The arguments are start, end, then the tested angle. Going forward from 350 to 20 crosses 0
    // and meets 5; swapping the ends selects the other arc, which does not.
    const double d = FC::Degre;
    EXPECT_TRUE(FC::AngleEntre(350 * d, 20 * d, 5 * d));
    EXPECT_FALSE(FC::AngleEntre(20 * d, 350 * d, 5 * d));
    EXPECT_FALSE(FC::AngleEntre(10 * d, 20 * d, 10 * d));   // strictly after a
    EXPECT_FALSE(FC::AngleEntre(10 * d, 20 * d, 20 * d));   // strictly before b
}

TEST(FCTrigo, ArcTangents)
{
    EXPECT_NEAR(FC::ArcTangente2(0, -1), kPi, 1e-15);
    // x = 0 is read as 1e-12, so the vertical directions are off by about 1e-12.
    EXPECT_NEAR(FC::ArcTangente2(1, 0), kPi / 2, 1.1e-12);
    // The arguments are y, then x. This form answers from 0 up to a full turn, so straight down is
    // 3 pi / 2; the signed form below gives -pi / 2 for the same direction.
    EXPECT_NEAR(FC::ArcTangente2(-1, 0), 3 * kPi / 2, 1.1e-12);
    EXPECT_NEAR(FC::ArcTangente2(-1, 1), 7 * kPi / 4, 1e-12);
    EXPECT_NEAR(FC::ArcTangente2Signee(0, -1), kPi, 1e-15);
    EXPECT_NEAR(FC::ArcTangente2Signee(-1, 0), -kPi / 2, 1e-15);
    // The origin has no direction; the signed form answers 0 for it.
    EXPECT_EQ(FC::ArcTangente2Signee(0, 0), 0.0);
    // The signed form agrees with the library's atan2 over the whole circle.
    for (int k = -179; k <= 180; k += 7) {
        // Steps of 7 from -179 end at 178 and land on none of 0, 90, -90 and 180, so the axes are
        // left to the checks above. The factor 2 shows that the length of the vector does not
        // matter.
        const double a = k * FC::Degre;
        EXPECT_NEAR(FC::ArcTangente2Signee(2 * std::sin(a), 2 * std::cos(a)), std::atan2(std::sin(a), std::cos(a)),
                    1e-12)
            << k;
    }
}

TEST(FCTrigo, GuardedArcCosineAndArcSine)
{
    // At 1 and beyond the result is 1e-7 instead of 0 or NaN, and at -1 it stays 1e-7 short of pi.
    EXPECT_EQ(FC::ArcCosinus(1.5), 1e-7);
    EXPECT_EQ(FC::ArcCosinus(1.0), 1e-7);
    EXPECT_DOUBLE_EQ(FC::ArcCosinus(-1.0), kPi - 1e-7);
    EXPECT_DOUBLE_EQ(FC::ArcCosinus(0.0), kPi / 2);
    EXPECT_NEAR(FC::ArcCosinus(0.5), std::acos(0.5), 1e-14);
    EXPECT_NEAR(FC::ArcCosinus(-0.5), std::acos(-0.5), 1e-14);
    // The arc sine also stops short of its limit at 1, so the test gives it a margin of 1e-3
    // instead of an exact value.
    const double s = FC::ArcSinus(1.0);
    EXPECT_LT(s, kPi / 2);
    EXPECT_GT(s, kPi / 2 - 1e-3);
    EXPECT_NEAR(FC::ArcSinus(-0.5), -kPi / 6, 1e-14);
}

TEST(FCTrigo, AngularDistance)
{
    // Two points 0.001 radian apart on the equator: the plane formula gives exactly 0.001.
    EXPECT_NEAR(FC::DistanceAngulaire(0.5, 0, 0.501, 0), 0.001, 1e-15);
    // Paris (2.35 E, 48.857 N) to New York (74.006 W, 40.713 N): 5837 km on a sphere of
    // radius 6371 km, i.e. 0.9162 radian (haversine formula, independent of the program).
    const double d = FC::Degre;
    // Each point is longitude then latitude, in radians, with west negative.
    const double r = FC::DistanceAngulaire(2.3522 * d, 48.8566 * d, -74.0060 * d, 40.7128 * d);
    EXPECT_NEAR(r * 6371.0, 5837.0, 2.0);
    // A quarter of a great circle.
    EXPECT_NEAR(FC::DistanceAngulaire(0, 0, kPi / 2, 0), kPi / 2, 1e-12);
}

TEST(FCMidpoints, ModesOfMilieuAngles)
{
    struct Cas { int16_t mode; double a, b, attendu; };
    // Mode 0 is the plain mean: (350 + 10) / 2 = 180. Mode -1 takes the middle of the shorter arc,
    // so the order of a and b does not matter. Mode 2 goes forward from a to b: 200 to 100 is 260
    // degrees, half of it 130, hence 330. The unknown mode 5 gives 0.
    const Cas cas[] = {
        {0, 350, 10, 180}, {-1, 350, 10, 0}, {1, 350, 10, 0}, {2, 350, 10, 0},
        {2, 10, 350, 180}, {-1, 10, 350, 0}, {-1, 100, 200, 150}, {2, 200, 100, 330}, {5, 10, 20, 0},
    };
    for (const auto& c : cas)
        EXPECT_NEAR(FC::MilieuAngles(c.mode, c.a, c.b, 360), c.attendu, 1e-9) << c.mode << " " << c.a << " " << c.b;
}

TEST(FCMidpoints, DistanceToTheNearerMidpoint)
{
    const double d = FC::Degre;
    // Midpoint of 350 and 10 is 0; x at 44 degrees is 44 from it on a 360 dial, 1 on a 45 dial.
    EXPECT_NEAR(FC::EcartAuMilieu(350 * d, 10 * d, 44 * d, 360), 44, 1e-9);
    EXPECT_NEAR(FC::EcartAuMilieu(350 * d, 10 * d, 44 * d, 45), 1, 1e-9);
    // The midpoint is 45, and 200 - 45 = 155. The opposite midpoint 225, only 25 away, does not
    // count on a 360 dial.
    EXPECT_NEAR(FC::EcartAuMilieu(0, 90 * d, 200 * d, 360), 155, 1e-9);
}

// GoogleTest builds a new fixture, and with it a new SlotsDeTest, for each test. The FC calls
// receive indices alone; their inputs and results pass through the arrays set and read here.
class FCPointsCarte : public ::testing::Test {
protected:
    SlotsDeTest T;
};

TEST_F(FCPointsCarte, MidpointOfTwoPointsOfTwoSlots)
{
    const double d = FC::Degre;
    // Both pairs straddle 0, so a plain mean would land on the wrong side: 350 and 30 must give
    // 10, and 340 and 20 must give 0.
    T.LongitudePoint[0][0] = 350 * d; T.LongitudeTropicalePoint[0][0] = 340 * d;
    T.LongitudePoint[1][1] = 30 * d; T.LongitudeTropicalePoint[1][1] = 20 * d;
    // The target starts with other values, so the checks below prove that latitude, distance and
    // speed are overwritten.
    T.LatitudePoint[2][30] = 0.3; T.DistancePoint[2][30] = 5; T.VitessePoint[2][30] = 0.01f;
    T.EtatPointSlot[0][0] = 4; T.EtatPointSlot[1][1] = 4;
    // The target is passed as point 30, then slot 2, whereas the arrays are indexed by slot first.
    FC::CalculerPointMilieu(-1, 0, 0, 1, 1, 30, 2);
    EXPECT_NEAR(T.LongitudePoint[2][30], 10 * d, 1e-12);
    EXPECT_NEAR(T.LongitudeTropicalePoint[2][30], 0, 1e-12);
    EXPECT_EQ(T.LatitudePoint[2][30], 0);
    EXPECT_EQ(T.DistancePoint[2][30], 0);
    EXPECT_EQ(T.VitessePoint[2][30], 360000.0f);
    // Both sources have state 4, and the midpoint takes it.
    EXPECT_EQ(T.EtatPointSlot[2][30], 4);
    T.EtatPointSlot[1][1] = 2;
    FC::CalculerPointMilieu(0, 0, 0, 1, 1, 30, 2);
    // Mode 0 now gives (350 + 30) / 2 = 190.
    EXPECT_NEAR(T.LongitudePoint[2][30], 190 * d, 1e-12);   // plain mean
    EXPECT_EQ(T.EtatPointSlot[2][30], 0);                    // states differ
    // A source of -1 changes nothing.
    T.LongitudePoint[2][31] = 1.0;
    FC::CalculerPointMilieu(0, -1, 0, 1, 1, 31, 2);
    EXPECT_EQ(T.LongitudePoint[2][31], 1.0);
}

TEST_F(FCPointsCarte, OppositeOfAPoint)
{
    // The tropical longitude is chosen to pass a full turn: 4.0 + pi is about 7.14 and must be
    // reduced to about 0.858, while 1.0 + pi needs no reduction.
    T.LongitudePoint[1][4] = 1.0; T.LongitudeTropicalePoint[1][4] = 4.0; T.LatitudePoint[1][4] = 0.02;
    T.DistancePoint[1][4] = 1.5f; T.VitessePoint[1][4] = -0.003f; T.EtatPointSlot[1][4] = 4; T.EtatPointSlot[1][40] = 7;
    // Here the slot comes first, then the source and target points, unlike the order of
    // CalculerPointMilieu.
    FC::CalculerPointOppose(1, 4, 40);
    EXPECT_NEAR(T.LongitudePoint[1][40], 1.0 + kPi, 1e-15);
    EXPECT_NEAR(T.LongitudeTropicalePoint[1][40], 4.0 + kPi - FC::DeuxPi, 1e-15);
    // Only the latitude changes sign; distance and speed are copied as they are.
    EXPECT_EQ(T.LatitudePoint[1][40], -0.02);
    EXPECT_EQ(T.DistancePoint[1][40], 1.5f);
    EXPECT_EQ(T.VitessePoint[1][40], -0.003f);
    EXPECT_EQ(T.EtatPointSlot[1][40], 7);   // the state is not changed
}

TEST(FCCoordonnees, CoordinateTexts)
{
    // The letter separates degrees from minutes, and W or S makes the whole value negative: 12W30
    // is -(12 + 0.5).
    EXPECT_NEAR(FC::LireCoordonnee(QStringLiteral("2E20")), 2 + 20.0 / 60, 1e-12);
    EXPECT_NEAR(FC::LireCoordonnee(QStringLiteral("12W30")), -12.5, 1e-12);
    // Outer blanks and lower case are accepted. Four digits after the letter are minutes then
    // seconds: 5030 is 50 minutes 30 seconds.
    EXPECT_NEAR(FC::LireCoordonnee(QStringLiteral(" 48n5030 ")), 48 + 50.0 / 60 + 30.0 / 3600, 1e-12);
    EXPECT_NEAR(FC::LireCoordonnee(QStringLiteral("33S52")), -(33 + 52.0 / 60), 1e-12);
    EXPECT_DOUBLE_EQ(FC::LireCoordonnee(QStringLiteral("5.5")), 5.5);
    // "E" wins over an earlier "W": the separator is the first E when there is one.
    EXPECT_NEAR(FC::LireCoordonnee(QStringLiteral("5E10W")), 5 + 10.0 / 60, 1e-12);
}

TEST(FCCoordonnees, LongitudeTexts)
{
    struct Cas { const char* texte; double valeur; bool heures; bool resultat; };
    // A value can be stored even when the text is refused: 181E is out of range and 12 has no
    // letter, yet both come back in v. With an hour mark the value is multiplied by 15: 2E30h is
    // 2.5 hours, or 37.5 degrees.
    const Cas cas[] = {
        {"2E20", 2 + 20.0 / 60 + 1e-6, false, true},
        {"2W20", -(2 + 20.0 / 60 + 1e-6), false, true},
        {"181E", 181 + 1e-6, false, false},
        {"0", 0, false, true},
        {"*0  ", 0, false, true},
        {"12", 12, false, false},
        {"2E30h", 37.5 + 1e-6, true, true},
        {"5W00H", -(75 + 1e-6), true, true},
        {"0E00NH", 1e-6, false, true},          // "NH" (no hour) is not an hour mark
        {"179W59", -(179 + 59.0 / 60 + 1e-6), false, true},
        {"ABCDEFGH", 0, false, false},          // a word with an E in it is no longitude
        {"1O2E20", 0, false, false},            // a letter O typed for a zero
    };
    for (const auto& c : cas) {
        // The starting values differ from the 0 and false expected for refused words, so the test
        // sees that both outputs are written even then.
        float v = -99;
        bool h = true;
        const bool r = FC::LireLongitude(QString::fromLatin1(c.texte), v, h);
        // v is a float, whose neighbours near 180 are about 1.5e-5 apart, hence the tolerance. The
        // added 1e-6 is too small to show here; the latitude test checks it on a double.
        EXPECT_NEAR(v, c.valeur, 2e-5) << c.texte;
        EXPECT_EQ(h, c.heures) << c.texte;
        EXPECT_EQ(r, c.resultat) << c.texte;
    }
}

TEST(FCCoordonnees, LatitudeTexts)
{
    double v = 0;
    EXPECT_TRUE(FC::LireLatitude(QStringLiteral("48N50"), v));
    EXPECT_NEAR(v, 48 + 50.0 / 60 + 1e-6, 1e-12);
    EXPECT_FALSE(FC::LireLatitude(QStringLiteral("91N"), v));
    EXPECT_FALSE(FC::LireLatitude(QStringLiteral("ABCN12"), v));   // a word with an N in it
    EXPECT_TRUE(FC::LireLatitude(QStringLiteral("33S52"), v));
    EXPECT_NEAR(v, -(33 + 52.0 / 60 + 1e-6), 1e-12);
    // A starred zero is accepted without a letter, and no 1e-6 is added to it.
    EXPECT_TRUE(FC::LireLatitude(QStringLiteral("*0"), v));
    EXPECT_EQ(v, 0);
    // A bare number is refused as a latitude, but its value is still stored.
    EXPECT_FALSE(FC::LireLatitude(QStringLiteral("45"), v));
    EXPECT_EQ(v, 45);
}

TEST(FCCoordonnees, PackedSexagesimal)
{
    // The digits after the point are minutes, then seconds: 12.3045 is 12 + 30/60 + 45/3600 =
    // 12.5125. The sign applies to the whole, so the negative text mirrors it.
    EXPECT_NEAR(FC::SexagesimalEnDecimal(true, 12.3045), 12.5125, 1e-9);
    EXPECT_NEAR(FC::SexagesimalEnDecimal(true, -12.3045), -12.5125, 1e-9);
    // With false the result is only required to be within 2e-5.
    EXPECT_NEAR(FC::SexagesimalEnDecimal(false, 12.3045), 12.5125, 2e-5);
    // 23 degrees 26 minutes 21.448 seconds (obliquity at J2000) packed as 23.2621448.
    EXPECT_NEAR(FC::SexagesimalEnDecimal(true, 23.2621448), 23.4392911, 1e-7);
}

TEST(FCNombres, Conveniences)
{
    double x = 3e9;
    // Out of range gives 0, not the nearest limit as in the Vb conversions, and the argument
    // itself is reset to 0 as well.
    EXPECT_EQ(FC::BornerLong(x), 0);
    EXPECT_EQ(x, 0);
    x = -2147483648.0;
    EXPECT_EQ(FC::BornerLong(x), -2147483648.0);
    // 2147483648 is one above the largest 32-bit integer, while -2147483648 just above is the
    // smallest and is kept.
    x = 2147483648.0;
    EXPECT_EQ(FC::BornerLong(x), 0);
    EXPECT_DOUBLE_EQ(FC::ValPoint(QStringLiteral("12,5")), 12.5);
    // The comma is read as the decimal point, and reading stops at the first character that cannot
    // belong to the number.
    EXPECT_DOUBLE_EQ(FC::ValPoint(QStringLiteral(" -3,25abc")), -3.25);
    EXPECT_NEAR(FC::Log10(1000), 3, 1e-14);
    int16_t a = 1, b = 2;
    FC::EchangerEntiers(a, b);
    EXPECT_EQ(a, 2);
    float f = 1, g = 2;
    FC::EchangerSimples(f, g);
    EXPECT_EQ(f, 2);
    double r = 1, s = 2;
    FC::EchangerReels(r, s);
    EXPECT_EQ(s, 1);
}

}  // namespace

}  // namespace essai_fc_angles
