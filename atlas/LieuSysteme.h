#pragma once
// The place the computer's own settings point to: the time zone the system runs in (TZ, else
// /etc/timezone, else the zone /etc/localtime links to), the main town of that zone (the
// coordinates that the time-zone database gives each zone, zone.tab, Debian tzdata) and the
// largest town of the city database around it. A new user's usual place of the calculations
// starts there, rather than in a place of the program's own.

#include <QString>
#include <cstdint>
#include <optional>

namespace LieuSysteme {

// The IANA name of the system's zone ("America/New_York"), empty when the system runs in
// universal time or names no zone the database knows.
QString ZoneSysteme();

// A zone's row of zone.tab: its country (ISO 3166 code) and its main town's coordinates.
struct PositionZone {
    QString pays;
    double latitude = 0, longitude = 0;   // degrees, north and east positive
};
// Reads `zone` in the table `table` (the text of zone.tab); nothing for a zone it does not list
// or a line it cannot read.
std::optional<PositionZone> LirePositionZone(const QString& table, const QString& zone);
// The same from the system's zone.tab.
std::optional<PositionZone> PositionDeZone(const QString& zone);

// A town of the city database.
struct VilleBase {
    int32_t region = 0;   // the country or region number (its text in the language library)
    QString nom;
    double latitude = 0, longitude = 0;
};
// The most populous town of the database `base` within `rayon` degrees of a point, in the
// country `pays` (ISO code; any country when empty); nothing when none or the base cannot be read.
std::optional<VilleBase> VillePrincipale(const QString& base, double latitude, double longitude,
                                         const QString& pays, double rayon = 0.5);

// The usual place that a zone gives: its main town in the installed city database.
std::optional<VilleBase> LieuDeZone(const QString& zone);

// The standard (winter) offset of a zone from universal time, hours east.
double DecalageStandard(const QString& zone);

}  // namespace LieuSysteme
