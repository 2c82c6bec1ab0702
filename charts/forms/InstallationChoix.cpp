#include "charts/forms/InstallationChoix.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/VillesUtilisateur.h"
#include "atlas/forms/FrmNouvelleVille.h"
#include "charts/DialoguesFichiers.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/FrmBackInit.h"
#include "charts/forms/FrmBackUp.h"
#include "charts/forms/FrmEchanger.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/PresentateurFichiers.h"
#include "core/Commandes.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QLabel>

namespace ChoixFenetres {

namespace {

// ListeVillesChoix in the list chooser, in the order the search gave so that the index to
// select first is the caller's; a list of towns (`villes`) also searches, deletes and adds towns.
S0A::ResultatChoix ChoisirDansListeVilles(const QString& titre, int selection, int16_t genre, bool villes)
{
    S0A::DemandeChoix d;
    d.mode = 4;
    d.listeActive = 1;
    d.genre = genre;
    d.largeur = 50;
    d.legende = titre;
    d.indexInitial = selection;
    d.elements = ListeVillesChoix;
    if (villes) {
        // The towns of the level's country: the search within the country, the search of the
        // towns beginning with the letters in every region, the deletion of a town of the user's
        // place file, and a new town typed by hand.
        d.rechercher = [](int16_t, const QString& texte) {
            Geo::ChercherVille(false, false, true, true, texte, false, true);
            return ListeVillesChoix;
        };
        d.rechercherPlus = [](const QString& texte) {
            ListeVillesChoix.clear();
            Geo::ChercherVillesSuivantes(true, texte);
            return ListeVillesChoix;
        };
        d.supprimerElement = [](const QString& ville) { return !Geo::SupprimerVille(S0A::GetPays(), ville); };
        d.ajouter = []() -> std::optional<QString> {
            QString ville;
            bool sansEnregistrer = false;
            if (!NewVille::Saisir(FenetreParenteDialogue(), ville, sansEnregistrer)) return std::nullopt;
            return sansEnregistrer ? QString() : u' ' + ville;
        };
    }
    const S0A::ResultatChoix r = S0A::ChoisirDansListe(d);
    DialogueAnnule = r.annule;
    return r;
}

// The atlas searches' list: the towns (kind 3) or texts.
QString ChoisirVille(const QString& titre, int selection)
{
    TagChoixVille = ChoisirDansListeVilles(titre, selection, TypeListeChoix == 3 ? 3 : 0, true).tag;
    return TagChoixVille;
}

// The entry form's lists of texts (the time zones of the offset dialog).
QString ChoisirTexte(const QString& titre, int selection)
{
    const S0A::ResultatChoix r = ChoisirDansListeVilles(titre, selection, 0, false);
    return r.annule ? QString() : r.tag;
}

// The chart file a level's chart is saved into, chosen in the chart-file save dialog of the level
// (the program folder and the backup folder refused).
QString ChoisirFichierSauvegarde()
{
    return S0A::ChoisirFichierCartesNiveau(true, false) ? DossierCourant + NomFichierCourant : QString();
}

// The progress bar of a name search, drawn over the title of the level in the entry form in use:
// a navy-bordered dark red bar with the title's left, top and height.
void AfficherProgression(int16_t niveau, double fraction)
{
    FenetreSaisie* f = SaisieFenetres::FormulaireCourant();
    if (!f || niveau < 0 || niveau > 2) return;
    QLabel* titre = f->NatalEtude[size_t(niveau)];
    if (!titre || !titre->parentWidget()) return;
    auto* barre = titre->parentWidget()->findChild<QFrame*>(QStringLiteral("Shape1"), Qt::FindDirectChildrenOnly);
    if (!barre) {
        if (fraction < 0) return;
        barre = new QFrame(titre->parentWidget());
        barre->setObjectName(QStringLiteral("Shape1"));
        barre->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 3px solid #000080; background: #800000; }"));
    }
    if (fraction < 0) {
        barre->hide();
        return;
    }
    const QRect g = titre->geometry();
    barre->setGeometry(g.left(), g.top(), std::max(1, static_cast<int>(g.width() * fraction)), g.height());
    barre->raise();
    barre->show();
    barre->repaint();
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
    ServicesRechercheSaisie.ChoisirTrouvaille = [](const QList<S0A::Trouvaille>& t, const QString& legende,
                                                   int16_t mode) { return S0A::ChoisirTrouvaille(t, legende, mode); };
    ServicesRechercheSaisie.Progression = AfficherProgression;
    servicesAtlas.Progression = AfficherProgression;
    ServicesRechercheSaisie.LegendeFormulaire = [](const QString& legende) {
        if (FenetreSaisie* f = SaisieFenetres::FormulaireCourant()) {
            f->setWindowTitle(legende);
            f->repaint();
        }
    };
    // The towns of the atlas near a point, shown by the exchange window.
    servicesAtlas.AfficherVillesProches = [](const QString& legende, const QStringList& lignes) {
        EchangeCartes::AfficherListe(legende, lignes);
    };
}

QString LegendeRappel() { return Ressources::Texte(3339) + QStringLiteral(" && ") + Ressources::Texte(4121); }

void AfficherRappel(QWidget* parent)
{
    static QPointer<FrmBackInit> rappel;
    if (!rappel) {
        rappel = new FrmBackInit(parent);
        rappel->setAttribute(Qt::WA_DeleteOnClose);
    }
    rappel->show();
    rappel->raise();
    rappel->activateWindow();
}

bool ServicesInstalles()
{
    return AS::PresentateurInstalle() && static_cast<bool>(servicesAtlas.ChoisirDansListe) &&
           static_cast<bool>(servicesEntree.ChoisirDansListe) &&
           static_cast<bool>(servicesEntree.ChoisirFichierCartes) &&
           static_cast<bool>(ServicesRechercheSaisie.ChoisirTrouvaille) &&
           static_cast<bool>(ServicesRechercheSaisie.Progression) && static_cast<bool>(servicesAtlas.Progression) &&
           static_cast<bool>(ServicesRechercheSaisie.LegendeFormulaire) &&
           static_cast<bool>(servicesAtlas.AfficherVillesProches);
}

}  // namespace ChoixFenetres
