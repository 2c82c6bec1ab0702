#pragma once
// The table of the Indian planetary periods (dasas) of the natal chart (command 122), written
// through the table output (core/SortieTableau.h).
//
// Layout: a heading row ("Période :" and the sub-period numbers 1..9); the balance row ("Balance
// =", the first lord, the part of its period still to run at birth, from column 4); then one row
// per main period. With the sub-periods only (integer option 32 = 0) a main row holds the lord and
// its sub-periods ("Lord : date"), those that ended before the birth left out; with the inner
// periods (32 = 1) the main row holds the lord alone and each sub-period has a row of its own
// ("Lord-Sub" and the nine inner periods, "Lord : date"). Years of 365.25 days, or of 360 when
// integer option 24 is 1 (see HI::JoursParDegreDasa). A stop request (FlagAbandon) ends the table
// early. The Moon is computed in slot 2 from the entry of slot 0, and slot 2 is given back whole.
//
// The dialog of the two options (windows/FrmPeriodesIndiennes) edits ReglagesDasas.

#include <cstdint>
#include <functional>

namespace HI {

// The two settings of the periods table: years of 360 days (integer option 24 = 1) and the inner
// periods added (integer option 32 = 1).
struct ReglagesDasas {
    bool annee360 = false;
    bool interPeriodes = false;
    // From the options: any value of option 24 other than 1 reads as years of 365 days.
    static ReglagesDasas Lire();
    void Ecrire() const;
    bool operator==(const ReglagesDasas&) const = default;
};

// Writes the whole table; `titre` lays out the window's heading just before the table ends.
void TableauDasas(const std::function<void()>& titre = {});

}  // namespace HI
