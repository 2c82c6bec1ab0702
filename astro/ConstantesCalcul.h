#pragma once
// The constants and the angle reduction the calculation routines share, defined once for the folder
// (the ephemeris routines keep the rounded values of their published series).
#include "core/Vb.h"

namespace CANEW {

inline constexpr double kDeuxPi = 6.28318530717959;
inline constexpr double kDegre = 0.0174532925199433;      // one degree in radians
inline constexpr double kSeconde = 4.848136811095362e-6;  // one second of arc in radians

// An angle in radians brought into [0, 2 pi); most angles are in it already and are kept as they
// are, without a division.
inline double Reduire(double a) { return a >= 0 && a < kDeuxPi ? a : Vb::ModuloPositif(a, kDeuxPi); }

}  // namespace CANEW

namespace ASTHEME {

inline constexpr double kMoisSynodique = 29.53059;  // mean synodic month, days

}  // namespace ASTHEME
