#include "windows/InstallationEphemerides.h"

#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/EtatDessin.h"
#include "ephemeris/EphemerideGraphique.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "shell/EtatDispatch.h"

namespace EphemeridesFenetres {

void Installer()
{
    ServicesDuDessin.GetNombreBandes = &GraphicEphemeris::GetEpaisseurTrait;
    // The graphic cycles are drawn on the surface of the
    // output mode; the other figures go on to the previous answer.
    ServicesDispatch.DessinerFigure = [suivant = ServicesDispatch.DessinerFigure](int16_t commande) {
        if (AS::DansClasseCommande("cycle-graphique", commande)) {
            if (SurfaceDessin* s = GR1::SurfaceCourante()) {
                GraphicEphemeris::DessinerCycles(*s, commande);
                GR1::RafraichirSurface();
            }
        } else if (suivant) {
            suivant(commande);
        }
    };
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("GenerationEphemerides"), Qt::CaseInsensitive) == 0)
            EpGenererEph::Afficher(CommandePrecedente == 550 ? 550 : 549);
        else if (suivant)
            suivant(nom, parametre);
    };
}

}  // namespace EphemeridesFenetres
