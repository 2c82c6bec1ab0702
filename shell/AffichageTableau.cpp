// The table and list display dispatcher: the slots a table describes, the chart browsing of the
// chart files, and the table that follows some charts. The generators of the tables belong to
// their subsystems and are reached through ServicesDispatch.GenererTableau.

#include "shell/Dispatch.h"
#include "astro/CalculTheme.h"
#include "core/Vb.h"
#include "core/CatalogueCommandes.h"

#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MenusOptionsCarte.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/Attente.h"
#include "shell/ClassesCommandes.h"
#include "shell/DispatchInterne.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Vb::Parmi;

void Generer(int16_t commande)
{
    if (ServicesDispatch.GenererTableau) ServicesDispatch.GenererTableau(commande);
}

// Previous and next chart of a slot's chart file, then the chart shown again.
void Feuilleter(int16_t c)
{
    // The mid-space chart of a folder of charts browses the natal charts of the folder.
    if (CodeDemarrage == 282 && CommandePrecedente == 96) CommandeCarte = 78;
    if (CommandePrecedente == 535) return;
    // Under start code 322 the previous chart stops the palette's automatic browsing.
    if (c == 213 && CodeDemarrage == 322) TableauDepuisPalette = false;
    if (CommandeFenetre == 0) {
        Restaurer<int16_t> garde(CommandeCourante);
        AS::Interne::Clavier(78, 0);
    }
    AS::Interne::Autre(c);   // loads the next chart
    SlotCourant = 0;
    CommandeCourante = NombreAnneaux == 1 ? 128 : 129;
    if (AS::EstCommandeListe(CommandeTableau)) CommandeCarte = CommandeTableau;
    ModeAffichage = 0;
    if (AS::Interne::EstRechercheOuAspectarian(CommandeCarte) && SortieRecherche != 4) ModeAffichage = 1;
    if (CommandeCarte == 0) {
        AS::ReinitNiveaux();
        AS::AppliquerOptionsCommande(OptInt[29]);
        CommandeCourante = CommandeCarte = CommandesNiveaux[0] = CommandesNiveauxMemo[0] = CommandesPictures[0] = 78;
        CommandeMemorisee = 78;
        SaisiesNiveaux[0] = 0;
    }
    AS::CalculerAfficherType();
    if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, false);
}

}  // namespace

