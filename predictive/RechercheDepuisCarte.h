#pragma once
// A date search asked from a chart instead of the date-search dialog: a point dragged onto
// another element of a chart window, or the search items of a point's popup menu. The elements
// involved (two chart slots, two points and the kind of element aimed at) choose the date command
// from the chart that the first slot shows, and the options of its technique are written (moving
// and natal points, aspects with the conjunction, event flags, exact dates, start and duration)
// so that the search runs as the dialog would have set it. The options written stay in force
// afterwards, as the dialog's would. Logic only: the chart windows' glue (windows/) finds the
// commands of the slots, runs the search and shows its list. No hook.
// The preset of the flags that other modules' plain transit searches start from.

#include <QString>

#include <cstdint>

namespace D2 {

// The gesture: where it started (the chart of slot1 gives the technique), what it aimed at.
struct GesteRecherche {
    bool large = false;                   // the popup menu's wide search (one month, signs and cusps)
    int16_t slot1 = 0, point1 = -1;
    int16_t slot2 = 0, point2 = -1;
    int16_t genre = 2;                    // kind of element aimed at: 1 sign, 2 point, 3 house cusp
    int16_t commande1 = 0, commande2 = 0;   // the chart commands that slot1 and slot2 show
    bool natale1 = false;                 // commande1 is computed on the natal chart alone
    bool natale2 = false;                 // commande2 is computed on the natal chart alone
    bool fenetreComposite = false;        // the window shows a combined or composite chart
    bool cadran = false;                  // the picture is a dial
    int16_t harmonique = 1;               // the dial's harmonic
};

// The date command of a gesture and its technique (1 A transit aspectarian, 2 B progressed
// aspectarian, 3 T transits, 4 P primary directions, 5 X other directions). The slots and commands
// of `g` are swapped when the gesture started on a chart computed on the natal chart alone.
struct ChoixRecherche {
    int16_t commande = 0;
    int16_t technique = 0;
};
ChoixRecherche ChoisirRecherche(GesteRecherche& g, int16_t optInt94);

// Writes the options of the search chosen (technique presets, exact dates, the conjunction, the
// points, the period around the date of slot 1) and sets slot 1's date, the current and chart
// commands (the command before is 358) and the list presentation of the results.
void PreparerRecherche(const GesteRecherche& g, const ChoixRecherche& c);

// The margin taken back before the date of slot 1 and the duration, in months, of a search on two
// elements whose first point is `point1` (the search runs from date - margin for 2 x margin).
int DemiPeriodeMois(int16_t commande, bool large, int16_t point1);

// A plain transit search prepared by another module (the statistics, the lessons, the
// rectification): in the date-search flags `drapeaux`, the transits sorted by date, their stations
// as `stations` says ("1" ticked, anything else not), and no house cusps, sign ingresses or terms.
void PreselectionnerRecherche(QString& drapeaux, const QString& stations);

}  // namespace D2
