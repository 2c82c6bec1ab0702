#pragma once
// The usual place of the calculations of a new user: the place the computer's time zone points
// to (its main town in the city database), named in the interface language, rather than the
// program's own place. When the system names no zone the program knows (a computer in universal
// time, no city database), the usual country is at least named in the interface language, and
// the first chart the user enters with a place found in the atlas gives the usual place.
// The user's settings remember ("UsualPlaceFromFirstChart") that the place is still to be taken.

#include <QString>
#include <optional>

namespace LieuHabituelDepart {

// A usual place as the entry of the usual place keeps it in the options.
struct Lieu {
    QString pays, zone, ville;     // string options 1, 6 and 2
    float longitude = 0, latitude = 0, decalage = 0;   // single options 1, 2 and 3
};

// The usual place of a system zone ("America/New_York"); nothing when the zone gives no town.
std::optional<Lieu> LieuDeZone(const QString& zone);

// Puts a usual place into the options (not saved).
void Retenir(const Lieu& lieu);

// At start, after the options and the country list are loaded: in a new user folder, takes the
// usual place from the system's zone and saves the options; without one, names the usual country
// in the interface language and waits for the first chart entered.
void Appliquer(bool nouveau);

}  // namespace LieuHabituelDepart
