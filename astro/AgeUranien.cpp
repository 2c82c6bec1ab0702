#include "astro/AgeUranien.h"

#include "core/CartesSlots.h"
#include "options/Options.h"

namespace Uranian {

void CalculerAgeUranien()
{
    OptSimple[10] = float((JourJulienCalculSlot[3] - JourJulienSlot[0]) / 365.24219647);
}

}  // namespace Uranian
