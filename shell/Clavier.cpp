#include "shell/Clavier.h"

#include "core/Commandes.h"
#include "core/FC.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/TableCommandes.h"

namespace {

// Key codes of the digits of the main keyboard, of "C", F1, F2 and F10.
constexpr int16_t kToucheZero = 48;
constexpr int16_t kToucheC = 67;
constexpr int16_t kToucheF1 = 112;
constexpr int16_t kToucheF2 = 113;
constexpr int16_t kToucheF10 = 121;

// A browsing command through the table display; the key is used.
void Parcourir(int16_t commande, int16_t& codeTouche)
{
    CommandeCourante = commande;
    CommandeMemorisee = CommandeCarte;
    OptionsVoisins::Appeler(Clavier::Services.AfficherTableau);
    codeTouche = kAucuneCommande;
}

float PasPalette() { return Clavier::Services.GetPasAvanceTemps ? Clavier::Services.GetPasAvanceTemps() : 1.0f; }

// The converse and symbolic toggles of the shown chart (Ctrl+Alt+C), then its redraw over the
// natal chart.
void BasculerConverse()
{
    switch (CommandeFenetre) {
    case 71: case 74: RechercheArriere = !RechercheArriere; break;
    case 80: case 523:
        OptInt[100] = OptInt[100] != 1 ? 1 : 0;
        if (CommandeFenetre == 523) GestionOptions::AppliquerTypeAffichage(false, 523);
        break;
    case 89: OptSimple[9] = -OptSimple[9]; break;
    default: break;
    }
    OptionsVoisins::Appeler(Clavier::Services.AfficherCommandeAvecNatal);
}

}  // namespace

namespace AS {

int16_t CommandeDeTouche(int16_t code, bool& superposee)
{
    superposee = false;
    for (const TableCommandes::Touche& t : TableCommandes::Touches())
        if (t.code == code) {
            superposee = t.superposee;
            return t.commande;
        }
    return kAucuneCommande;
}

void ToucheEnfoncee(int16_t& k, int16_t modifieurs)
{
    ToucheMaj = (modifieurs & 1) != 0;
    ToucheCtrl = (modifieurs & 2) != 0;
    ToucheAlt = (modifieurs & 4) != 0;
    GroupeMenu = 0;
    DialogueAnnule = false;
    const int16_t d = int16_t(k - kToucheZero);
    if (ToucheMaj && !ToucheCtrl && k >= kToucheF1 && k <= kToucheF10) {
        if (Clavier::Services.AfficherListe) Clavier::Services.AfficherListe(int16_t(k - 78));
        else if (AS1FO::TitreCommande(269)) GestionOptions::ChoisirFichierOptions(int16_t(Voisin::PremierJeuOptions() + k - kToucheF1));
        return;
    }
    if (ToucheAlt) {
        if (ToucheCtrl && k == kToucheC) {
            BasculerConverse();
            return;
        }
        if (d == 0 || d == 9) {
            Parcourir(ToucheCtrl ? (d == 0 ? 605 : 606) : (d == 0 ? 244 : 214), k);
        } else if (d == 5 || d == 6) {
            // With Ctrl held too the step runs on the command already current.
            if (!ToucheCtrl) CommandeCourante = d == 5 ? 608 : 611;
            const bool arriere = CommandeCourante == 611 || CommandeCourante == 612;
            PasRevolution = arriere ? -PasPalette() : PasPalette();
            OptionsVoisins::Appeler(Clavier::Services.ApresDispatch);
            if (arriere) PasRevolution = -PasRevolution;
        }
        return;
    }
    if (ToucheCtrl && !ToucheMaj) {
        switch (d) {
        case 0: Parcourir(243, k); break;
        case 9: Parcourir(213, k); break;
        case 1: case 2: case 3: OptionsVoisins::Appeler(Clavier::Services.SelectionnerOngletPalette, d); break;
        case 5: case 6:
            ModePasTemps = 3;
            PasRevolution = d == 5 ? PasPalette() : -PasPalette();
            CommandeCourante = d == 5 ? 609 : 612;
            OptionsVoisins::Appeler(Clavier::Services.ApresDispatch);
            ModePasTemps = 0;
            break;
        case 7: OptionsVoisins::Appeler(Clavier::Services.AfficherPalette, true); break;
        case 8: OptionsVoisins::Appeler(Clavier::Services.AfficherPalette, false); break;
        default: break;
        }
        return;
    }
    if (modifieurs == 0) {
        if (k == kToucheF2) {
            // F2 is the shortcut of the chart data entry of the File menu.
            GroupeMenu = 9;
            CommandeCourante = 249;
            OptionsVoisins::Appeler(Clavier::Services.DispatcherCommande, QString());
        } else if (k == 37) {
            OptionsVoisins::Appeler(Clavier::Services.AfficherEcranFonctions);
        } else if (k == 39 || k == 62) {
            OptionsVoisins::Appeler(Clavier::Services.ActiverBarresBoutons);
        }
    }
}

void ToucheFrappee(int16_t c)
{
    if (c == 0) return;
    if (c == 27) {
        FlagAbandon = true;
        return;
    }
    if (CommandeCourante == 337 && c == 112) {
        SujetAide = 337;
        OptionsVoisins::Appeler(Clavier::Services.AfficherAideCommande);
        return;
    }
    bool superposee = false;
    const int16_t commande = CommandeDeTouche(c, superposee);
    if (commande != kAucuneCommande) {
        ListeCommandesEnCours = true;
        ExecuterCommandeClavier(commande, superposee);
        ListeCommandesEnCours = false;
    }
    ExecutionInterne = 0;
    ModePasTemps = 0;
    AffichageTableauEnCours = 0;
}

void ExecuterCommandeClavier(int16_t commande, bool superposee)
{
    if (!AS1FO::TitreCommande(commande)) return;
    CommandeCourante = commande;
    OptionsVoisins::Appeler(Clavier::Services.SuiteCommandeClavier, commande, superposee);
}

}  // namespace AS
