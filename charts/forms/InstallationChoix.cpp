#include "charts/forms/InstallationChoix.h"

#include "atlas/AtlasSaisie.h"
#include "charts/DialoguesFichiers.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/PresentateurFichiers.h"
#include "core/Commandes.h"

namespace ChoixFenetres {

namespace {

// The atlas searches' list: ListeVillesChoix, the towns (kind 3) or texts.
QString ChoisirVille(const QString& titre, int selection)
{
    S0A::DemandeChoix d;
    d.mode = 4;
    // In the order the search gave, so that the index to select first is the atlas's.
    d.listeActive = 1;
    d.genre = TypeListeChoix == 3 ? 3 : 0;
    d.largeur = 50;
    d.legende = titre;
    d.indexInitial = selection;
    d.elements = ListeVillesChoix;
    const S0A::ResultatChoix r = S0A::ChoisirDansListe(d);
    DialogueAnnule = r.annule;
    TagChoixVille = r.tag;
    return r.tag;
}

}  // namespace

void Installer(std::function<QString(int16_t genre)>& dialogueFichierCommandes)
{
    AS::InstallerPresentateur(PresenterDialogueFichier);
    dialogueFichierCommandes = AS::CheminDialogueFichier;
    if (!servicesAtlas.ChoisirDansListe) servicesAtlas.ChoisirDansListe = ChoisirVille;
}

bool ServicesInstalles() { return AS::PresentateurInstalle() && static_cast<bool>(servicesAtlas.ChoisirDansListe); }

}  // namespace ChoixFenetres
