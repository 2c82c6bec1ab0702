// The place the computer's settings point to: the system's zone from TZ, a zone's main town from
// the time-zone table zone.tab (Debian tzdata), and the largest town of the city database around
// it. The coordinates expected are zone.tab's own (its ISO 6709 columns, converted by hand); the
// towns and country numbers are those of GeoNames in the shipped database (datagen/pays/Pays.tsv);
// the standard offsets those of the IANA time-zone database.

#include "atlas/BaseVilles.h"
#include "atlas/LieuSysteme.h"
#include "common/LangueChargee.h"

#include <gtest/gtest.h>

#include <optional>

namespace essai_lieu_systeme {

namespace {

// TZ set for one scope, put back after.
class GardeTZ {
public:
    explicit GardeTZ(const char* valeur) : m_defini(qEnvironmentVariableIsSet("TZ")), m_ancien(qgetenv("TZ"))
    {
        if (valeur) qputenv("TZ", valeur);
        else qunsetenv("TZ");
    }
    ~GardeTZ()
    {
        if (m_defini) qputenv("TZ", m_ancien);
        else qunsetenv("TZ");
    }

private:
    bool m_defini;
    QByteArray m_ancien;
};

const QString kTable = QStringLiteral(
    "# tzdb timezone descriptions\n"
    "#\n"
    "FR\t+4852+00220\tEurope/Paris\n"
    "IN\t+2232+08822\tAsia/Kolkata\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast: GO, DF, MG, ES, RJ, SP, PR, SC, RS)\n");

}  // namespace

TEST(LieuSysteme, AZoneOfTheTableGivesItsCountryAndMainTownsCoordinates)
{
    const struct {
        const char* zone;
        const char* pays;
        double latitude, longitude;
    } cas[] = {{"Europe/Paris", "FR", 48 + 52 / 60.0, 2 + 20 / 60.0},
               {"Asia/Kolkata", "IN", 22 + 32 / 60.0, 88 + 22 / 60.0},
               {"America/New_York", "US", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0)},
               {"America/Sao_Paulo", "BR", -(23 + 32 / 60.0), -(46 + 37 / 60.0)}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.zone);
        const auto p = LieuSysteme::LirePositionZone(kTable, QString::fromLatin1(c.zone));
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->pays, QString::fromLatin1(c.pays));
        EXPECT_NEAR(p->latitude, c.latitude, 1e-9);
        EXPECT_NEAR(p->longitude, c.longitude, 1e-9);
    }
}

TEST(LieuSysteme, AZoneTheTableDoesNotHoldOrCannotReadGivesNothing)
{
    const QString abimee =
        QStringLiteral("XX\t+9130+00000\tBad/Latitude\nYY\t4042-07400\tNo/Sign\nZZ\t+40-074\tToo/Short\n"
                       "WW\t+4060-07400\tBad/Minutes\n");
    for (const char* zone : {"Europe/Rome", "", "Bad/Latitude", "No/Sign", "Too/Short", "Bad/Minutes"}) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(LieuSysteme::LirePositionZone(kTable + abimee, QString::fromLatin1(zone)).has_value());
    }
}

// The zone as TZ names it: plain, with the leading colon, as a path of the zone database, or as a
// link of the database (US/Eastern); universal time names no place.
TEST(LieuSysteme, TheSystemsZoneComesFromTZ)
{
    const struct {
        const char* tz;
        const char* zone;
    } cas[] = {{"America/New_York", "America/New_York"}, {":Europe/Rome", "Europe/Rome"},
               {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"}, {"US/Eastern", "America/New_York"},
               {"UTC", ""}, {"Etc/UTC", ""}, {"", ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tz);
        GardeTZ tz(c.tz);
        EXPECT_EQ(LieuSysteme::ZoneSysteme(), QString::fromLatin1(c.zone));
    }
}

// The main town of a zone in the shipped city database, with its country or region number.
TEST(LieuSysteme, TheZonesMainTownIsTheLargestTownOfTheDatabaseAroundIt)
{
    LangueChargee langue(2, QStringLiteral("US"));
    ASSERT_FALSE(BaseVilles::CheminBaseInstallee().isEmpty()) << "no city database in " << VELMOR_DATA_DIR;
    const struct {
        const char* zone;
        int32_t region;
        const char* ville;
        double heures;
    } cas[] = {{"America/New_York", 9234, "New York City", -5}, {"America/Los_Angeles", 9202, "Los Angeles", -8},
               {"Europe/Paris", 9076, "Paris", 1}, {"Europe/Rome", 9103, "Rome", 1},
               {"Europe/Madrid", 9072, "Madrid", 1}, {"Asia/Kolkata", 9095, "Kolkata", 5.5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.zone);
        const auto p = LieuSysteme::PositionDeZone(QString::fromLatin1(c.zone));
        ASSERT_TRUE(p.has_value()) << "the system's zone.tab lacks the zone";
        const auto v = LieuSysteme::LieuDeZone(QString::fromLatin1(c.zone));
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->region, c.region);
        EXPECT_EQ(v->nom, QString::fromLatin1(c.ville));
        EXPECT_NEAR(v->latitude, p->latitude, 0.5);
        EXPECT_NEAR(v->longitude, p->longitude, 0.5);
        EXPECT_DOUBLE_EQ(LieuSysteme::DecalageStandard(QString::fromLatin1(c.zone)), c.heures);
    }
    // A zone without a town of the database near its main town, an unknown one.
    EXPECT_FALSE(LieuSysteme::VillePrincipale(BaseVilles::CheminBaseInstallee(), 0, -160, QString()).has_value());
    EXPECT_FALSE(LieuSysteme::LieuDeZone(QStringLiteral("Nowhere/Land")).has_value());
    EXPECT_FALSE(
        LieuSysteme::VillePrincipale(QStringLiteral("/nonexistent/CitiesA.db"), 40.7, -74, QString()).has_value());
}

}  // namespace essai_lieu_systeme
