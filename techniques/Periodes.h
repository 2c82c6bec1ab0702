#pragma once
// Periods of life and of the year ruled by planets (namespace Ancien): the seven periods of the
// solar return (command 304), the chronocrators (commands 574 and 635) and the Firdaria (369).
//
// - Seven periods: the year of the solar return cut into seven periods whose lengths in days depend
//   on the ruler and on the author (integer option 267: 0 Valens, 1 Maternus, 2 Junctin, 3 seven
//   equal parts), the rulers following the descending order from the ruler of the return's
//   Ascendant (methods 1 and 3) or the return's planets by longitude from the Lord of the Year
//   (methods 0 and 2).
// - Chronocrators: eleven general periods of 129 months (128 under Maternus), each cut into seven
//   sub-periods lasting the minor years of their rulers in months (Sun 19 or 18, Moon 25, Mercury
//   20, Venus 8, Mars 15, Jupiter 12, Saturn 30); the order of the sect (Sun, Mercury, Venus, Mars,
//   Jupiter, Saturn, Moon by day; Moon, Sun, Mercury ... Saturn by night), or under Valens the
//   planets in zodiacal order from the Ascendant, led by the luminary of the sect in an active place.
//   Options: 280 the method, 282 places by the chart's houses (else whole signs), 286 the ninth
//   house active.
// - Firdaria: the nine Persian periods (Sun 10 years, Venus 8, Mercury 13, Moon 9, Saturn 11,
//   Jupiter 12, Mars 7, north node 3, south node 2 by day; by night from the Moon: Moon, Saturn,
//   Jupiter, Mars, Sun, Venus, Mercury, then the nodes), 75 years in all, each planet's period cut
//   into seven equal parts ruled from the period's planet in the same order; thirteen periods.
//
// - The chronocrators dialog (command 635) edits ReglagesChronocrates, a plain record read from and
//   written to the options; the form (windows/FrmChronocrates.h) only shows it.
//
// Every table is written through the report frame (techniques/CadreRapport.h) and the chart state
// is put back afterwards.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Ancien {

inline constexpr double kAnneeTropique = 365.24219647;

struct Periode {
    int16_t maitre = -1;   // chart point (12 and 13 the nodes)
    double debut = 0;      // UT day number
};

// The day on which a period beginning at UT day number `jour` begins on the clock of a chart
// slot's place (its entered offset; UT when the offset is unknown), in the slot's calendar: a
// birth at 00:30 in Paris, 23:30 UT the day before, opens its first period on the day of birth.
QString DatePeriode(double jour, int16_t slot);
// Whether the UT offset entered with the chart of `slot` is known (not 99, and within a day).
bool DecalageConnu(int16_t slot);
// The name of a method of the seven periods (the options' method list shows it too); "" for an
// unknown method.
QString NomMethodePeriodes(int16_t methode);
// The seven periods of a return at moment `retour` (UT), whose Ascendant is at `ascendant` and
// whose planets 0..6 are at `longitudes` (chart zodiac, radians); `maitreAnnee` is the Lord of the
// Year; `facteurAnnee` the sidereal over tropical year, or 1.
std::vector<Periode> SeptPeriodes(int16_t methode, double retour, double ascendant,
                                  const std::array<double, 7>& longitudes, int16_t maitreAnnee, double facteurAnnee);
// The Firdaria from a birth: 13 periods, each with its seven sub-periods (one for a node's).
std::vector<std::vector<Periode>> Firdaria(bool diurne, double naissance);
// The chronocrators from a birth: 11 periods of 7 sub-periods, the order of the rulers given.
std::vector<std::vector<Periode>> Chronocrates(const std::array<int16_t, 7>& ordre, bool maternus, double naissance,
                                               bool moisDe30Jours);
// How Valens' leading planet was found: each luminary tested with its house and whether its place
// is active, then, when neither leads, the first planet risen after the Ascendant.
struct TraceChronocrates {
    struct Lieu {
        int16_t point = 0;
        int16_t maison = 0;
        bool actif = false;
    };
    std::vector<Lieu> luminaires;
    int16_t leve = -1;   // the first planet of the zodiacal order when it leads, else -1
};
// The order of the chronocrators of the current chart (slot 0) by the method of option 280; under
// Valens, `trace` (when given) receives the test of the leading planet.
std::array<int16_t, 7> OrdreChronocrates(bool diurne, TraceChronocrates* trace = nullptr);
// The house (1..12) of a point's place: the chart's house under option 282, else the whole sign
// counted from the Ascendant's.
int16_t MaisonDuLieu(int16_t point);
// True when the place of a point is inactive (houses 2, 3, 6, 8, 12, and 9 unless option 286 is 1).
bool EstLieuInactif(int16_t point);

// The settings of the chronocrators: the method (integer option 280: 0 Junctin, 1 Maternus, 2
// Valens), the places read in the chart's houses rather than in whole signs (282 = 1) and the
// ninth house counted as an active place (286 = 1). The places matter to Valens' order only.
struct ReglagesChronocrates {
    int16_t methode = 0;
    bool maisonsDuTheme = true;
    bool neuviemeActive = true;
    // From the options; a method outside 0..2 reads as Junctin's.
    static ReglagesChronocrates Lire();
    // Into the options.
    void Ecrire() const;
    bool LieuxUtiles() const { return methode == 2; }
    bool operator==(const ReglagesChronocrates&) const = default;
};
// The caption of a method (0..2) in the dialog; "" for another value.
QString LibelleMethodeChronocrates(int16_t methode);

// The seven periods of the solar return shown in slot 2 (its moment and planets as computed), for
// the caption of a return chart: the title line ("Période Valens :"), then one line per period,
// the ruler's glyph between the caption's symbol-font marks "@@1" and "@@2", " : " and the date;
// the lines joined by "|". "" when slot 2 holds no chart.
QString TexteSeptPeriodesRetour();

// The table of a periods command (304 seven periods, 574 and 635 chronocrators, 369 Firdaria).
void TableauPeriodes(int16_t commande);

}  // namespace Ancien
