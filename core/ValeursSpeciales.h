#pragma once
// The values written beside the points of the series rings, day numbers: the moments of the Moon
// of the week (command 33) by point, the lunations of commands 69, 149 and 150 by rank (entry 0
// the first lunation). The commands that compute the series fill it, the wheel reads it, the
// chart windows keep its first entries with their charts.

#include <array>

// The mark of an entry without a value (the point's longitude is written instead).
inline constexpr double kSansValeurSpeciale = -9999;
inline std::array<double, 47> TableValeursSpeciales = [] {
    std::array<double, 47> t{};
    t.fill(kSansValeurSpeciale);
    return t;
}();
