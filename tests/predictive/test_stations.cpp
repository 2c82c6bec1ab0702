// The station table and the retrograde periods: the constants of the mean model, the half-widths
// of the table and of the model, the table's span, and a table cut short, which is looked up only
// inside its bytes.
#include "predictive/Stations.h"

#include <cmath>
#include <gtest/gtest.h>

namespace essai_stations {

namespace {

constexpr double kJ2000 = 2451545.0;

// A table holding, for one planet, records from its first one, each (letter, day number).
QByteArray Table(int planete, const std::vector<std::pair<char, double>>& stations, int enPlus = 0)
{
    const auto c = D2::ConstantesStations(planete);
    QByteArray o;
    for (int n = 1; n < c->premier; ++n) o += D2::TableStations::Encoder('0', ' ', 0);
    for (const auto& [l, j] : stations) o += D2::TableStations::Encoder(char('0' + planete), l, j + kJ2000);
    for (int k = 0; k < enPlus; ++k) o += D2::TableStations::Encoder('0', ' ', 0);
    return o;
}

TEST(Stations, TheMeanModelConstantsComeFromTheirTextTables)
{
    const struct {
        int planete;
        double synodique, reference, duree, pas;
        int premier, dernier;
    } cas[] = {
        {2, 115.8765, 54, 22.9, 8, 5, 951},       {3, 583.9198, -155, 42.2, 6, 961, 1148},
        {4, 779.9053, -266, 72.7, 28, 1159, 1298}, {6, 378.1304, -128, 137.7, 18, 1594, 1883},
        {9, 366.7451, 60, 162.0, 20, 2507, 2805},
    };
    for (const auto& c : cas) {
        const auto k = D2::ConstantesStations(c.planete);
        ASSERT_TRUE(k);
        EXPECT_DOUBLE_EQ(k->synodique, c.synodique);
        EXPECT_DOUBLE_EQ(k->reference, c.reference);
        EXPECT_DOUBLE_EQ(k->dureeRetrograde, c.duree);
        EXPECT_DOUBLE_EQ(k->pas, c.pas);
        EXPECT_EQ(k->premier, c.premier);
        EXPECT_EQ(k->dernier, c.dernier);
    }
    EXPECT_FALSE(D2::ConstantesStations(0));
    EXPECT_FALSE(D2::ConstantesStations(1));
    EXPECT_FALSE(D2::ConstantesStations(10));
}

// A planet moving as a sine: stations where its speed is 0.
double LongitudeSinus(double jour) { return 100 + 0.05 * jour + 10 * std::sin(jour / 60.0); }

TEST(Stations, TheTableGivesTheNextStationWithItsHalfWidth)
{
    // Saturn: a retrograde station at 1000 and a direct station at 1137.
    const D2::TableStations table(Table(6, {{'R', 1000}, {'D', 1137}, {'R', 1378}}));
    D2::PeriodesRetrogrades p(&table, [](int, double j) { return LongitudeSinus(j); });
    const struct {
        double date;
        double station;
        bool versRetrograde;
        float demiLargeur;
    } cas[] = {
        {900, 1000, true, 75},        // (378.1304 - 137.7) / 2 = 120.2, capped at 75
        {1000, 1137, false, 68.85f},  // strictly after: the direct station, 137.7 / 2
        {1100, 1137, false, 68.85f},
        {1200, 1378, true, 75},
    };
    for (const auto& c : cas) {
        const auto r = p.Periode(c.date, c.date, 6);
        ASSERT_TRUE(r) << c.date;
        EXPECT_DOUBLE_EQ(r->station, c.station);
        EXPECT_EQ(r->versRetrograde, c.versRetrograde);
        EXPECT_FLOAT_EQ(r->demiLargeur, c.demiLargeur);
        EXPECT_NEAR(r->longitude, LongitudeSinus(c.station), 1e-9);
    }
}

TEST(Stations, MercuryIsCappedAtFifteenDaysFromTheTableAndThirtyFromTheModel)
{
    const D2::TableStations table(Table(2, {{'D', 500}, {'R', 590}}));
    D2::PeriodesRetrogrades p(&table, [](int, double j) { return LongitudeSinus(j); });
    const auto t = p.Periode(520, 520, 2);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->demiLargeur, 15);
    // 2060 lies beyond the table's span: the mean model answers.
    const auto m = p.Periode(21900, 21900, 2);
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->demiLargeur, m->versRetrograde ? 30.0f : 22.9f / 2);
}

TEST(Stations, ATableCutShortIsLookedUpOnlyInsideItsBytes)
{
    // Jupiter's range ends at record 1583; this table stops two records after its first one.
    QByteArray octets = Table(5, {{'R', 1000}, {'D', 1120}});
    const D2::TableStations table(octets);
    EXPECT_TRUE(table.Suivante(5, 990));
    EXPECT_FALSE(table.Suivante(5, 1500));    // the records it would read are not there
    EXPECT_FALSE(table.Suivante(9, 1000));    // Pluto's range lies wholly beyond the bytes
    // Cut inside a record: that record is not read.
    octets.chop(3);
    EXPECT_FALSE(D2::TableStations(octets).Suivante(5, 1050));
    // The span of the table: nothing is looked up before 1899-11-12 or after 2050-01-02.
    EXPECT_FALSE(table.Suivante(5, -36574.6));
    EXPECT_FALSE(table.Suivante(5, 18263.6));
}

TEST(Stations, TheSunTheMoonAndOtherPointsHaveNoRetrogradePeriod)
{
    D2::PeriodesRetrogrades p(nullptr, [](int, double j) { return LongitudeSinus(j); });
    for (int point : {0, 1, 10, 12, 19}) EXPECT_FALSE(p.Periode(0, 0, point)) << point;
}

TEST(Stations, PlutosReferenceStationMovesWithTheDate)
{
    // At day 0 the reference is 60 - 34 cos(102 degrees) = 67.07; at 36525 it has moved by
    // 36525 x 0.0001848 = 6.75 days plus the change of the periodic term.
    auto reference = [](double t) { return t * 0.0001848 + 60 - 34 * std::cos((t * 0.004285 + 102) * M_PI / 180); };
    EXPECT_NEAR(reference(0), 67.069, 1e-3);
    // A Pluto moving as a sine of its synodic period with stations where the model puts them: the
    // refined station lies where the speed is 0.
    const double synodique = 366.7451;
    auto lon = [&](int, double j) { return 250 + 0.004 * j + 2 * std::sin(2 * M_PI * (j - 30) / synodique); };
    D2::PeriodesRetrogrades p(nullptr, lon);
    const auto r = p.Periode(0, 0, 9);
    ASSERT_TRUE(r);
    const double h = 1e-3;
    EXPECT_NEAR((lon(9, r->station + h) - lon(9, r->station - h)) / (2 * h), 0, 1e-6);
}

}  // namespace

}  // namespace essai_stations
