// The Sun's unequal hour with the weekday of the local date, and the moving point of the date
// searches (the point itself, profections and symbolic directions, solar arcs, the logarithmic
// life-time scale).
#include "common/ImpressionQt.h"
#include "astro/AutresCalAstronomie.h"
#include "core/Messages.h"
#include "test_positions_fixture.h"

#include <cmath>

namespace essai_autres_dirige {

using namespace test_positions;

namespace {

class HeureSoleil : public PositionsTest {
protected:
    // The Sun of slot 0 at a UT day number, at the slot's place.
    void Moment(double jour)
    {
        JourJulienSlot[0] = jour;
        JourCalculSoleil = -2451545.0;
        Calculer(jour, 0);
    }
};

// The unequal hour runs linearly with the Sun's hour angle H within the day (from -SA to SA,
// SA the diurnal semi-arc) and within the night: 0 at sunrise, 6 at the meridian, 12 at sunset.
double HeureInegale(double H, double SA)
{
    H = std::remainder(H, 2 * kPi);
    if (std::fabs(H) <= SA) return 6 * (H + SA) / SA;
    const double nuit = kPi - SA;   // nocturnal semi-arc
    const double depuisCoucher = H > 0 ? H - SA : H + 2 * kPi - SA;
    return 12 + 6 * depuisCoucher / nuit;
}

TEST_F(HeureSoleil, UnequalHourThroughDayAndNight)
{
    // Paris, 2000 June 21 (a Wednesday) and the night after.
    LatitudeLieuSlot[0] = 48.85f;
    LongitudeLieuSlot[0] = 2.35f;
    const double minuit = 2451716.5 - 2451545.0;
    for (double heureUT : {3.5, 4.0, 8.0, 11.85, 16.0, 19.9, 21.0, 23.5, 26.0}) {
        SCOPED_TRACE(heureUT);
        Moment(minuit + heureUT / 24);
        double delta = 0, alpha = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[0][0], LongitudeTropicalePoint[0][0],
                                                           delta, alpha);
        const double ramc = AutresCalAstronomie::TempsSideralLocal(JourJulienSlot[0], LongitudeLieuSlot[0]);
        const double SA = std::acos(-std::tan(48.85 * kDeg) * std::tan(delta));
        float heure = -1;
        const int16_t jourSemaine = AutresCalAstronomie::CalculerHeureSoleilLocale(heure);
        EXPECT_NEAR(heure, HeureInegale(ramc - alpha, SA), 1e-3);
        EXPECT_GE(heure, 0);
        EXPECT_LT(heure, 24);
        EXPECT_EQ(jourSemaine, heureUT < 24 ? 3 : 4);
        EXPECT_NEAR(TempsSideralSlot[0], ramc, 1e-12);
    }
}

TEST_F(HeureSoleil, WeekdayOfTheLocalMeanDate)
{
    LatitudeLieuSlot[0] = 0;
    struct Cas {
        float longitude;
        double heureUT;   // on 2000 June 21, a Wednesday
        int jour;
    };
    const Cas cas[] = {
        {150, 20, 4},    // 06h local on Thursday
        {150, 8, 3},
        {-120, 2, 2},    // 18h local on Tuesday
        {-120, 10, 3},
        {0, 23.9, 3},
    };
    for (const Cas& c : cas) {
        LongitudeLieuSlot[0] = c.longitude;
        Moment(2451716.5 - 2451545.0 + c.heureUT / 24);
        float heure = 0;
        EXPECT_EQ(AutresCalAstronomie::CalculerHeureSoleilLocale(heure), c.jour) << c.longitude << " " << c.heureUT;
    }
}

// ---- The moving point of the date searches -------------------------------------------------

class PointDirige : public PositionsTest {
protected:
    static constexpr double kNatal = -5000.3;
    void SetUp() override
    {
        PositionsTest::SetUp();
        JourJulienSlot[0] = kNatal;
        Calculer(kNatal, -1);   // the natal chart in slot 0
        SlotCourant = 2;
        NutationSlot[2] = 1.25f;   // values the search keeps in the slot
        AyanamsaSlot[2] = 0.75f;
    }
    void ExpectSlotPutBack()
    {
        EXPECT_EQ(SlotCourant, 2);
        EXPECT_EQ(NutationSlot[2], 1.25f);
        EXPECT_EQ(AyanamsaSlot[2], 0.75f);
    }
};

TEST_F(PointDirige, ThePointItselfAtTheDate)
{
    const double d = 1234.5;
    for (int point : {0, 1, 4, 12, 13, 15}) {
        SCOPED_TRACE(point);
        double longitude = -1, vitesse = -1;
        AutresCalAstronomie::CalculerPointDirige(point, d, longitude, vitesse);
        ExpectSlotPutBack();
        EXPECT_EQ(JourJulienCalculSlot[2], d);
        // The same point computed in slot 3 on its own.
        {
            GardeSlotCourant g(3);
            Calculer(d, static_cast<int16_t>(point));
        }
        const int calcule = point == 13 ? 12 : point;
        const double attendu = Degres(LongitudePoint[3][calcule]) + (point == 13 ? 180 : 0);
        EXPECT_NEAR(EcartDegres(longitude, attendu), 0, 1e-9);
        EXPECT_GE(longitude, 0);
        EXPECT_LT(longitude, 360);
        EXPECT_NEAR(vitesse, Degres(VitessePoint[3][calcule]), 1e-9);
    }
    // The Moon moves 12 to 15 degrees a day.
    double longitude = 0, vitesse = 0;
    AutresCalAstronomie::CalculerPointDirige(1, 0, longitude, vitesse);
    EXPECT_GT(vitesse, 11.5);
    EXPECT_LT(vitesse, 15.5);
}

TEST_F(PointDirige, SolarArcOneDegreeAYear)
{
    CommandeCarte = 407;
    LongitudePoint[0][4] = 100 * kDeg;
    const double ans = 30;
    const double d = kNatal + ans * 365.24219647;
    double longitude = 0, vitesse = 0;
    AutresCalAstronomie::CalculerPointDirige(4, d, longitude, vitesse);
    ExpectSlotPutBack();
    // The arc: the Sun 30 days after birth less the natal Sun.
    const double soleilNatal = Degres(LongitudePoint[0][0]);
    {
        GardeSlotCourant g(3);
        Calculer(kNatal + ans, 0);
    }
    const double arc = EcartDegres(Degres(LongitudePoint[3][0]), soleilNatal);
    EXPECT_GT(arc, 28);
    EXPECT_LT(arc, 31);
    EXPECT_NEAR(EcartDegres(longitude, 100 + arc), 0, 1e-6);
    EXPECT_DOUBLE_EQ(vitesse, 0.002737909282292188);
}

TEST_F(PointDirige, SymbolicDirectionsTurnBackForRetrogradePoints)
{
    CommandeCarte = 121;
    OptSimple[9] = 1;   // one degree a year
    LongitudePoint[0][5] = 200 * kDeg;
    EtatPointSlot[0][5] = 4;
    const double d = kNatal + 10 * 365.24219647;
    struct Cas {
        int16_t option208;
        float vitesseSlot;
        double arc;
    };
    for (const Cas& c : {Cas{0, -0.001f, 10}, Cas{1, 0.001f, 10}, Cas{1, -0.001f, -10}}) {
        OptInt[208] = c.option208;
        VitessePoint[2][5] = c.vitesseSlot;
        EtatPointSlot[2][5] = 0;
        double longitude = 0, vitesse = 0;
        AutresCalAstronomie::CalculerPointDirige(5, d, longitude, vitesse);
        EXPECT_NEAR(longitude, 200 + c.arc, 1e-9) << c.option208 << " " << c.vitesseSlot;
        // The speed goes the way the point goes.
        EXPECT_NEAR(vitesse, c.arc / 10 / 365.24219647, 1e-12);
        EXPECT_EQ(EtatPointSlot[2][5], 4);
        ExpectSlotPutBack();
    }
}

TEST_F(PointDirige, LogarithmicScaleSpeedInDegreesADay)
{
    CommandeCarte = 621;
    LongitudePoint[0][3] = 300 * kDeg;
    // At birth the scale has no arc yet and moves 644.5769308338408 / 10 degrees a year.
    double longitude = 0, vitesse = 0;
    AutresCalAstronomie::CalculerPointDirige(3, kNatal, longitude, vitesse);
    EXPECT_NEAR(longitude, 300, 1e-9);
    EXPECT_NEAR(vitesse, 64.45769308338408 / 365.24219647, 1e-12);
    // Later the arc moves the point forward, more slowly.
    double plusTard = 0, vitesseTard = 0;
    AutresCalAstronomie::CalculerPointDirige(3, kNatal + 20 * 365.25, plusTard, vitesseTard);
    EXPECT_GT(EcartDegres(plusTard, 300), 0);
    EXPECT_LT(vitesseTard, vitesse);
    ExpectSlotPutBack();
}

TEST_F(PointDirige, PointsWithoutAMovingPosition)
{
    // Points above 22 other than 32-36 have no moving position: longitude 0, the speed as it
    // was, and no empty box (30, 31, 37 and 38 once showed one).
    Messages::Enregistreur messages;
    for (const int point : {25, 30, 31, 37, 38, 46}) {
        SCOPED_TRACE(point);
        double longitude = 5, vitesse = 7;
        AutresCalAstronomie::CalculerPointDirige(point, 100, longitude, vitesse);
        EXPECT_EQ(longitude, 0);
        EXPECT_EQ(vitesse, 7);
        ExpectSlotPutBack();
    }
    EXPECT_TRUE(messages.textes.isEmpty()) << qPrintable(messages.textes.join(u'|'));
}

}  // namespace

}  // namespace essai_autres_dirige
