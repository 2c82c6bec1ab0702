#pragma once
// Angles in radians from the exact value of pi, for the painters that turn degrees into the angles of
// their arcs, rotations and sectors. The wheel's geometry (RoueInterne.h) keeps the rounded constants
// of the calculation routines instead, so that its points fall where the calculation puts them.
#include <numbers>

namespace Radians {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTour = 2 * std::numbers::pi;
inline constexpr double kDegre = std::numbers::pi / 180.0;

}  // namespace Radians
