#pragma once
// The aspectarian of the monthly pages: the transit engine of the date searches run once over the
// period (the Sun to Pluto among themselves, the five major aspects, exact dates), its events
// sorted once by date; each month takes its events by binary search on that one list. The grid
// cells of a month are spread by EpObjAff::RepartirLignesAspects.

#include <QString>
#include <cstdint>
#include <vector>

namespace EpGenEphUser {

struct EvenementAspectarian {
    double date = 0;          // day number (days from J2000.0, UT)
    int16_t mobile = 0;       // point codes (0 Sun ... 9 Pluto)
    int16_t cible = 0;
    int16_t evenement = 0;    // aspect code of the event
};

// The year's events (sorted by date), kept between the months of a run and the viewer's pages.
inline std::vector<EvenementAspectarian> EvenementsAspectarian;
inline double DebutAspectarian = 0, FinAspectarian = 0;   // Julian days of the period searched

// Runs the search from the Julian day `debut` to `fin` into EvenementsAspectarian; false (and the
// list empty) when the period lies outside the ephemeris files.
bool GenererAspectarian(double debut, double fin);
// The events of [debut, fin) (Julian days), in date order, found by binary search.
std::vector<EvenementAspectarian> EvenementsMois(double debut, double fin);
// The cell text of an event: the day of the month, then the moving point, aspect and target glyphs
// of the symbol font, each after a "^" (written by the symbol-text writer).
QString TexteEvenement(const EvenementAspectarian& e, double debutMois);

}  // namespace EpGenEphUser
