#pragma once
// The built-in significations: fifteen character traits and themes of life, each a title and a
// list of weighted conditions on the chart (strengths, signs and houses of the planets, the
// vicinity of the angles, aspects), listed when enough of their conditions hold (1 of 1 to 3, 2 of
// 4 to 8, 3 of 9 or more). The summary lists the significations that hold, each with the number of
// conditions that hold over the number tested ("* Courage (2/5)"); the detail adds every condition
// of those significations with its answer. Titles and conditions are written in the interface's
// language (texts 8720 to 8734), in the catalogue's French where no library holds them.
//
// The evaluation is a pure function of a record of the chart (Carte), so that each condition is
// tested without a computed chart; CarteCourante fills that record from the current chart and
// EvaluerSignifications does both. Owns nothing global; installs no hook (the chart descriptions
// ask for the summary through the windows' installer).

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Significat {

struct AspectCarte {
    int16_t a = 0, b = 0, code = 0;
};

struct Carte {
    // Planets 0..9 (and the Ascendant 20, the MC 19 for the signs and houses): the sign 0..11
    // (-99 when the point is not shown) and the house index 0..11 (-1 when not shown).
    std::array<int16_t, 47> signe{};
    std::array<int16_t, 47> maison{};
    std::array<int16_t, 12> nbPointsSigne{}, nbPointsMaison{};
    std::array<int16_t, 12> signeCuspide{}, maitreCuspide{}, maitreSecondCuspide{};
    // Sign and house index of each planet from its longitude, shown or not (the sums by sign and
    // house of the strengths).
    std::array<int16_t, 10> signeLongitude{}, maisonLongitude{};
    std::array<double, 10> force{};        // the strengths; 360000 none
    std::array<bool, 10> positionne{};     // the longitude is defined
    std::array<double, 10> mondaine{};     // mundane positions, degrees
    int16_t maitreDecanAscendant = -1;     // ruler of the Ascendant's decan (decan scheme 1)
    bool methodeAlmuten = false;           // dominant method 14: one condition left out
    std::vector<AspectCarte> aspects;      // the aspects of the chart with itself
    Carte()
    {
        signe.fill(-99);
        maison.fill(-1);
        maitreCuspide.fill(-1);
        maitreSecondCuspide.fill(-1);
    }
};

// True when an aspect of that code between a and b is harmonious: semi-sextiles, sextiles and
// trines always, a conjunction unless it joins two points that do not blend.
bool EstAspectHarmonieux(int16_t a, int16_t b, int16_t code);

// The summary (detail false) or the detailed text; "" when no signification holds.
QString Evaluer(const Carte& carte, bool detail);

// The record of the current slot's chart: its points as the point selection shows them, its
// cusps and their rulers, its strengths (computed here), mundane positions and aspect list.
Carte CarteCourante();
QString EvaluerSignifications(bool detail);

}  // namespace Significat
