#pragma once
// The chart the strengths benchmarks time: the options' arrays lent to the foundations, the
// moment services, and the chart of a day number at Paris computed in slot 0 for command 70.
#include "astro/CalculTheme.h"
#include "astro/MomentTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "options/Options.h"

namespace bench_elements {

inline void CalculerThemeParis(double jour)
{
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    CANEW::InstallerServicesMoment();
    CommandeCarte = CommandeCourante = CommandePrecedente = CommandeBaseFenetre = 70;
    JourJulienSlot[0] = jour;
    LongitudeLieuSlot[0] = 2.35f;
    LatitudeLieuSlot[0] = 48.85f;
    SlotCourant = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
}

}  // namespace bench_elements
