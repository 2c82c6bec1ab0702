/*
 * Enters into the register of core/Crochets.h what chart entry and chart files ask of the layers
 * above, with a text for what happens while a hook is empty. DeclarerCharts works through five
 * hook tables, one lone hook and one probe. The texts are plain words kept apart from the code
 * that applies them, so a change of fallback there needs the same change here.
 */
#include "charts/CrochetsCharts.h"

#include "charts/DialoguesFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/MenusSaisie.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/Saisie.h"
#include "charts/SauvegardeDonnees.h"
#include "charts/SondesCrochets.h"
#include "core/Crochets.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerCharts()
{
    {
        // Each table has its own block, so the name t can serve again for the next one. The 2 goes
        // with the two lines below: a hook added to the table needs its own line and a higher
        // count.
        Declaration<AS::ServicesDialoguesFichiersType, 2> t(
            "AS::ServicesDialoguesFichiersType", "AS::ServicesDialoguesFichiers", AS::ServicesDialoguesFichiers);
        // PreparerDialogue tests this hook before calling it for a picture (kind 1). While it is
        // empty the dialog proposes no name; otherwise it proposes the name received with ".jpg"
        // added.
        CROCHET(t, NomFichierCarte, "empty");
        CROCHET(t, LegendePrincipale, "empty: the box takes the program's name");
    }
    // Belongs to no table declared here, so its name and present value are passed directly.
    // PreparerDialogue also takes an empty hook as false, which under start codes 140 and 825
    // leaves the *.QCK filter on offer.
    DeclarerSeul("LigneCarteServices", "EstStatistique", LigneCarteServices::EstStatistique, "false");
    {
        Declaration<ServicesMenusSaisieType, 7> t("ServicesMenusSaisieType", "ServicesMenusSaisie",
                                                  ServicesMenusSaisie);
        CROCHET(t, ListerNomsFichier, "nothing is listed");
        CROCHET(t, ChercherNom, "nothing is searched");
        CROCHET(t, EchangerFichiers, "nothing is exchanged (false)");
        CROCHET(t, CarteSuivante, "false");
        // The fallback is true here, unlike CarteSuivante just above.
        CROCHET(t, InfoBullesActives, "true");
        CROCHET(t, LibelleInitHeureActuelle, "text 2339 before its \"^\" with the usual town and country");
        CROCHET(t, LibelleCopierDonnees, "text 2212 with the level's name");
    }
    {
        Declaration<ServicesRechercheSaisieType, 4> t("ServicesRechercheSaisieType", "ServicesRechercheSaisie",
                                                      ServicesRechercheSaisie);
        CROCHET(t, ChoisirTrouvaille, "nothing chosen (cancelled)");
        CROCHET(t, Progression, "nothing shown");
        CROCHET(t, AfficherLigneCarteForm,
                "the line goes through the level's chart slot (loaded, shown, then the slot is put back as it was)");
        CROCHET(t, LegendeFormulaire, "the caption stays");
    }
    {
        // The 17 is made of sixteen CROCHET lines and one COUTURE line.
        Declaration<ServicesEntree, 17> t("ServicesEntree", "servicesEntree", servicesEntree);
        // One hook serves both reading and writing, hence the two outcomes in its text.
        CROCHET(t, TempDo0, "reading finds no file (false), writing does nothing (false)");
        CROCHET(t, SaisirDecalage, "the offset is left as it is");
        CROCHET(t, ChoisirDansListe, "nothing chosen");
        CROCHET(t, Bip, "nothing");
        CROCHET(t, ChargerCarteMemorisee, "the slot stays empty");
        CROCHET(t, SauverOptions, "nothing is saved");
        CROCHET(t, ChoisirFichierCartes, "cancelled");
        CROCHET(t, RecalculPossible, "false");
        CROCHET(t, ChoixLieu, "0");
        CROCHET(t, DefinirChoixLieu, "nothing");
        CROCHET(t, ChoisirListe, "cancelled");
        CROCHET(t, CopierMomentActuel, "nothing");
        CROCHET(t, EstRevolution, "false: a return's moment is taken by the other forecasts");
        CROCHET(t, SaisirVilleManuelle, "cancelled (the level's town stays as it was)");
        COUTURE(t, InstantPresent, "the system clock, read in universal time");
        CROCHET(t, ChoisirLieuSurCarte, "no map: nothing picked (false), the form's map button disabled");
        CROCHET(t, ArreterAnimation, "nothing");
    }
    {
        Declaration<PO::ServicesSauvegardeType, 1> t("PO::ServicesSauvegardeType", "PO::ServicesSauvegarde",
                                                     PO::ServicesSauvegarde);
        CROCHET(t, DossierScriptsDefaut, "DossierAppData");
    }
    // The address of the test is passed, not its result, so whether the installer has run can
    // still be asked after this declaration, which comes before it.
    DeclarerSonde("GAM", "SauvegardeStatistiques", "GAM::InstallerSauvegardeStatistiques",
                  &GAM::SauvegardeStatistiquesInstallee, "an existing Stat.gam copied into the backup folder");
}

}  // namespace Crochets
