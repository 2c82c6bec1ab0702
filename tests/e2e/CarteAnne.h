#pragma once
// The natal chart of several user paths in slot 0: Anne Martin, born at Lyon on 1990 May 15 at
// 14:30 UT. That moment is JD 2448027.104167 (Julian-day tables of the Astronomical Almanac); the
// slots count days from JD 2451545.0. The Sun is then near 24 degrees of Taurus (the Almanac's
// apparent longitude of the Sun, about 54 degrees), well inside the sign.
#include "core/CartesSlots.h"

#include <QString>

namespace EssaiCartes {

inline void CarteAnne()
{
    NomSlot[0] = QStringLiteral("Martin");
    PrenomSlot[0] = QStringLiteral("Anne");
    VilleSlot[0] = QStringLiteral("Lyon");
    JourJulienSlot[0] = 2448027.104167 - 2451545.0;
    CalendrierSlot[0] = 0;
    DecalageUTSlot[0] = 0;
    TypeDecalageSlot[0] = 3;
    LatitudeLieuSlot[0] = 45.75f;
    LongitudeLieuSlot[0] = 4.85f;
}

}  // namespace EssaiCartes
