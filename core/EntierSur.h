#pragma once
// Checked conversions of a floating value to an integer type.
//
// A value read from a file or typed by the user may be NaN, infinite or far outside the
// range of the integer it becomes; a plain cast is then undefined. Every such conversion in
// the program goes through these helpers: NaN gives the caller's fallback, values beyond the
// type's range saturate at its bounds. Vb::CInt and Vb::CLng are built on EntierArrondi.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/Vb.h"

namespace Vb {

namespace detail {
// `r` is already a whole number (or NaN/infinite).
template <class T>
inline T Saturer(double r, T siNaN)
{
    static_assert(std::is_integral_v<T>);
    if (std::isnan(r)) return siNaN;
    // The bounds as doubles: max() of 64-bit types rounds up to 2^63, so compare with >=.
    constexpr double haut = static_cast<double>(std::numeric_limits<T>::max());
    constexpr double bas = static_cast<double>(std::numeric_limits<T>::min());
    if (r >= haut) return std::numeric_limits<T>::max();
    if (r <= bas) return std::numeric_limits<T>::min();
    return static_cast<T>(r);
}
}  // namespace detail

// Towards zero, as a C cast would for values in range.
template <class T>
T EntierTronque(double x, T siNaN = T{0})
{
    return detail::Saturer<T>(std::trunc(x), siNaN);
}

// The greatest whole number not above x (VB's Int).
template <class T>
T EntierPlancher(double x, T siNaN = T{0})
{
    return detail::Saturer<T>(std::floor(x), siNaN);
}

// Nearest whole number, a half going to the even neighbour (VB's CInt/CLng).
template <class T>
T EntierArrondi(double x, T siNaN = T{0})
{
    return detail::Saturer<T>(ArrondiBanquier(x), siNaN);
}

}  // namespace Vb
