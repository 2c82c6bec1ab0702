#pragma once
// The natal chart of several user paths in slot 0: Anne Martin, born at Lyon on 1990 May 15 at
// 14:30 UT. That moment is JD 2448027.104167 (Julian-day tables of the Astronomical Almanac); the
// slots count days from JD 2451545.0. The Sun is then near 24 degrees of Taurus (the Almanac's
// apparent longitude of the Sun, about 54 degrees), well inside the sign.
#include "core/CartesSlots.h"

#include <QString>

namespace EssaiCartes {

// A chart in slot 0 at a moment given in universal time (Julian day) and a place in degrees
// (north, east).
inline void CarteEnUT(const QString& nom, const QString& prenom, const QString& ville, double jourJulien,
                      float latitude, float longitude)
{
    NomSlot[0] = nom;
    PrenomSlot[0] = prenom;
    VilleSlot[0] = ville;
    JourJulienSlot[0] = jourJulien - 2451545.0;
    CalendrierSlot[0] = 0;
    DecalageUTSlot[0] = 0;
    TypeDecalageSlot[0] = 3;
    LatitudeLieuSlot[0] = latitude;
    LongitudeLieuSlot[0] = longitude;
}

inline void CarteAnne()
{
    CarteEnUT(QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("Lyon"), 2448027.104167, 45.75f, 4.85f);
}

}  // namespace EssaiCartes
