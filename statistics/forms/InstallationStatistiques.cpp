#include "statistics/forms/InstallationStatistiques.h"

#include "core/CatalogueCommandes.h"
#include "shell/EtatDispatch.h"
#include "statistics/ComparaisonStatistiques.h"
#include "statistics/ExecutionStatistiques.h"
#include "statistics/SelectionCartes.h"
#include "charts/FichiersCartes.h"
#include "statistics/forms/FrmStatRepartition.h"

namespace Statistiques {

void Installer()
{
    // A Stat.gam taken off a list of chart files is first kept in the backup folder.
    GAM::InstallerSauvegardeStatistiques([] { GENSTT::SauverStatGam(); });
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (AS::DansClasseCommande("statistiques-repartition", commande)) GENSTT::CalculerStatistiques(&FrmStatRepartition::Choisir);
        else if (AS::DansClasseCommande("statistiques-comparaison", commande)) GENSTT::ComparerObserveTemoin();
        else if (suivant) suivant(commande);
    };
}

}  // namespace Statistiques
