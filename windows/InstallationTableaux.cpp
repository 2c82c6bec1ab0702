#include "windows/InstallationTableaux.h"

#include "astro/TableauxAspects.h"
#include "core/FC.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatDispatch.h"
#include "tables/DestinationsTexte.h"
#include "tables/GrilleTableau.h"
#include "tables/ProducteursTableaux.h"
#include "tables/forms/FenetresTableau.h"

namespace Tableaux {

namespace {

DestinationGrille& Grille()
{
    static DestinationGrille d;
    return d;
}

DestinationTampon& Tampon()
{
    static DestinationTampon d;
    return d;
}

} // namespace

void Installer()
{
    Grille().montrer = [](GrilleTableau&& g) { FenetresTableau::Montrer(std::move(g)); };
    GestionGrille::InstallerDestinationMode(0, &Grille());
    GestionGrille::InstallerDestinationMode(1, &Grille());
    GestionGrille::InstallerDestinationMode(11, &Tampon());

    FC::services.FenetreTableauCourante = &FenetresTableau::Courante;
    FC::services.DefinirFenetreTableauCourante = &FenetresTableau::DefinirCourante;
    FC::services.RestaurerContexteFenetre = &FenetresTableau::RestaurerContexte;
    ServicesDesTitres.IndexFenetreTableau = &FenetresTableau::Courante;

    ProducteursTableaux::EnregistrerProducteursDeBase();
    ServicesDispatch.GenererTableau = [](int16_t commande) { ProducteursTableaux::Produire(commande); };
    ASP::ServicesTableaux.EcrireLigneUser = &ProducteursTableaux::EcrireLigneUser;
    ServicesActionsMenus.AfficherFenetreTableau = [] { GestionGrille::TerminerTableau(); };
}

} // namespace Tableaux
