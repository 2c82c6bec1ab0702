#pragma once
// The search of dates by numbers of aspects (command 433): from the moment of chart slot 0 to that
// of slot 1, hour by hour, the chart of each hour is computed and its aspects counted by kind; the
// periods in which every condition holds (at least n aspects of a kind, or none of it) are written
// to a plain text file of the temporary folder, which the command then opens with the desktop's
// program.
//
// Conditions: OptStr(40), two characters for aspect code c at positions 2c + 1 and 2c + 2: -1 none
// of that kind wanted, 0 or blank indifferent, n > 0 at least n. The kinds examined are the aspect
// codes in display order without the declination aspects.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace AspFigure {

inline constexpr std::array<int16_t, 33> kOrdreAspects{1,  7,  5,  4,  3,  2,  10, 14, 18, 21, 11,
                                                      15, 22, 12, 20, 13, 6,  23, 17, 25, 26, 27,
                                                      28, 29, 30, 42, 43, 44, 45, 46, 47, 48, 49};

struct Condition {
    int16_t code;
    int n;   // -1 none, > 0 at least n
};
// The kinds taking part, in display order.
std::vector<Condition> LireConditions(const QString& conditions);

using Comptes = std::array<int, 50>;   // aspects by code 0..49
struct Recherche {
    double debut = 0, fin = 0;   // day numbers
    std::vector<Condition> conditions;
};
// The lines of the result file (without line ends): `compter` counts the aspects of the chart of a
// moment, `texteMoment` writes its date and hour, `texteAspect` names an aspect code; the search
// stops early when `interrompre` (may be empty) answers true.
QStringList Rechercher(const Recherche& r, const std::function<Comptes(double jour)>& compter,
                       const std::function<QString(double jour)>& texteMoment,
                       const std::function<QString(int16_t code)>& texteAspect,
                       const std::function<bool()>& interrompre = {});
// The progress of a step in percent; 100 when the search has a single moment.
int Progression(double jour, double debut, double fin);

// The result file: the temporary folder's "AspectsDates.txt".
QString CheminResultat();
// Command 433 on the chart slots: the search and its file, written through the checked writer.
// Slot 0's moment is put back; false when the file could not be written (the user is told).
bool RechercherDatesAspects();

}  // namespace AspFigure
