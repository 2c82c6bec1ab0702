#pragma once
// The planetary day and the unequal hours (namespace Ancien): the day runs from a sunrise to the
// next sunset, the night from that sunset to the next sunrise, each cut into twelve hours; the
// first hour of a day is ruled by the planet of its weekday and the hours follow the descending
// order of the planets (Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon).
//
// Sunrise and sunset are those of the Sun's upper limb with the standard refraction (the centre
// 50' below the horizon), found from the Sun of the chart calculation (astro/) and the local
// sidereal time. The planetary day's weekday is the weekday of the local mean date of its sunrise,
// so that the day and its hours change together at sunrise. Where the Sun does not both rise and
// set within the day, there is no planetary day: the callers say so (text 1552) and give no ruler.
//
// Rulers are numbered in the weekday order: 0 Sun, 1 Moon, 2 Mars, 3 Mercury, 4 Jupiter, 5 Venus,
// 6 Saturn (PointDuJour turns them into chart points).

#include <QString>
#include <cstdint>

namespace Ancien {

struct JourPlanetaire {
    bool defini = false;       // false where the Sun does not rise or does not set that day
    double lever = 0;          // UT day numbers: the sunrise that begins the day,
    double coucher = 0;        // the sunset that ends its daylight,
    double leverSuivant = 0;   // and the next sunrise
    int16_t jourSemaine = 0;   // weekday of the sunrise's local mean date, 0 Sunday
};

// The planetary day in which a moment (UT day number) falls, at a place (degrees, east and north
// positive). Computes in slot `slot`, which it puts back.
JourPlanetaire CalculerJourPlanetaire(double jour, double longitude, double latitude, int16_t slot);
// The unequal hour of a moment in its planetary day: 0 at sunrise, 12 at sunset, 24 at the next
// sunrise.
double HeureInegale(const JourPlanetaire& j, double jour);
// The UT moment at which unequal hour `heure` (0..24) of the day begins.
double DebutHeureInegale(const JourPlanetaire& j, double heure);
// The ruler of unequal hour `heure` of a day ruled by `maitreJour` (both in the weekday order).
int16_t MaitreHeure(int16_t maitreJour, double heure);

// The rulers of the current slot's moment: false (and nothing set) where the Sun does not rise
// or set that day.
bool HeurePlanetaire(float& heure, int16_t& maitreJour, int16_t& maitreHeure);

// The day and hour rulers of the natal chart (slot 0): with `lignes`, the two report rows; with
// `liste`, the 24 hours with their clock times of the planetary day of the chart's aspect level
// (the second level when that is the natal one; slot 2 at the second level's moment), or of the
// natal day when that level has no moment. With `preparer` the frame is prepared (a table of its
// own). False, with message 1552 "Latitude trop importante.", where the Sun does not rise or set
// that day (with no rows when it is the natal day).
bool MaitresJourHeure(bool preparer, bool lignes, bool liste, int16_t& maitreHeure, int16_t& maitreJour);

// A text followed by the day and hour rulers of every chart level shown, the rulers named with the
// display flags `mode` (GestionOptions::NomPointCouleur). For the chart title: " / " after a
// non-empty text, then for each level "@@1", the day ruler, "~" (the symbol font's separator when
// glyphs are shown), the hour ruler and "@@2". In a description (mode kHeuresEnTexte, the
// abbreviations): for each level a line with the caption of its chart and a colon, then
// "Maître Jour : " and the day ruler, "Maître Heure : " and the hour ruler, a line each. A level
// without a planetary day adds nothing.
inline constexpr int16_t kHeuresEnTexte = 2;
QString ListeHeuresPlanetaires(int16_t mode, const QString& texte);

}  // namespace Ancien
