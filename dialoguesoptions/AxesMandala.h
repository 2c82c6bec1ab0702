#pragma once
// The three midpoint axes of the Uranian mandala (point codes: the Sun, then by default Mars and
// the ME/JU midpoint, code 100), the axes before the last change, and the ranking the axis
// substitution offers: for each of the 20 Uranian points (the Sun to Pluto, the eight hypothetical
// planets, the ME/JU and JU/PO midpoints) its position on the 22.5-degree dial and how many
// midpoints of the chart fall within one degree of it there.

#include "techniques/PicturesUraniennes.h"

#include <QString>
#include <array>
#include <cstdint>

namespace AxesMandala {

// The mandala's own axes (techniques/PicturesUraniennes), which it draws: a choice made here is
// the one the mandala shows, and stays the user's (Fixes) until another chart is drawn.
inline std::array<int16_t, 3>& Axes = PointsAxesMandala;
inline std::array<int16_t, 3>& Precedents = AxesMandalaPrecedents;
inline bool& Modifies = AxesMandalaModifies;
inline int16_t& Fixes = AxesMandalaFixes;

struct Classement {
    std::array<double, 20> position{};   // degrees on the 22.5-degree dial, by Uranian index
    std::array<int, 20> a{}, b{};        // hits (2 a midpoint) and planets among the hits' pairs
    std::array<int, 20> ordre{};         // Uranian indexes sorted by dial position (stable)
};

// The ranking of a chart slot; sets the harmonic of the dial OptSimple(10) to 16.
Classement Classer(int16_t slot);
// The caption of the list entry of Uranian index u: name, hits, planets, planets / 10 rounded
// (halves to even), then the dial position in brackets.
QString LegendeEntree(const Classement& c, int u);
// The caption of axis i (0..2): its number, its point's name and dial position.
QString LegendeAxe(const Classement& c, int i);

}  // namespace AxesMandala
