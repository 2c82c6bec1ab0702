// The redisplay of the current chart window and the small stepping and redisplay operations.

#include "shell/Dispatch.h"
#include "core/Vb.h"

#include "astro/CalculTheme.h"
#include "astro/OrbesAspects.h"
#include "core/FC.h"
#include "core/PostMenuGestion.h"
#include "drawing/Curseurs.h"
#include "atlas/EtatSaisie.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/BoutonAutomatique.h"
#include "shell/ClassesCommandes.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "shell/NomsSignesPoints.h"
#include "shell/MenusPopup.h"
#include "shell/PostMenu.h"
#include "shell/VueAgrandie.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Vb::Parmi;

// The command of the picture of the current level in the side-by-side layouts.
int16_t CommandeDeLImage()
{
    // The second and third pictures are crossed with the level entries: NiveauCourant 1 reads
    // entry 2, and any value other than 0 or 1 reads entry 1. SlotAspectsSelonDisposition crosses
    // them the same way.
    return NiveauCourant == 0 ? CommandesNiveaux[0] : NiveauCourant == 1 ? CommandesNiveaux[2] : CommandesNiveaux[1];
}

}  // namespace

namespace AS {

// On entry CommandeCourante holds a display code (127, 128, 129, 193, 343 or 519) that chooses the
// layout, while CommandeCarte names the chart itself. The code is used up by the switch and the
// tests after it, then replaced by CommandeCarte before CalculerAfficherType runs. Mode 2 serves a
// chart being entered and leaves the slots as they are; mode 1 also adds the crown's table button.
void Reafficher(int16_t mode, bool cacher)
{
    DialogueAnnule = false;
    ReaffichageEnCours = true;
    EtatAnimation = 0;
    RotationMemorisee = kAucuneRotation;
    SlotCourant = 0;
    // A list command has no rings to lay out, so it goes straight to its table. This early return
    // must lower ReaffichageEnCours itself, because it skips the resets at the end.
    if (EstCommandeListe(CommandeCarte)) {
        CommandeCourante = CommandeCarte;
        AfficherTableau();
        ReaffichageEnCours = false;
        return;
    }
    if (ModeAffichage == 1) ModeAffichage = 0;
    int16_t c = CommandeCourante;
    const bool coteACote = TypeDisposition == 2 || TypeDisposition == 3;
    // Side-by-side pictures hold one ring each, so a request for two rings becomes a request for
    // one. The next test comes after this one, so a 127 in a window of command 33 still becomes
    // 129, even side by side.
    if (c == 129 && coteACote) c = 128;
    if (c == 127 && CommandeFenetre == 33) c = 129;
    CommandeCourante = c;
    switch (c) {
    case 127: case 519:
        if (coteACote) CommandeCarte = CommandeDeLImage();
        break;
    case 128:
        NombreAnneaux = 1;
        if (coteACote) {
            CommandeCarte = CommandeDeLImage();
        } else if (CommandeFenetre == 107) {
            // Command 107 keeps its level entries here and switches the centre of slot 0 to 1,
            // which PreparerTraceCarte treats as heliocentric; case 129 sets it back to 0 unless
            // the disposition is 0.
            TypeDisposition = 0;
            CentreSlot[0] = 1;
        } else if (CommandeFenetre != 419) {
            TypeDisposition = 0;
            // This reverses the move made by case 129: with one ring left, the command shown
            // around the natal chart takes its place. For example {78, empty, 89, empty} becomes
            // {89, empty, empty, empty}.
            if (CommandesNiveaux[0] == 78 && CommandesNiveaux[2] != kNiveauVide) {
                CommandesNiveaux[0] = CommandesNiveaux[2];
                SaisiesNiveaux[0] = SaisiesNiveaux[2];
                CommandesNiveaux[2] = kNiveauVide;
            }
            CommandesNiveaux[3] = kNiveauVide;
        }
        break;
    case 129:
        NombreAnneaux = 2;
        // These first-level commands have their own disposition, -2. For the others, 4 and 7 stay
        // in force, and a remembered 5 is replaced by 1.
        if (Parmi(CommandesNiveaux[0], {299, 300, 393, 403, 404, 490})) TypeDisposition = -2;
        else if (TypeDisposition != 4 && TypeDisposition != 7)
            TypeDisposition = TypeDispositionMemorise == 5 ? int16_t(1) : TypeDispositionMemorise;
        if (CommandeFenetre == 107) {
            if (TypeDisposition != 0) CentreSlot[0] = 0;
            GestionOptions::ChoisirTypeAffichage(107, TypeDessinCarte);
            CommandesNiveaux[3] = kNiveauVide;
        } else {
            // The chart moves out to entry 2 and the natal chart, 78 with slot 0, takes entry 0:
            // {89, empty, empty, empty} becomes {78, empty, 89, empty}. The test on 78 keeps a
            // second redisplay from moving 78 itself outward and losing the other command.
            if (!Parmi(CommandesNiveaux[0], {78, 299, 300, 393, 490})) {
                CommandesNiveaux[2] = CommandesNiveaux[0];
                SaisiesNiveaux[2] = SaisiesNiveaux[0];
                CommandesNiveaux[0] = 78;
                SaisiesNiveaux[0] = 0;
            }
            CommandesNiveaux[3] = kNiveauVide;
        }
        break;
    case 193:
        // Cases 128 and 129 may have emptied entry 3, so this case and 343 take it back from the
        // remembered levels. With 2 levels in the window, 193 asks for 3 rings and 343 for 2; 343
        // never goes beyond 3.
        NombreAnneaux = int16_t(NombreNiveauxFenetre + 1);
        TypeDisposition = TypeDispositionMemorise;
        CommandesNiveaux[3] = CommandesNiveauxMemo[3];
        break;
    case 343:
        NombreAnneaux = std::min<int16_t>(NombreNiveauxFenetre, 3);
        TypeDisposition = TypeDispositionMemorise;
        CommandesNiveaux[3] = CommandesNiveauxMemo[3];
        break;
    default: break;
    }
    // This has to follow the switch, since it depends on the new ring count and disposition: a
    // slot 3 kept from a larger chart becomes 2 when two rings remain outside the side-by-side
    // layouts.
    SlotsAspects[0] = SlotAspectsSelonDisposition(NombreAnneaux, SlotsAspects[0]);
    SlotsAspects[1] = SlotAspectsSelonDisposition(NombreAnneaux, SlotsAspects[1]);
    // The palette: while a chart is being entered, the line of the level entered shows its data;
    // otherwise the entry forms take the natal chart's calendar. (The date shown on the natal line
    // is not written back into its slot here: rebuilt from its fields it would move the chart's
    // moment at every redisplay; the palette writes a field into its slot when it is changed.)
    if (mode == 2) {
        const int16_t ligne = NiveauxSaisie.NiveauSaisieCourant;
        if (ServicesParametres.AfficherDonneesPalette)
            ServicesParametres.AfficherDonneesPalette(ligne == 0   ? int16_t(0)
                                                      : ligne == 1 ? int16_t(2)
                                                                   : int16_t(3),
                                                      ligne);
    } else {
        CalendrierSaisie = CalendrierSlot[0];
    }
    AnneauCourant = 0;
    if (!GardeReaffichage) {
        for (auto& slot : PositionMondainePoint) slot.fill(0.0f);
        InitAxesNiveaux();
    }
    if (mode != 2) {
        // CommandeCourante is still the display code here; once it is replaced by CommandeCarte
        // below, the test for 519 would no longer see it.
        DateNiveau2Imposee = (mode == 1 || CommandeCourante == 519) && !Parmi(CommandeCarte, {96, 69, 33, 374});
        ASTHEME::PreparerSlotsCommande();
    }
    A2::NomsSignesSelonOptions();
    if (cacher) {
        // ModeAffichage -1 is what tells that the enlarged view is showing, so the view is hidden
        // before the mode returns to 0.
        if (ModeAffichage == -1 && VueAgrandie::Services.Cacher) VueAgrandie::Services.Cacher();
        ModeAffichage = 0;
    }
    // Keeps the display code, which both branches below overwrite in CommandeCourante.
    CommandeSecondaire = CommandeCourante;
    // Without a chart command the display falls back on the natal chart, 78, on the first level
    // with slot 0.
    if (CommandeCarte == 0) {
        ReinitNiveaux();
        AppliquerOptionsCommande(OptInt[29]);
        SaisiesNiveaux[0] = 0;
        CommandeCarte = CommandeCourante = CommandesNiveaux[0] = 78;
    } else {
        CommandeCourante = CommandeCarte;
    }
    // These flags apply only during the calculation and the additions after it, and are lowered at
    // the end. While SansTableauAssocie is up, EstImpressionPaysage answers false.
    SlotsDejaPrepares = true;
    SansTableauAssocie = !ExecutionInterne;
    CalculerAfficherType();
    if (CodeDemarrage == 310 && CouronneZodiaque > 0) {
        if (ServicesMenusPopup.AfficherListe) ServicesMenusPopup.AfficherListe(true, CouronneZodiaque);
        if (ServicesMenusPopup.DessinerCouronneZodiaque) ServicesMenusPopup.DessinerCouronneZodiaque();
    }
    // The table of the extra crown around the zodiac gets its button on the chart window's bar.
    if (mode == 1) {
        const int16_t tableau = CommandeDOnglet(CouronneZodiaque);
        if (tableau != kAucuneCommande && BoutonAutomatique::Services.AjouterBoutonBarreCarte)
            BoutonAutomatique::Services.AjouterBoutonBarreCarte(tableau);
    }
    SansTableauAssocie = false;
    SlotsDejaPrepares = false;
    ReaffichageEnCours = false;
}

bool FenetreCarteOuverte() { return EtatFenetresCarte.contains(u'1'); }

// Steps through points 0 to 46 until one is selected at the window's last level (level 0 when the
// count is 0 or 1). Passing an end restarts at the other: 46 with a step of 1 gives 0, and 0 with
// a step of -1 gives 46. The loop count stops the search when nothing is selected.
int16_t PointSuivant(int16_t point, int16_t pas)
{
    const int16_t slot = std::max<int16_t>(int16_t(NombreNiveauxFenetre - 1), 0);
    int16_t p = point;
    for (int n = 0; n < 46; ++n) {
        p = int16_t(p + pas);
        if (p > 46) p = 0;
        if (p < 0) p = 46;
        if (FC::PointSelectionne(false, slot, p, 1)) break;
    }
    return p;
}

// Positions run from 0 to 32. With a step of 1 or -1, the 33 tries end on the starting position,
// which is therefore the result when no other aspect is active. `aspect` is passed by reference to
// each test and is not set here otherwise.
int16_t AspectSuivant(int16_t position, int16_t pas, int16_t& aspect)
{
    int16_t p = position;
    for (int n = 0; n < 33; ++n) {
        p = int16_t(p + pas);
        if (p < 0) p = 32;
        if (p >= 33) p = 0;
        if (ASP::EstAspectActif(p, aspect)) break;
    }
    return p;
}

// Redisplays the chart if it has not been calculated, with the caller's CommandeCourante held by
// the guard because Reafficher overwrites it. The result is read again afterwards, so callers must
// still test it.
bool AssurerCarteCalculee()
{
    if (CarteCalculee) return true;
    CouronneZodiaque = 0;
    Restaurer<int16_t> garde(CommandeCourante);
    CommandeCourante = 127;
    Reafficher(1, true);
    return CarteCalculee;
}

void RestaurerPointeurSouris() { Visual::SetPointeurSouris(0); }

void RechargerOptionsRafraichir(bool mode, bool cacher, int16_t commande)
{
    // A reload can come while a dialog was filling its controls: their handlers run again.
    ChargementEnCours = false;
    if (OptInt[6] != 0 || ZodiaquesNiveaux[1] != -1) {
        OptInt[167] = -2;
        ZodiaquesNiveaux[1] = -2;
    }
    MarquesNiveaux.fill(0);
    // The options were read again: the charts take their house system.
    AS::ChoisirSystemeMaisons(OptInt[1]);
    SystemeMaisonsDefaut = CentreSlot[0] != 0 ? int16_t(-6) : OptInt[1];
    GestionOptions::ReinitMaisonsCartes();
    // Set after the houses are reset, so that it stands for this slot. With command 74, -6 in slot
    // 2 makes PreparerTraceCarte treat the outer ring as points without an hour, except with
    // drawing type 9.
    if (OptInt[275] == 1 && commande == 74) SystemeMaisonsSlot[2] = -6;
    GestionOptions::ChoisirTypeAffichage(commande, OptInt[29]);
    ModeAffichageAspects = 1;
    FacteurDivisionnel = 0;
    InitAxesNiveaux();
    CommandeCourante = 127;
    CouronneZodiaque = 0;
    // With no chart window open, the options are already applied and only the redraw is left out;
    // CommandeCourante goes to 0 so that the 127 set above does not linger.
    if (!FenetreCarteOuverte()) {
        CommandeCourante = 0;
        return;
    }
    Reafficher(mode ? 1 : 0, cacher);
}

// Builds the two-level state by hand, natal chart in entry 0 and the command in entry 2, which is
// the arrangement case 129 of Reafficher leaves unmoved. In a side-by-side layout Reafficher turns
// the 129 into 128 and takes the command of the current picture instead.
void AfficherCommandeAvecNatal(int16_t commande)
{
    CommandeCourante = CommandeCarte = CommandePrecedente = commande;
    CouronneZodiaque = 0;
    CommandesNiveaux = {78, kNiveauVide, commande, kNiveauVide};
    CommandeCourante = 129;
    Reafficher(0, false);
}

// Outside the side-by-side layouts, a slot whose ring is gone is brought back to one still drawn:
// slot 3 becomes 2 with two rings, and slots 2 and 3 become the first level's entry slot with one
// ring. Slot 1 is left as it is.
int16_t SlotAspectsSelonDisposition(int16_t anneaux, int16_t slot)
{
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        if (NiveauCourant == 0) return 0;
        if (NiveauCourant == 1) return slot != 0 ? 2 : 0;
        return 1;
    }
    if (slot == 3 && anneaux == 2) return 2;
    if ((slot == 2 || slot == 3) && anneaux == 1) return SaisiesNiveaux[0];
    return slot;
}

bool EstMemeCartePrecedente() { return CommandeFenetreActive == CommandeTableau && !FenetreCarteActive; }

// The pending text is cleared even when no service shows it, so a tip is offered at most once.
void AfficherAstuce()
{
    if (!AstuceEnAttente.isEmpty() && ServicesDispatch.AfficherAstuce) ServicesDispatch.AfficherAstuce();
    AstuceEnAttente.clear();
}

}  // namespace AS
