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

// The grid destination of the table windows: each finished grid in a window of its own.
class DestinationFenetres final : public DestinationGrille {
public:
    void Montrer(GrilleTableau&& grille) override { FenetresTableau::Montrer(std::move(grille)); }
};

DestinationFenetres& Grille()
{
    static DestinationFenetres d;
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
