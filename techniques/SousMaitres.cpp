// The lord and sub-lord of a longitude as the point descriptions show them.

#include "techniques/Indien.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace HI {

namespace {

// The value of AnneauSupplementaire that selects the 28 mansions instead of the nakshatras.
constexpr int16_t kMansionsDeLaRoue = 6;

// The result lies in [0, 360). The last test matters for a tiny negative x, where adding 360
// rounds to exactly 360.
double Reduire360(double x)
{
    const double r = std::fmod(x, 360.0);
    const double v = r < 0 ? r + 360.0 : r;
    return v >= 360.0 ? 0.0 : v;
}

}  // namespace

QString MaitreEtSousMaitre(double longitude, int16_t drapeaux)
{
    const double l = Reduire360(longitude);
    if (AnneauSupplementaire == kMansionsDeLaRoue) {
        // The 28 lunar mansions: the planet of the mansion, then that of its seventh in the order
        // of the weekdays.
        static constexpr std::array<int16_t, 7> kPlaneteMansion{3, 6, 0, 1, 4, 2, 5};
        // Every mansion restarts this sequence at the Sun, whatever its own planet.
        static constexpr std::array<int16_t, 7> kPlaneteSeptieme{0, 1, 4, 2, 5, 3, 6};
        const double w = 360.0 / 28.0;
        // At 100 degrees the mansion index is 7, whose planet is entry 0; the 10 degrees left
        // over, in steps of about 1.84, give seventh 5. The bounds here and below absorb rounding
        // at the edges, which could otherwise index past the last mansion or seventh.
        const int mansion = std::min(27, int(std::floor(l / w)));
        const int septieme = std::clamp(int(std::floor((l - w * mansion) / (w / 7.0))), 0, 6);
        return GestionOptions::NomPointCouleur(0, kPlaneteMansion[size_t(mansion % 7)], drapeaux).Texte + u'/'
               + GestionOptions::NomPointCouleur(0, kPlaneteSeptieme[size_t(septieme)], drapeaux).Texte;
    }
    const MaitreSousMaitre m = MaitresNakshatra(l);
    const TypTexteCouleur maitre = GestionOptions::NomPointCouleur(2, m.maitre, drapeaux);
    const TypTexteCouleur sous = GestionOptions::NomPointCouleur(2, m.sousMaitre, drapeaux);
    // The separator depends on how the first name was rendered, so the lord's symbol flags are
    // passed along.
    return maitre.Texte + GestionFontes::SeparateurSymboles(maitre.Symbole, maitre.Symbole2) + sous.Texte;
}

QString NakshatraDuPoint(int16_t slot, int16_t point)
{
    if (slot < 0 || slot > 3 || point < 0 || point > 46) return {};
    const double l = LongitudePoint[size_t(slot)][size_t(point)];
    // The markers for a missing value are compared exactly, so this must come before the
    // conversion to degrees.
    if (l == kSansValeur || l == kCuspeSansValeur || !std::isfinite(l)) return {};
    const double degres = l / FC::Degre;
    return NomNakshatra(Nakshatra(degres)) + QStringLiteral(" (") + MaitreEtSousMaitre(degres, 4) + u')';
}

}  // namespace HI
