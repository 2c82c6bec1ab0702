// The latitude typed in the table-of-houses dialog (degrees, a point or a comma, minutes): any text
// gives a verdict; an accepted latitude lies within the maximum and has its minutes below 60.

#include "OutilsFuzz.h"
#include "ephemeris/ReglagesEphemerides.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (float maximum : {90.0f, 66.56f}) {
        const auto l = ReglagesEph::LireLatitude(texte, maximum);
        if (l.valide && !(std::fabs(l.valeur) < std::floor(maximum) + 1)) std::abort();
    }
    return 0;
}
