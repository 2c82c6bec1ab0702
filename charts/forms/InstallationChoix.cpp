#include "charts/forms/InstallationChoix.h"

#include "atlas/AtlasSaisie.h"
#include "charts/DialoguesFichiers.h"
#include "charts/Saisie.h"
#include "charts/forms/FrmBackUp.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/PresentateurFichiers.h"
#include "core/Commandes.h"
#include "options/JeuxOptions.h"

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

// The entry form's lists of texts (the time zones of the offset dialog): ListeVillesChoix.
QString ChoisirTexte(const QString& titre, int selection)
{
    S0A::DemandeChoix d;
    d.mode = 4;
    d.listeActive = 1;
    d.genre = 0;
    d.largeur = 50;
    d.legende = titre;
    d.indexInitial = selection;
    d.elements = ListeVillesChoix;
    const S0A::ResultatChoix r = S0A::ChoisirDansListe(d);
    DialogueAnnule = r.annule;
    return r.annule ? QString() : r.tag;
}

// The chart file a level's chart is saved into, chosen in the chart-file save dialog.
QString ChoisirFichierSauvegarde()
{
    AS::DialogueFichier(true, 9, false, false);
    return DialogueAnnule ? QString() : DossierCourant + NomFichierCourant;
}

}  // namespace

void Installer(std::function<QString(int16_t genre)>& dialogueFichierCommandes,
               std::function<void(int16_t commande)>& autresCommandes)
{
    autresCommandes = [suivant = autresCommandes](int16_t commande) {
        if (commande == 379 || commande == 380)
            PO::SauvegardeRestauration(commande);
        else if (suivant)
            suivant(commande);
    };
    AS::InstallerPresentateur(PresenterDialogueFichier);
    dialogueFichierCommandes = AS::CheminDialogueFichier;
    if (!servicesAtlas.ChoisirDansListe) servicesAtlas.ChoisirDansListe = ChoisirVille;
    servicesEntree.ChoisirDansListe = ChoisirTexte;
    servicesEntree.ChoisirFichierCartes = ChoisirFichierSauvegarde;
}

bool ServicesInstalles()
{
    return AS::PresentateurInstalle() && static_cast<bool>(servicesAtlas.ChoisirDansListe) &&
           static_cast<bool>(servicesEntree.ChoisirDansListe) && static_cast<bool>(servicesEntree.ChoisirFichierCartes);
}

}  // namespace ChoixFenetres
