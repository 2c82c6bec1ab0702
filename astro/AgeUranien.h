#pragma once
// The Uranian age: the age in tropical years at the date of the chart computed in slot 3, which
// the harmonic chart by age takes as its harmonic number.

namespace Uranian {

// OptSimple(10) = (JourJulienCalculSlot(3) - JourJulienSlot(0)) / 365.24219647; an age at or
// below 0 (or a natal chart without a date) leaves the harmonic unchanged.
void CalculerAgeUranien();

}  // namespace Uranian
