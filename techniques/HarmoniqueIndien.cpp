// The divisional or harmonic factor applied to the positions and houses of a computed chart slot.

#include "techniques/Indien.h"

#include "astro/SlotsCalcules.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"

#include <cmath>

namespace HI {

namespace {

int g_suspensions = 0;

// The house system of a divisional chart: the systems built from the angles alone keep theirs,
// the others become the equal houses from the Ascendant.
int16_t SystemeMaisonsDivisionnel(int16_t systeme)
{
    if (SphereLocale::EstAngleMilieuMaison(systeme)) return systeme;
    switch (systeme) {
    case 4: case 5: case 14: case 16: case 17: case 18: case 19: return systeme;
    default: return 5;
    }
}

}  // namespace

SansFacteurDivision::SansFacteurDivision() { ++g_suspensions; }
SansFacteurDivision::~SansFacteurDivision() { --g_suspensions; }

void AppliquerHarmonique(float facteur)
{
    if (g_suspensions > 0 || !(std::fabs(facteur) > 1.0f)) return;
    const size_t s = size_t(SlotCourant);
    auto& longitudes = LongitudePoint[s];
    auto& tropicales = LongitudeTropicalePoint[s];
    // The Sun of the chart itself stays known (slot 3's Sun) for the corrections that need it;
    // the sidereal offset in use is kept for the tropical longitudes.
    LongitudeTropicalePoint[3][0] = tropicales[0];
    const double decalage = tropicales[0] - longitudes[0];
    for (size_t p = 0; p <= 46; ++p) {
        const double l = longitudes[p];
        // A point without a position stays without one.
        if (l == kSansValeur || l == kCuspeSansValeur) continue;
        const double v = LongitudeVarga(l / FC::Degre, double(facteur)) * FC::Degre;
        longitudes[p] = v;
        tropicales[p] = FC::NormaliserDeuxPi(decalage + v);
    }
    // The houses from the new Ascendant.
    const int16_t systeme = SystemeMaisonsDivisionnel(OptInt[1]);
    if (tropicales[20] != kSansValeur && tropicales[20] != kCuspeSansValeur) {
        CuspesTropicalesSlot[s][0] = tropicales[20];
        CuspesTropicalesSlot[s][3] = tropicales[20] + FC::DemiPi;
        SphereLocale::CalculerMaisons(systeme, true, 0, SlotCourant, JourJulienSlot[s]);
        ASTHEME::CalculerAngles(SlotCourant);
    }
}

}  // namespace HI
