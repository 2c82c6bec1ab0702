#include "speciaux/InstallationSpeciaux.h"

#include "core/CatalogueCommandes.h"
#include "drawing/ZonesClic.h"
#include "shell/EtatDispatch.h"
#include "options/Options.h"
#include "speciaux/CourbesForces.h"
#include "speciaux/GraphiqueForces.h"
#include "speciaux/PageAnges.h"
#include "speciaux/Rectification.h"
#include "speciaux/PhasesLunaires.h"

namespace Speciaux {

void Installer()
{
    // The lunation charts (the yearly new and full moons, the progressed lunation) and the page of
    // the angelic periods.
    ServicesDispatch.DessinerFigure = [suivant = ServicesDispatch.DessinerFigure](int16_t commande) {
        if (AS::DansClasseCommande("phase-lunaire-datee", commande)) NLPROG::TableauPhases();
        else if (AS::DansClasseCommande("page-anges", commande)) MA::AfficherAngeDuJour();
        else if (AS::DansClasseCommande("courbes-forces", commande)) MA::AfficherCourbes();
        else if (AS::DansClasseCommande("graphique-forces", commande)) MA::AfficherGraphiqueForces();
        else if (suivant) suivant(commande);
    };
    // The rectification by transits, once its dialog was accepted: the planet chosen there.
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (AS::DansClasseCommande("rectification-transits", commande)) Rectif::RectifierHeure(int16_t(OptInt[248] - 1));
        else if (suivant) suivant(commande);
    };
    // The click marks of the phases: one per phase of the last lunation chart.
    Visual::ServicesZones.NombreMarquesLunaison = [] { return int16_t(DernierePhaseSlot[2] + 1); };
}

}  // namespace Speciaux
