#include "windows/InstallationEphemerides.h"

#include "core/Commandes.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "shell/EtatDispatch.h"

namespace EphemeridesFenetres {

void Installer()
{
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("GenerationEphemerides"), Qt::CaseInsensitive) == 0)
            EpGenererEph::Afficher(CommandePrecedente == 550 ? 550 : 549);
        else if (suivant)
            suivant(nom, parametre);
    };
}

}  // namespace EphemeridesFenetres
