#pragma once
// The short fixed-width fields of the printed ephemeris tables (degrees within the sign and minutes
// to a tenth, degrees and minutes of a declination, degrees, minutes and a third field), the
// weekday abbreviations of the day cells and the spreading of a month's aspectarian over the
// cells of its grid. Pure functions; the page writers (PagesEphemerides) draw what they return.

#include <QString>
#include <array>
#include <vector>

namespace EpObjAff {

// A longitude of the monthly page: sign 0 (Aries) to 11, degrees "00"-"29", minutes "07.4".
struct LongitudeSigne {
    int signe = 0;
    QString degres, minutes;
};
LongitudeSigne FormaterLongitudeSigne(double longitude);

// A declination to the minute, without its sign: degrees "23", minutes "26".
struct DegresMinutes {
    QString degres, minutes;
};
DegresMinutes FormaterDegresMinutes(double angle);

// Degrees, minutes and a third field (seconds or 00) of an angle rounded to half a unit of the
// last field (diviseur 60 the minute, 3600 the second, 360000 the hundredth of a second); with
// avecSigne the degrees are taken within the sign, whose number (0-11) is returned.
struct AngleFormate {
    int signe = 0;
    QString degres, minutes, troisieme;
    int valeurTroisieme = 0;
};
AngleFormate FormaterAngle(bool avecSigne, double angle, double diviseur, int valeurTroisieme = 0);

// Two-letter weekday of a day cell in the language (1 French, 3 Italian, 4 Spanish, 5 German, any
// other English); w = 0 Saturday, 1 Sunday ... 6 Friday, trailing blank removed.
QString AbreviationJourSemaine(int langue, int w);

// The aspectarian grid of a month: `dates` the day numbers of the events in page order, `cellules`
// the cells of the grid (287 on the monthly page). grille[L] is the event (from 1) written in cell
// L (from 1), 0 for a blank cell; blank cells are spread over the changes of day, at most two a
// change. When the events do not fit, `message` holds the warning shown to the user (the title
// line, text 5321 and text 5322 with the cell reached and the number of cells).
struct GrilleAspects {
    std::array<int, 314> grille{};
    int derniereCellule = 0;
    bool tient = true;
    QString message;
};
GrilleAspects RepartirLignesAspects(const std::vector<double>& dates, int cellules, const QString& titreMois);

}  // namespace EpObjAff
