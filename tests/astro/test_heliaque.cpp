// Heliacal visibility: the thresholds of the visibility test, the apparent magnitude of Venus in
// the geometry of Meeus, Astronomical Algorithms (2nd ed.), examples 33.a and 41.a (1992
// December 20), the rising search, and the heliacal table of a body.

#include "astro/AutresCalAstronomie.h"
#include "core/FC.h"
#include "core/SortieTableau.h"
#include "core/Ressources.h"
#include "test_calcul_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <iterator>

namespace essai_heliaque {

namespace {

using test_calcul::CalculTest;
using test_calcul::kDeg;

TEST(Heliaque, VisibilityThresholds)
{
    struct Cas {
        double soleil, hauteur;   // degrees
        int16_t point;
        bool visible;
    };
    const Cas cas[] = {
        {10, -0.61, 0, true},  {10, -0.62, 0, false},   // the Sun by its own altitude
        {-4, 3.5, 3, true},    {-3.9, 3.5, 3, false},   // Venus: 3 and -4
        {-4, 2.9, 3, false},
        {-8, 3.1, 4, true},    {-7.9, 3.1, 4, false},   // Mars: 3 and -8
        {-6, 2.1, 5, true},    {-6, 1.9, 5, false},     // Jupiter: 2 and -6
        {-7, 3.1, 6, true},    {-6.9, 3.1, 6, false},   // Saturn: 3 and -7
        {-19, 0.1, 4, true},   {-19, -0.1, 4, false},   // night: above the horizon
        {5, 1, 1, true},       {5, -1, 1, false},       // day: the Moon only
        {5, 40, 5, false},     {-10, 0.5, 1, true},     // twilight Moon above the horizon
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "Sun " << c.soleil << " body " << c.point << " at " << c.hauteur);
        EXPECT_EQ(AutresCalAstronomie::TesterVisibiliteHeliaque(c.soleil * FC::Degre, c.point, c.hauteur * FC::Degre),
                  c.visible);
    }
}

class Magnitude : public ::testing::Test {
protected:
    void SetUp() override
    {
        SlotCourant = 0;
        // Meeus 33.a: the Sun (the Earth's heliocentric L0 + 180 degrees, B0, R) and Venus seen
        // from the Earth on 1992 December 20 at 0h TD.
        Placer(0, 268.35704, -0.00014, 0.98412316);
        Placer(3, 313.08102, -2.08474, 0.910947);
    }
    void TearDown() override { FC::services.TypePointSupplementaire = nullptr; }
    static void Placer(int p, double lon, double lat, double dist)
    {
        LongitudeTropicalePoint[0][p] = lon * kDeg;
        LatitudePoint[0][p] = lat * kDeg;
        DistancePoint[0][p] = static_cast<float>(dist);
    }
};

TEST_F(Magnitude, VenusInTheGeometryOfTheTextbookExample)
{
    // Meeus 41.a: r = 0.724604, delta = 0.910947, phase angle 72.96 degrees, magnitude -3.8.
    const double m = AutresCalAstronomie::CalculerMagnitude(3);
    EXPECT_NEAR(m, -3.8, 0.15);
    const double H = 0.7296;
    const double attendu = -4.1 + 5 * std::log10(0.724604 * 0.910947) + H * (0.1 + H * (2.4 - 0.65 * H));
    EXPECT_NEAR(m, attendu, 0.01);
}

TEST_F(Magnitude, BodiesWithoutAMagnitude)
{
    EXPECT_EQ(AutresCalAstronomie::CalculerMagnitude(0), 360000.0);
    EXPECT_EQ(AutresCalAstronomie::CalculerMagnitude(1), 360000.0);
    EXPECT_EQ(AutresCalAstronomie::CalculerMagnitude(10), 360000.0);
    // A planet at no distance (not computed): no magnitude rather than the log of zero.
    DistancePoint[0][4] = 0;
    EXPECT_EQ(AutresCalAstronomie::CalculerMagnitude(4), 360000.0);
    // A star point holds its catalogue magnitude in its distance.
    FC::services.TypePointSupplementaire = [](int16_t p) -> int16_t { return p == 30 ? 1 : 0; };
    DistancePoint[0][30] = 1.25f;
    EXPECT_FLOAT_EQ(static_cast<float>(AutresCalAstronomie::CalculerMagnitude(30)), 1.25f);
}

class HeliaqueCalcul : public CalculTest {
protected:
    // The heliacal table of a point of the natal level, as the point menu opens it.
    static const TableauMemoire& TableHeliaque(int16_t point)
    {
        PointMenuContextuel = point;
        NiveauPointMenu = 0;
        GestionGrille::InstallerDestination(nullptr);
        AutresCalAstronomie::AfficherPhenomenesHeliaques();
        return GestionGrille::Memoire();
    }
};

TEST_F(HeliaqueCalcul, AnAltitudeNeverReachedGivesNoDate)
{
    CalculerNatal();
    double h = 0, a = 0;
    EXPECT_EQ(AutresCalAstronomie::ChercherHeureLever(0, JourJulienSlot[0], 0, 100 * kDeg, false, h, a), kSansDate);
    // Sunrise at the horizon is found, at the target altitude.
    const double d =
        AutresCalAstronomie::ChercherHeureLever(0, std::floor(JourJulienSlot[0]) - 0.25, 0, 0, false, h, a);
    ASSERT_NE(d, kSansDate);
    EXPECT_NEAR(h, 0, 0.001);
}

TEST_F(HeliaqueCalcul, TheSunsDailyRateInRightAscension)
{
    CalculerNatal();
    const double avant = LongitudePoint[0][0];
    const double v = AutresCalAstronomie::ChercherDatePointLocal(0, 1, JourJulienSlot[0]);
    // About 0.99 to 1.1 degrees a day in March.
    EXPECT_GT(v / kDeg, 0.9);
    EXPECT_LT(v / kDeg, 1.15);
    EXPECT_EQ(LongitudePoint[0][0], avant);
}

TEST_F(HeliaqueCalcul, TheTableOfJupiterHasItsPhenomenaAndGivesTheSlotBack)
{
    CalculerNatal();
    const auto avant = LongitudePoint[0];
    const TableauMemoire& t = TableHeliaque(5);
    ASSERT_GE(t.lignes.size(), 2u);   // the heading row and at least one phenomenon
    for (size_t i = 1; i < t.lignes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(t.Texte(i, 0).isEmpty());
        EXPECT_FALSE(t.Texte(i, 6).contains(QStringLiteral("360000")));
    }
    EXPECT_EQ(LongitudePoint[0], avant);
    EXPECT_EQ(SlotCourant, 0);
}

// Jupiter's heliacal table for the year after the chart, as the point menu opens it: each of its
// four phenomena on the day of references_heliaques_jupiter.mjs (astronomy-engine 2.1.19: the
// Sun's twilight moment, Jupiter's altitude then, the arcus visionis rule), in the order the table
// writes them (the mornings, then the evenings). The Sun's altitude of a row is the twilight
// altitude -6 AV / 8 of the row's own arcus visionis, shown with its sign (it was shown reduced to
// a sign of the zodiac, "23° 49'" for -6° 11').
TEST_F(HeliaqueCalcul, JupitersPhenomenaFallOnTheDaysOfTheReference)
{
    CalculerNatal();
    const TableauMemoire& t = TableHeliaque(5);
    const struct {
        int32_t texte;   // the phenomenon's name
        const char* jour;
    } attendus[] = {{5013, "14.03.1879"}, {5014, "05.09.1879"}, {5015, "18.08.1879"}, {5016, "03.03.1880"}};
    ASSERT_EQ(t.lignes.size(), std::size(attendus) + 1);
    static const QRegularExpression hauteur(QStringLiteral("^(-?)(\\d+)° (\\d\\d)' $"));
    for (size_t i = 0; i < std::size(attendus); ++i) {
        const size_t ligne = i + 1;
        SCOPED_TRACE(ligne);
        EXPECT_EQ(t.Texte(ligne, 0), Ressources::Texte(attendus[i].texte));
        EXPECT_TRUE(t.Texte(ligne, 2).startsWith(QString::fromLatin1(attendus[i].jour)))
            << qPrintable(t.Texte(ligne, 2));
        const QRegularExpressionMatch m = hauteur.match(t.Texte(ligne, 3));
        ASSERT_TRUE(m.hasMatch()) << qPrintable(t.Texte(ligne, 3));
        const double soleil =
            (m.captured(1).isEmpty() ? 1 : -1) * (m.captured(2).toInt() + m.captured(3).toInt() / 60.0);
        QString av = t.Texte(ligne, 7);
        av.chop(1);   // "°"
        EXPECT_NEAR(soleil, -6 * av.toDouble() / 8, 0.06) << qPrintable(t.Texte(ligne, 3));
    }
}

TEST_F(HeliaqueCalcul, ABodyWithoutMagnitudeKeepsTheFixedLimits)
{
    CalculerNatal();
    // The node has no magnitude: the rows show the empty mark, never the no-value number.
    const TableauMemoire& t = TableHeliaque(10);
    for (size_t i = 1; i < t.lignes.size(); ++i) {
        EXPECT_EQ(t.Texte(i, 6), QStringLiteral(".")) << i;
        EXPECT_FALSE(t.Texte(i, 7).contains(QStringLiteral("51840"))) << i;
    }
    // The Sun has no heliacal table.
    GestionGrille::Memoire().lignes.clear();
    EXPECT_TRUE(TableHeliaque(0).lignes.empty());
}

}  // namespace

}  // namespace essai_heliaque
