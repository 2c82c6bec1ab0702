#include "windows/InstallationEphemerides.h"

#include "core/Commandes.h"
#include "drawing/EtatDessin.h"
#include "ephemeris/EphemerideGraphique.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "shell/EtatDispatch.h"

namespace EphemeridesFenetres {

void Installer()
{
    ServicesDuDessin.GetNombreBandes = &GraphicEphemeris::GetEpaisseurTrait;
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("GenerationEphemerides"), Qt::CaseInsensitive) == 0)
            EpGenererEph::Afficher(CommandePrecedente == 550 ? 550 : 549);
        else if (suivant)
            suivant(nom, parametre);
    };
}

}  // namespace EphemeridesFenetres
