// The answers the command dispatch gives the layers below it.

#include "shell/InstallationDispatch.h"

#include "astro/AspectsVoisins.h"
#include "astro/CalculTheme.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "shell/Dispatch.h"
#include "shell/NiveauxCarte.h"

#include <algorithm>

namespace Dispatch {

void InstallerServices()
{
    ServicesRoue.NiveauAspectsCommande = &AS::NiveauAspectsCommande;
    ASP::ServicesVoisinsAspects.NiveauAspectsCommande = &AS::NiveauAspectsCommande;
    Voisins.NiveauDeSaisie = &AS::NiveauDeSaisie;
    OptionsVoisins::services.ReinitNiveaux = &AS::ReinitNiveaux;
    ASTHEME::ServicesCalcul& calcul = ASTHEME::ServicesCalculInstalles();
    calcul.PreparerTraceCarte = [](int16_t) { AS::PreparerTraceCarte(); };
    calcul.NombreSlotsRemplis = [] { return std::min<int16_t>(AS::NombreSlotsRemplis(true), 3); };
}

QStringList ServicesManquants()
{
    QStringList manquants;
    if (!ServicesRoue.NiveauAspectsCommande) manquants << QStringLiteral("ServicesRoue.NiveauAspectsCommande");
    if (!ASP::ServicesVoisinsAspects.NiveauAspectsCommande)
        manquants << QStringLiteral("ServicesVoisinsAspects.NiveauAspectsCommande");
    if (!Voisins.NiveauDeSaisie) manquants << QStringLiteral("Voisins.NiveauDeSaisie");
    if (!OptionsVoisins::services.ReinitNiveaux) manquants << QStringLiteral("OptionsVoisins.ReinitNiveaux");
    if (!ASTHEME::ServicesCalculInstalles().PreparerTraceCarte) manquants << QStringLiteral("ServicesCalcul.PreparerTraceCarte");
    if (!ASTHEME::ServicesCalculInstalles().NombreSlotsRemplis) manquants << QStringLiteral("ServicesCalcul.NombreSlotsRemplis");
    return manquants;
}

}  // namespace Dispatch
