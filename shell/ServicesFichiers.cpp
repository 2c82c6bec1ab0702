#include "shell/ServicesFichiers.h"

#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/ServicesCartes.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "shell/CopiesSlots.h"
#include "shell/FichiersReglages.h"

#include <QDir>

namespace Demarrage {

void CompleterDossiersCartes()
{
    if (DossierDocuments.isEmpty()) return;
    if (DossierCartes.isEmpty()) DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
    QDir().mkpath(DossierCartes + QStringLiteral("Back"));
    if (LigneCommandeOutils::ContientCommutateur(QStringLiteral("/NGAM")) || DossierProgramme.isEmpty()) return;
    const QStringList fichiers = GestionListe::ListerFichiersDossier(1000, DossierProgramme, QStringLiteral("*.gam"));
    for (const QString& source : fichiers)
        GestFichiers::CopierSiAbsent(source, DossierCartes + GestFichiers::DernierElementChemin(source));
}

void InstallerServicesFichiers()
{
    Cartes::InstallerServices();
    ReglagesFichiers::InstallerServices();
    CompleterDossiersCartes();
    A2::LireEcrireFichiers(false);
    A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0"));
}

bool ServicesFichiersInstalles() { return Cartes::ServicesInstalles() && ReglagesFichiers::ServicesInstalles(); }

}  // namespace Demarrage
