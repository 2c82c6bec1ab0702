#include "techniques/InstallationTechniques.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/SondesCrochets.h"
#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "astro/TableauxAspects.h"
#include "astro/ThemesDerives.h"
#include "astro/AspectsVoisins.h"
#include "astro/Eso.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "core/Messages.h"
#include "core/MiseEnFormeServices.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "techniques/Forces.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/Indien.h"
#include "techniques/PartiesArabes.h"
#include "techniques/PointsMoyens.h"
#include "techniques/PositionsHebdo.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/Trutine.h"

namespace Techniques {

namespace {
// The slot whose strengths the rulership table last asked for.
int16_t EsoSlotForces = 0;
}  // namespace

void Installer()
{
    // Core: the angles and the points that depend on the birth time; the sign of a formatted
    // position.
    FC::services.EstAngle = &I8::EstAngle;
    FC::services.PointDependDeHeure = &I8::PointDependDeHeure;
    MiseEnForme::services.SigneDeLongitude = &I8::SigneDeLongitude;

    // Chart calculation: the mean points of codes 59 and 63 (circular means).
    ASTHEME::ServicesPointsInstalles().PointMoyen = &Sebrin::PointMoyen;

    // Options store: the rulership tables of the validation, the house counted the other way.
    OptionsVoisins::services.ChoisirMaitrisesExaltations0 = [] {
        I8::ChoisirMaitrises(0);
        I8::ChoisirExaltations(0);
    };
    OptionsVoisins::services.ReparerTablesMaitrises = [] {
        const QString message = I8::ReparerTablesMaitrises();
        if (!message.isEmpty()) Messages::Afficher(message);
    };
    Voisins.InverserMaison = &I8::InverserMaison;

    // The rulership table's strength column: the scores of a slot by the method of the options.
    {
        Eso::Services eso;
        eso.CalculerForces = [](int16_t slot) {
            const Restaurer<int16_t> courant(SlotCourant);
            SlotCourant = slot;
            FORCES::CalculerForces();
            EsoSlotForces = slot;
            for (int16_t p = 0; p <= 9; ++p)
                if (ForcesPlanetes[size_t(slot)][size_t(p)] != kSansForce) return true;
            return false;
        };
        eso.ScorePlanete = [](int16_t planete) -> int16_t {
            return Vb::CInt(double(FORCES::Force(EsoSlotForces, planete)));
        };
        Eso::InstallerServices(std::move(eso));
    }

    // The aspect finder's weights of the user's strengths method (output mode 17).
    ASP::ServicesVoisinsAspects.PoidsAspect = &FORCES::PoidsAspect;

    // Chart calculation: the southern chart test of each slot and of the derived charts.
    ASTHEME::ServicesCalculInstalles().EstCircumpolaire = &I8::EstThemeAustral;
    // The conception chart of the Trutine of Hermes, computed into the current slot's moment
    // (chart kind 376 and its steps by lunar months).
    ASTHEME::ServicesCalculInstalles().CalculerTrutine = [] { Ancien::CalculerThemeConception(); };
    // The weekly positions chart (chart kind 33): the followed point at its successive moments.
    ASTHEME::ServicesCalculInstalles().CalculerSignificateurs = [] { GestionListe::CalculerPositionsHebdo(); };
    ASTHEME::ServicesDerives derives = ASTHEME::ServicesDerivesInstalles();
    derives.EstCircumpolaire = &I8::EstThemeAustral;
    derives.CalculerHemisphere = &I8::CalculerHemisphere;
    derives.CalculerConception = [] { Ancien::CalculerThemeConception(); };
    ASTHEME::InstallerServicesDerives(std::move(derives));

    // Aspect tables and statistics: signs and their rulers, the traditional aspects.
    ASP::ServicesTableaux.SigneDeRadians = &I8::SigneDeRadians;
    ASP::ServicesTableaux.MaitreDuSigne = &I8::MaitreDuSigne;
    ASP::ServicesTableaux.ListerAspectsTraditionnels = [] { I8::ListerAspectsTraditionnels(false, -1); };
    Symboliques::ServicesStatistiques statistiques = Symboliques::ServicesStatistiquesInstalles();
    statistiques.MaitreDuSigne = &I8::MaitreDuSigne;
    Symboliques::InstallerServicesStatistiques(std::move(statistiques));

    // The configurable points that are Arabic parts or Uranian figures, from their files.
    InstallerPartiesArabes();

    // Directed and harmonic charts: the divisional longitude of the Indian vargas.
    Symboliques::Services symboliques;
    symboliques.LongitudeVarga = &HI::LongitudeVarga;
    Symboliques::InstallerServices(std::move(symboliques));
}

void CompleterServicesSphereLocale(SphereLocale::Services& s)
{
    s.SigneDeLongitude = &I8::SigneDeLongitude;
    s.DebutSigne = &I8::DebutSigne;
    s.QuadrantDuPoint = &I8::QuadrantDuPoint;
    s.InverserMaison = &I8::InverserMaison;
}

void CompleterServicesAstronomie(AutresCalAstronomie::Services& s)
{
    s.PointDependDeHeure = [](int point) { return I8::PointDependDeHeure(false, int16_t(point)); };
}

}  // namespace Techniques
