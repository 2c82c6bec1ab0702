#include "windows/InstallationTableauxCarte.h"

#include "core/CartesSlots.h"
#include "charts/EtatCartes.h"
#include "core/EtatCarte.h"
#include "core/MenusContextuels.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatDispatch.h"
#include "windows/InstallationListesCarte.h"
#include "tables/MaitrisesPoint.h"
#include "tables/PositionsAstronomiques.h"
#include "tables/ListesVilles.h"
#include "tables/TableauListePoints.h"
#include "tables/ListesMiPoints.h"
#include "tables/ProducteursAspects.h"
#include "tables/ProducteursTableaux.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "drawing/FiguresDessin.h"
#include "core/CatalogueCommandes.h"
#include "shell/Dispatch.h"
#include "astro/AspectsVoisins.h"
#include "options/Options.h"

namespace TableauxCarteFenetres {

void Installer()
{
    // The settings of the stars' aspects before their table (command 52); Cancel builds no table.
    auto formulaire = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [formulaire](const QString& nom) {
        if (nom != QLatin1String("FrmEtoilesAsp")) return formulaire ? formulaire(nom) : true;
        return DialoguesOrbesFenetres::DemanderEtoilesAspects(FenetreParenteDialogue());
    };
    auto precedent = ServicesActionsMenus.TableauPoint;
    ServicesActionsMenus.TableauPoint = [precedent](int16_t rang) {
        if (rang == 12) {
            PositionsAstronomiques::TableauPositionsAstronomiques(ObjetClique.Index);
            return;
        }
        if (rang == 18) {
            // The midpoint-harmonic conjunctions of the clicked point.
            TableauListePoints::Produire(91, ObjetClique.Index);
            return;
        }
        if (rang == 14) {
            GardeSlotCourant garde(SlotsAspects[0]);
            LigneCarteCourante = I2::TexteMaitrisesPoint(ObjetClique.Index);
            return;
        }
        if (precedent) precedent(rang);
    };
    // The aspect figures of the chart shown, from the aspect list its drawing left: one row a
    // figure, and a click on a row draws that figure in the centre of the wheel.
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (!AS::DansClasseCommande("figures-aspects", commande)) {
            if (suivant) suivant(commande);
            return;
        }
        if (AS::AssurerCarteCalculee()) ProducteursTableaux::Produire(commande);
    };
    FenetresTableau::SurClicLigne = [suivant = FenetresTableau::SurClicLigne]() {
        const int16_t slot = FenetresTableau::Courante();
        FrmDonne* f = FenetresTableau::Fenetre(slot);
        if (f && AS::DansClasseCommande("figures-aspects", FenetresTableau::DescripteurSlot(slot).genre) &&
            f->LigneCourante() > 0) {
            GardeSlotCourant garde(SlotsAspects[0]);
            Blason::AfficherFiguresGrille(f->LigneCourante());
            return;
        }
        if (suivant) suivant();
    };
    // The sum-difference points A + B - point that meet the point's place on the dial (the
    // miscellaneous menu's Uranian figures of a point), as a table titled by the menu.
    ServicesActionsMenus.TableauFiguresPoint = [](int16_t point, double longitude, const QString& titre) {
        GestionListe::DemandeMiPoints d;
        d.genre = 516;
        d.harmonique = OptSimple[10] > 0 ? OptSimple[10] : 1.0f;
        d.pointChoisi = point;
        d.reference = longitude;
        GestionListe::AjouterMiPointsListe(TableauListePoints::ListeTableaux(), d);
        ProducteursAspects::TableauListeUser(TableauListePoints::ListeTableaux(), titre);
    };
    // The aspect search's side of the list points: the records of the chart window's list (its
    // first code, its value as the position, its name).
    ASP::ServicesVoisinsAspects.ListePointsFichier = [] {
        std::vector<ASP::ServicesAspects::EnregistrementListe> r;
        for (const GestionListe::PointListe& p : ListesCarteFenetres::ListeFenetre().Records())
            r.push_back({int16_t(p.Codes[0]), double(p.Valeur1), p.Nom.trimmed()});
        return r;
    };
    // The towns whose MC or Ascendant meets a point on the dial (the miscellaneous menu).
    ServicesActionsMenus.TableauVillesPoint = [](int16_t, double longitude, const QString& titre) {
        GestionListe::ListerVillesDastrel(TableauListePoints::ListeTableaux(), longitude);
        GestionListe::TableauPaysOrbe(titre);
    };
    ListesCarteFenetres::Installer();
}

}  // namespace TableauxCarteFenetres
