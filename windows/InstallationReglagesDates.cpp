#include "windows/InstallationReglagesDates.h"

#include "charts/EtatCartes.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "predictive/forms/AspFigures.h"
#include "predictive/forms/DirSymb.h"
#include "predictive/forms/FrmFatum.h"
#include "predictive/forms/FrmIndice.h"
#include "predictive/forms/FrmOpt5.h"
#include "predictive/forms/FrmOpt5Cyc.h"
#include "predictive/forms/FrmOptCyc2.h"
#include "predictive/forms/FrmRechPas.h"
#include "predictive/forms/FrmRectif.h"
#include "predictive/forms/MultiDat.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"

namespace ReglagesDates {

void Installer()
{
    frmOpt5::Installer();
    FrmIndice::Installer();
    frmOpt5Cyc::Installer();
    // No parent for these windows: the active window may be a busy window that is deleted while
    // they are open.
    ServicesParametres.AfficherSousDialogue = [](const QString& nom) {
        if (nom == QLatin1String("DirSymb")) DirSymb::Afficher();
        else if (nom == QLatin1String("FrmFatum")) FrmFatum::Afficher();
    };
    ServicesDispatch.AfficherFormulaire = [](const QString& nom) {
        if (nom == QLatin1String("MultiDat")) {
            const MultiRecherches::Resultat r = MultiDat::Afficher(
                CommandePrecedente, CodeDemarrage, [](int16_t c) { return Voisin::TitreCommandeDe(c); });
            DialogueAnnule = r.annule;
            if (r.annule) return false;
            // The dispatcher runs the searches of the choice string.
            OptStr[8] = r.selection;
            LigneCarteCourante = r.selection;
            if (CommandePrecedente == 349) CommandeCarte = r.commandeCarte;
            return true;
        }
        if (nom == QLatin1String("frmOptCyc2")) {
            const bool accepte = frmOptCyc2::Afficher(CodeDemarrage);
            DialogueAnnule = !accepte;
            return accepte;
        }
        if (nom == QLatin1String("FrmRechPas")) {
            // The search runs on the saved options: over a period, or under start code 307 over
            // the charts of chart files (the statistics' chart selection runs it then).
            const bool accepte = FrmRechPas::Afficher(CodeDemarrage);
            DialogueAnnule = !accepte;
            if (accepte) OPNEW::LireEcrireOptions(false, true);
            return accepte;
        }
        if (nom == QLatin1String("FrmRectif")) {
            // The planet, the aspects and the event dates of the rectification; its run needs at
            // least one event date, which an accepted dialog always gives.
            std::function<void()> aide;
            if (ServicesDispatch.AfficherAide)
                aide = [] { ServicesDispatch.AfficherAide(CommandeCourante); };
            const bool accepte = FrmRectif::Afficher(aide);
            DialogueAnnule = !accepte;
            return accepte && NombreListeTextes >= 1;
        }
        if (nom == QLatin1String("AspFigures") && CommandeCourante == 433) {
            // The minimum numbers of aspects a date must have; the command's listing runs after OK.
            AspFigures::Afficher(true, {});
            if (DialogueAnnule) return false;
            OPNEW::LireEcrireOptions(false, true);
            return true;
        }
        // The forms of the other subsystems are not built: they count as accepted.
        return true;
    };
}

}  // namespace ReglagesDates
