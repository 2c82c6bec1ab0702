#pragma once
// Pairing of the results of a date search: in the list kinds the events that open and close a
// period (entering and leaving an orb, a planet's successive sign or house ingresses, opposite
// stations) become one record from a start date to an end date. Works on the records kept in
// memory by the search (never re-reading the results file), with 32-bit row numbers and no cap on
// their count. Also the display kinds of the results and the tests that other layers ask of them
// through hooks (installed by the windows' installer of the date searches).

#include "predictive/FichierDates.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace DAT1 {

// What the pairing needs of the search: its period, and the positions of the moving points at
// its start (slot 1) and at its end (slot 2), in radians. Without `longitude` the positions of
// the rows are left unknown (-9999).
struct ContexteAppariement {
    double debutPeriode = 0;    // start of the searched period (day number)
    double finPeriode = 0;      // end of the period as a date: the open periods run to it
    double momentSlot2 = 0;     // the moment of chart slot 2 (a row ending there is still open)
    int16_t slotAspects0 = 0;   // the aspect slot of the first level
    // The periods of the primary directions shown: a period ending before the searched period is
    // marked for the graph (moving code 999, never listed), one beginning before it starts there.
    bool periodesDirections = false;
    std::function<double(int slot, int16_t point)> longitude;
};

// The moving code of a primary-direction period that ends before the searched period.
inline constexpr int16_t kMobilePeriodeAvant = 999;

inline constexpr double kSansPosition = -9999.0;

// The rows of the list: one record a period or single date, start in date1, end in date2
// (kDateIndefinie: still open at the end of the period). With `liste` false, the records are
// kept as found (kind 2 too), only a date of exactly 0 made 0.000001.
std::vector<EnregistrementDate> ApparierDates(const std::vector<EnregistrementDate>& evenements,
                                              const ContexteAppariement& contexte, bool liste);

// Display kinds (SortieRecherche): the kind a command imposes, and whether a kind is a list.
int16_t ChoisirModeAffichage(int16_t modeCourant, int16_t commandePrecedente, int16_t optInt103);
bool EstModeListe(int16_t mode);
// Whether periods are shown: the display kind is neither 0 nor 2 and the targets are searched with
// their orbs (target mode 2, 3 or 4).
bool EstAffichagePeriodes(int16_t mode, int16_t modeCibles);
// Whether the running command writes its results as a list of dates (`drapeau` asks for it
// whatever the kind): never for a horary question (339); for the date searches of the class
// "sortie-liste-dates" when asked or in the kind "List (2 dates)".
bool EstSortieListeDates(bool drapeau, int16_t commandePrecedente, int16_t commandeCourante, int16_t mode);
// Whether the aspects inside the natal chart are shown beside the results: not after the commands of
// the class "aspects-natals-caches"; with `drapeau`, not for a list command when integer option 218
// is 0.
bool AspectsNatalsActifs(bool drapeau, int16_t commandePrecedente, bool commandeListe, int16_t optInt218);

}  // namespace DAT1
