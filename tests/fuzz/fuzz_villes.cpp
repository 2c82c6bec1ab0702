// The user's towns: any bytes as a country's ".geo" file, searched by key and by letter, its
// place lines parsed, and a town added and removed (the file is rewritten each time).

#include "OutilsFuzz.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/VillesUtilisateur.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    DossierGeo = OutilsFuzz::Dossier() + QStringLiteral("geo/");
    QDir().mkpath(DossierGeo);
    OutilsFuzz::EcrireFichier(QStringLiteral("geo/France.geo"), data, size);

    ListeVillesChoix.clear();
    int32_t compte = 0;
    Geo::ChercherVilleGeo(QStringLiteral("AZ"), false, false, false, QStringLiteral("France"), QString(), compte);
    Geo::ChercherVilleGeo(QString(), true, true, false, QStringLiteral("France"), QStringLiteral("saint"), compte);
    for (const QString& ligne : ListeVillesChoix) {
        QString nom;
        float longitude = 0, latitude = 0;
        SA::LireLigneLieu(ligne, nom, longitude, latitude);
        (void)Atlas::LireCoordonnee(ligne.section(u',', 0, 0).section(QStringLiteral(" - "), 1));
    }
    Geo::EnregistrerVille(QStringLiteral("France"), QStringLiteral("Lyon"), QStringLiteral("45N45, 4E50"));
    if (!ListeVillesChoix.isEmpty()) Geo::SupprimerVille(QStringLiteral("France"), ListeVillesChoix.first());
    return 0;
}
