#include "astro/AgeUranien.h"

#include "core/CartesSlots.h"
#include "options/Options.h"

namespace Uranian {

void CalculerAgeUranien()
{
    if (JourJulienSlot[0] == kSansDate) return;
    const double age = (JourJulienCalculSlot[3] - JourJulienSlot[0]) / 365.24219647;
    // A date at or before the birth has no age to take as a harmonic (a harmonic of 0 or less
    // would fold every position onto nothing): the harmonic stays as it was.
    if (!(age > 0)) return;
    OptSimple[10] = float(age);
}

}  // namespace Uranian
