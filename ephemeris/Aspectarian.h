#pragma once
// The aspectarian of the monthly pages: the transit engine of the date searches run once over the
// period (the Sun to Pluto among themselves, the eleven aspects of the page, the sign entries, and
// the extremes of declination and the eclipses when the user's date-search flags ask for them),
// under the busy window and the stop window, slot 2 lent to it and given back; its events sorted
// once by date; each month takes its events by binary search on that one list. The Sun-Moon
// conjunctions, squares and oppositions of a month are its lunar phases (at most 6), listed in
// their own frame of the page; the other events (at most 312) fill the month's grid, whose cells
// are spread by EpObjAff::RepartirLignesAspects.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace EpGenEphUser {

// What the aspectarian's search asks of the windows, installed by them at start-up.
struct ServicesAspectarianType {
    // The stop window of a long run shown (true) or closed: its button or Escape sets FlagAbandon,
    // which the search polls while it pumps the events. Default: none shown (the search goes to
    // its end).
    std::function<void(bool visible)> AfficherArret;
};
inline ServicesAspectarianType ServicesAspectarian;

struct EvenementAspectarian {
    double date = 0;          // Julian day (UT)
    int16_t mobile = 0;       // point codes (0 Sun ... 9 Pluto)
    int16_t cible = 0;
    int16_t evenement = 0;    // event code of the date searches (aspect, sign entry, station ...)
    double position1 = 0;     // moving point, radians
    double position2 = 0;     // target, radians
};

// A lunar phase of a month: its Julian day (half a minute added, so that the minute written is the
// nearest), its kind (0 new moon, 3 first quarter, 6 full moon, 9 last quarter: the index of its
// glyph) and the Moon's longitude in degrees.
struct PhaseLunaire {
    double date = 0;
    int16_t genre = 0;
    double longitude = 0;
};

struct MoisAspectarian {
    std::vector<EvenementAspectarian> evenements;   // at most kMaxEvenementsMois, date order
    std::vector<PhaseLunaire> phases;                 // at most kMaxPhasesMois, date order
};

inline constexpr int kMaxEvenementsMois = 312;
inline constexpr int kMaxPhasesMois = 6;
// The aspect codes the monthly aspectarian searches: conjunction, semi-sextile, semi-square,
// sextile, quintile, square, trine, sesquiquadrate, biquintile, quincunx and opposition.
inline constexpr std::array<int16_t, 11> kAspectsAspectarian{1, 2, 18, 3, 11, 4, 5, 20, 13, 6, 7};

// The year's events (sorted by date), kept between the months of a run and the viewer's pages.
inline std::vector<EvenementAspectarian> EvenementsAspectarian;
inline double DebutAspectarian = 0, FinAspectarian = 0;   // Julian days of the period searched

// Runs the search from the Julian day `debut` to `fin` into EvenementsAspectarian, within the
// ephemeris files; false (and the list empty) when the period lies wholly outside them. A search
// the user stopped keeps what it found and FinAspectarian where it stopped (FlagAbandon stays set).
bool GenererAspectarian(double debut, double fin);
// The month [debut, fin) (Julian days) outside the period searched: the search runs again from
// half a year before its first day to a year after it. Returns whether it ran.
bool CouvrirMois(double debut, double fin);
// The events of [debut, fin) (Julian days), in date order, found by binary search.
std::vector<EvenementAspectarian> EvenementsMois(double debut, double fin);
// The month [debut, fin): its lunar phases apart, and its other events up to the cap.
MoisAspectarian ChargerEvenementsMois(double debut, double fin);

// The glyph index of an event code in the page's glyph table (SymbolesAspects): 1-12 the sign
// entered, 13 and 14 the stations, 15-47 an aspect with a glyph, 48-51 the declination events, 112
// the lunar mansions, 191-199 the eclipses (their own codes); minus the code for an aspect without a
// glyph of its own; 0 not shown.
int16_t SymboleEvenement(int16_t code);
// The character of the symbol font at a glyph index of that table (an empty text for 0, the letters
// "P" and "A" at 52 and 53).
QString SymboleAspect(int16_t index);
// The text of an event's entry: the day of the month (empty when `jourEcrit`), the time "hh:mm"
// (minutes cut), the first body's glyph, then the aspect glyph and the second body's glyph, or an
// empty stop and the sign entered, the station letter or the declination letter. Every glyph of the
// symbol font follows a "^"; the stops are separated by tabs. An eclipse: the body eclipsed, an
// empty stop and the glyph of the new or full moon. Empty for an event not shown.
QString TexteEvenement(const EvenementAspectarian& e, bool jourEcrit);
// The line of a lunar phase: the day (two characters), the time, the phase glyph, the degrees, the
// sign glyph and the minutes, in the same form.
QString TextePhase(const PhaseLunaire& p);

}  // namespace EpGenEphUser
