#pragma once
// The strength scores of the chart slots, shared by every reader of strengths (the wheel, the
// tables, the texts, the studies). The strengths dispatcher (techniques/Forces.h) writes them; a
// score of kSansForce means that the method gave the point none.

#include <array>
#include <cstdint>

inline constexpr float kSansForce = 360000.0f;

// One score per chart slot 0..3 and point 0..47.
using TableForces = std::array<std::array<float, 48>, 4>;
inline TableForces ForcesPlanetes = [] {
    TableForces t{};
    for (auto& s : t) s.fill(kSansForce);
    return t;
}();

// Set while the running strengths computation also writes its criteria into the open report.
inline bool ModeGrilleForces = false;
