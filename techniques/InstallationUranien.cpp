#include "techniques/InstallationUranien.h"

#include "astro/Analytique.h"
#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "techniques/Uranien.h"

namespace Techniques {

void InstallerUranien()
{
    // Points 39..46 ask for the text of their own number.
    CANEW::InstallerElementsPlaneteHypothetique([](int16_t point) { return Uranian::TexteElements(point); });
    // A configurable point of an elliptic kind: a kind without elements gets no text, so that the
    // point is left without a value rather than given what point 23 last held.
    ASTHEME::ServicesPointsInstalles().ElementsPlaneteHypothetique = [](int16_t code) {
        return Uranian::ElementsConnus(code) ? Uranian::TexteElements(code) : QString();
    };

    ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
    derives.PositionsUraniennesAge = [](int16_t mode, double jour) { return Uranian::CalculerArcSolaire(mode, jour); };
    derives.CalculerPointFictifDate = &Uranian::MouvementJournalierSoleil;
    ASTHEME::InstallerServicesDerives(std::move(derives));

    // The distance lists after the solar arc (426, 451): the arc of the date of the directed slot.
    ASTHEME::ServicesCalculInstalles().ArcSolaireUranien = [](int16_t slot) {
        return Uranian::CalculerArcSolaire(0, JourJulienSlot[size_t(std::clamp<int16_t>(slot, 0, 3))]);
    };

    // The name of a dial drawing type.
    Voisins.ArcDial = [](int16_t type) { return Uranian::ArcDial(type); };
}

void CompleterServicesSphereLocaleUranien(SphereLocale::Services& s)
{
    s.AngleReferenceDial = [](int16_t slot, int16_t systeme, double& declinaison) {
        return Uranian::ReferenceMaisonsPersonnelles(slot, systeme, declinaison);
    };
}

}  // namespace Techniques