namespace AS {

void AfficherTableau()
{
    // Under start code 160 the tables describe the levels chosen on the palette's level buttons,
    // and the aspect slots are those of the buttons again afterwards (the second kept on the older
    // palette, which has one button).
    struct NiveauxPalette {
        NiveauxPalette() { Lire(); }
        ~NiveauxPalette() { Lire(); }
        static void Lire()
        {
            if (CodeDemarrage != 160 || !ServicesDispatch.SlotBoutonNiveau) return;
            for (int16_t b = 0; b <= 1; ++b)
                if (const int16_t s = ServicesDispatch.SlotBoutonNiveau(b); s >= 0 && s <= 3)
                    SlotsAspects[size_t(b)] = s;
        }
    };
    // (Read before the slots are kept, so that the buttons' levels are also those put back.)
    const NiveauxPalette palette;
    Restaurer<int16_t> slot(SlotCourant);
    Restaurer<int16_t> premier(SlotsAspects[0]);
    Restaurer<int16_t> second(SlotsAspects[1]);
    DialogueAnnule = false;
    GroupeMenu = 0;
    CarteCalculee = true;
    const int16_t c = CommandeCourante;
    // The user's columns of the astronomical positions and of general astrology are chosen
    // first, unless the command came from a right click or a shortcut or the table is drawn
    // again; Cancel builds no table.
    if ((c == 57 || c == 625) && !SansDialogues && !ReaffichageEnCours && ServicesDispatch.AfficherFormulaire &&
        !ServicesDispatch.AfficherFormulaire(QStringLiteral("FrmGrilleUser"))) {
        DialogueAnnule = c != 57;
        return;
    }
    // The harmonic midpoint commands: their dialog first, unless the program runs the command
    // itself; Cancel builds no table.
    if (Parmi(c, {91, 93, 188}) && !Interne::EstRechercheOuAspectarian(CommandeCarte) && !ExecutionInterne &&
        ServicesDispatch.AfficherFormulaire && !ServicesDispatch.AfficherFormulaire(QStringLiteral("FrmHarmo"))) {
        DialogueAnnule = true;
        return;
    }
    // The index of planets and houses: its dialog under its start code, unless the palette runs
    // it; the dialog only sets the index's parts, so Cancel keeps them and the table is built all
    // the same. Otherwise its parts are set, unless the table is drawn again in its window: all of
    // them, or from the palette the compact index (no positions, no symbols, the grid of aspects
    // alone).
    if (c == 295 && CodeDemarrage == 298 && !TableauDepuisPalette) {
        if (!SansDialogues && !ReaffichageEnCours && ServicesDispatch.AfficherFormulaire)
            ServicesDispatch.AfficherFormulaire(QStringLiteral("FrmIndex"));
    } else if (c == 295 && !TableauRedessineEnPlace) {
        OptInt[283] = OptInt[284] = int16_t(TableauDepuisPalette ? 0 : 1);
        OptInt[285] = int16_t(TableauDepuisPalette ? 2 : 1);
    }
    // The fixed-star positions: nothing in a heliocentric chart; their settings first.
    if (c == 53 && CommandeCarte == 107) return;
    if (c == 53 && !SansDialogues && !ReaffichageEnCours && ServicesDispatch.AfficherFormulaire &&
        !ServicesDispatch.AfficherFormulaire(QStringLiteral("FrmEtoilesPos"))) {
        DialogueAnnule = true;
        return;
    }
    // The stars in aspect with the chart, the aspects of the parts and the conjunctions of the
    // figures: nothing in a heliocentric chart; the stars' settings first.
    if (Parmi(c, {52, 508, 514}) && CommandeCarte == 107) return;
    if (c == 52 && !SansDialogues && !ReaffichageEnCours && ServicesDispatch.AfficherFormulaire &&
        !ServicesDispatch.AfficherFormulaire(QStringLiteral("FrmEtoilesAsp"))) {
        DialogueAnnule = true;
        return;
    }
    if (Parmi(c, {213, 214, 243, 244, 605, 606})) {
        Feuilleter(c);
        return;
    }
    // The slot pair of the aspect grids.
    struct Paire {
        int16_t commande, a, b;
    };
    static constexpr Paire kPaires[] = {{43, 2, 2},  {281, 2, 2}, {60, 0, 2},  {280, 0, 2},  {61, 0, 0}, {279, 0, 0},
                                        {62, 2, 0},  {629, 3, 0}, {630, 3, 2}, {631, 3, 3}};
    for (const Paire& p : kPaires) {
        if (p.commande != c) continue;
        SlotsAspects[0] = p.a;
        SlotsAspects[1] = p.b;
        if ((p.a == 2 || p.b == 2) && CommandeCarte == 69) SlotsAspects[0] = SlotsAspects[1] = 0;
        ModeAffichage = 1;
        CommandeSecondaire = 0;
        Generer(c);
        // The chart the grid describes first is the one the window state records as shown.
        SlotAffiche = SlotsAspects[0];
        return;
    }
    if (Parmi(c, {29, 47, 92, 495, 623})) {
        SlotCourant = SlotsAspects[0];
        if (c == 495) SlotsAspects[1] = SlotsAspects[0];
    } else if (Parmi(c,
                     {37, 189, 493, 505, 53, 57, 64, 87, 184, 190, 314, 461, 561, 562, 563, 295, 368, 378, 101, 326,
                      625})) {
        SlotCourant = NiveauAspectsDepart(CommandeFenetre);
        // The eclipses the palette lists itself are those of the second chart's year.
        if (c == 101 && TableauDepuisPalette && SlotCourant == 0) SlotCourant = 1;
    } else if (c == 70) {
        SlotCourant = CommandeFenetre == 104 ? int16_t(0) : NiveauAspectsDepart(CommandeFenetre);
    } else if (c == 56 && NombreSlotsRemplis(true) < 1) {
        return;
    } else if (Parmi(c, {91, 93, 188}) && Interne::EstRechercheOuAspectarian(CommandeCarte)) {
        // A list of dates holds no chart whose midpoints could be listed: the user is told to
        // choose one.
        Messages::Afficher(Ressources::Texte(1902));
        return;
    } else if (c == 586) {
        ModeAffichage = 1;
    } else if (Parmi(c, {508, 514})) {
        // The parts or figures of the level's chart, in aspect with that chart.
        SlotCourant = SlotsAspects[0] = SlotsAspects[1] = NiveauAspectsDepart(CommandeFenetre);
        CommandeSecondaire = c;
    } else if (c == 599) {
        SlotCourant = SlotsAspects[1];
    } else if (c == 462) {
        // The parallels in domitude are those of one chart.
        SlotCourant = SlotsAspects[1] = SlotsAspects[0];
    } else if (c == 124) {
        SlotCourant = 0;
    } else if (c == 183) {
        CommandeSecondaire = 0;
    } else if (Parmi(c, {90, 122, 304, 369, 574, 635, 429, 545, 411, 412, 413, 414, 451, 491})) {
        // The chronocrators of command 635 follow the method of their dialog; Cancel keeps the
        // method as it was, and the table is computed with it.
        const auto& regler = ServicesDispatch.ReglerChronocrates;
        if (c == 635 && !SansDialogues && regler) regler();
        // The Indian periods follow the year length and detail of their dialog; Cancel stops.
        const auto& dasas = ServicesDispatch.ReglerDasas;
        if (c == 122 && !SansDialogues && dasas && !dasas()) {
            DialogueAnnule = true;
            return;
        }
        // The settings of the step-by-step zodiacal search; Cancel stops.
        const auto& formulaire = ServicesDispatch.AfficherFormulaire;
        if (c == 545 && !SansDialogues && formulaire && !formulaire(QStringLiteral("FrmRechPas"))) {
            DialogueAnnule = true;
            return;
        }
        CommandeCarte = c;
        // A table of two charts heads its second chart through the work slot, which takes that
        // chart and its moment as the command's slots say (it kept whatever chart was last worked
        // there: the day 0 of the calendar at the usual place).
        if (AS::DansClasseCommande("slots-saisie-courante", c)) {
            ASTHEME::PreparerSlotsCommande();
            if (SlotCourant >= 0 && SlotCourant <= 3)
                JourJulienCalculSlot[size_t(SlotCourant)] = JourJulienSlot[size_t(SlotCourant)];
        }
        if (c == 304) {
            CommandesNiveaux[2] = 83;
            SaisiesNiveaux[2] = 2;
        }
    } else if (Parmi(c, {426, 625, 295, 368, 461})) {
        CommandeTableau = c;
    }
    if (DialogueAnnule) return;
    if (c == 545) {
        // The step-by-step walk runs under the busy window ("Calculs en cours"), whose bar the walk
        // moves, with the stop window; whatever it did, the stop request is cleared after it.
        GestionAttente(-2, true);
        if (ServicesDialogues.MettreAJourAttente)
            ServicesDialogues.MettreAJourAttente(Ressources::Texte(1931), QString(), 0.0);
        Generer(c);
        GestionAttente(0, false);
        FlagAbandon = false;
        return;
    }
    Generer(c);
    if (Parmi(c, {90, 410, 411, 412, 413, 414, 426, 451, 491})) CarteCalculee = false;
    // The Indian astrology window runs under the chart command its choice left.
    if (c == 90) CommandeCourante = CommandeCarte;
}

void AfficherTableauAssocie()
{
    if (SansTableauAssocie) return;
    int16_t compagnon = 0;
    if (CommandeCarte == 407 && OptInt[156] == 1) compagnon = 426;
    if (CommandeCarte == 78 && OptInt[92] == 24) compagnon = 350;
    if (ExecutionInterne && Parmi(CommandePalette, {174, 175, 213, 243})) compagnon = CommandeSecondaire;
    if (TypeDessinCarte == 11 && CommandeFenetre != 589 && OptInt[299] == 1) compagnon = 429;
    if (compagnon == 0) return;
    CommandeCourante = compagnon;
    if (compagnon == 429 && TypeDessinCarte == 11 && FacteurDivisionnel == 0) {
        CompteurAnneaux = 1;
        AfficherTableau();
        CompteurAnneaux = 0;
    }
    CommandeCarte = CommandeCourante;
    AfficherTableau();
    if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, true);
}

}  // namespace AS
