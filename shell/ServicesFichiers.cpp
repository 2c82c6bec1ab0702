/*
 * Prepares the chart files and the file settings at start-up. The hooks for point places, the
 * chart layer and the file settings go in first, then missing folders and default files are filled
 * in, and the two data files are read last, so that the reads find hooks and folders in place. A
 * separate check tells whether the hooks are set.
 */
#include "shell/ServicesFichiers.h"
#include "shell/PremierDemarrage.h"
#include "shell/SequenceDemarrage.h"

#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/ServicesCartes.h"
#include "atlas/Atlas.h"
#include "atlas/PaysEte.h"
#include "charts/LigneCarte.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "drawing/PointsSupplementaires.h"
#include "shell/CopiesSlots.h"
#include "shell/FichiersReglages.h"

#include <QDir>

namespace Demarrage {

void CompleterDossiersCartes()
{
    // The default chart folder is built from the documents folder, so nothing is done while that
    // one is unset. A chart folder already set is kept.
    if (DossierDocuments.isEmpty()) return;
    if (DossierCartes.isEmpty()) DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
    // The user folders and the shipped defaults whose copies are missing.
    int16_t copiees = 0;
    VERSION::ReinitDossiers(true, copiees);
}

// The places of the place-bound points read from a recent chart line or the user's place file.
void InstallerLieuxPoints()
{
    using GestionListeCarte::LieuPoint;
    GestionListeCarte::servicesLieux.LireLigneCarte = [](const QString& ligne, LieuPoint& lieu) {
        EnregLigneCarte e;
        bool erreur = false;
        SA::DecouperLigneCarte(true, ligne, e, erreur);
        // A line that cannot be split leaves here before lieu is touched.
        if (erreur) return false;
        lieu.pays = e.Pays;
        lieu.ville = e.Ville.left(30);
        float longitude = 0;
        bool heures = false;
        FC::LireLongitude(e.Longitude.left(9), longitude, heures);
        double latitude = 0;
        FC::LireLatitude(e.Latitude.left(7), latitude);
        lieu.longitude = longitude;
        lieu.latitude = static_cast<float>(latitude);
        // A longitude written without a decimal point marks the place as an atlas one.
        lieu.atlas = !e.Longitude.contains(u'.');
        return true;
    };
    GestionListeCarte::servicesLieux.NomPays = [](int16_t pays) {
        QString groupes, brut, affiche;
        S0A::GetNomPaysRegion(pays, groupes, brut, affiche);
        return brut;
    };
}

void InstallerServicesFichiers()
{
    InstallerLieuxPoints();
    Cartes::InstallerServices();
    ReglagesFichiers::InstallerServices();
    CompleterDossiersCartes();
    A2::LireEcrireFichiers(false);
    TempDo0Lu = A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0"));
}

bool ServicesFichiersInstalles()
{
    const auto& lieux = GestionListeCarte::servicesLieux;
    return Cartes::ServicesInstalles() && ReglagesFichiers::ServicesInstalles() && lieux.LireLigneCarte &&
           lieux.NomPays;
}

}  // namespace Demarrage
