#pragma once
// The septenary diagram of the natal chart (command 458): the seven traditional planets on their
// rings joined ring after ring, the zodiac around them, the two outer points (the Vertex and the
// mean of Uranus, Neptune and Pluto) with their longitudes, and the ages at which the path
// crosses itself, a ring or a sign boundary. The crossings go into the window's point list
// (where the mouse finds them), are drawn when OptInt(238) = 1 and are listed as a table of
// dates when OptInt(228) = 1.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Sebrin {

// One entry of the diagram's point list, in drawing units of the chart surface.
struct EntreeSeptenaire {
    QString nom;
    bool glyphe = false;
    int32_t couleur = 0;
    double age = 0;
    double x = 0, y = 0;
    int16_t j = 0, k = 0;
};

// The two outer points of the last drawing (chart point numbers; -1 before any drawing).
std::array<int16_t, 2> PointsExterieurs();

// The entries of the natal chart's diagram for a ring unit and a vertical ratio, in the order
// of their ages (equal ages in drawing order).
std::vector<EntreeSeptenaire> EntreesSeptenaire(double r0, double rapportVertical, double tailleSymboles);

// The text of an age as the diagram shows it (years and months).
QString TexteAge(double age);
// The date at which the natal chart reaches an age.
QString TexteDateAge(double age);

// The table of dates of the natal chart's diagram: name, age and date of each entry, youngest
// first, in a table window (the listing of command 270).
void TableauDatesSeptenaire();

// Draws the diagram on the surface of the current output mode, fills its point list and, after
// a first drawing in the chart window with OptInt(228) = 1, shows the table of dates.
void DiagrammeSeptenaire();

}  // namespace Sebrin
