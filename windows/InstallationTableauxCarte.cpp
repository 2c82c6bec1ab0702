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
    // The towns whose MC or Ascendant meets a point on the dial (the miscellaneous menu).
    ServicesActionsMenus.TableauVillesPoint = [](int16_t, double longitude, const QString& titre) {
        GestionListe::ListerVillesDastrel(TableauListePoints::ListeTableaux(), longitude);
        GestionListe::TableauPaysOrbe(titre);
    };
    ListesCarteFenetres::Installer();
}

}  // namespace TableauxCarteFenetres
