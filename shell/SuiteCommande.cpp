// The batch of date searches of the multi-date commands, and the follow-up of a chart command:
// the other pictures of the two- and three-picture layouts, the horary chart's aspectarian and
// the tools palette sent behind the windows.

#include "shell/Dispatch.h"

#include "core/FC.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"

#include <array>

namespace {

// The command run at each position 1..14 of a selection.
constexpr std::array<int16_t, 14> kCommandesSelection{113, 187, 186, 106, 103, 98,  121,
                                                      99,  112, 359, 384, 385, 596, 595};

}  // namespace

namespace AS {

void LancerMultiRecherches(const QString& selection, bool suite)
{
    // The first search run opens the batch's results file; the others add their dates to it.
    bool premiere = !suite;
    for (int p = 0; p < 14; ++p) {
        const bool continuer = FC::TestInterruption();
        if (p < selection.size() && selection[p] == u'1' && continuer) {
            CommandeCarte = kCommandesSelection[size_t(p)];
            RechercheArriere = p >= 12;
            RechercheAjouteeAuLot = !premiere;
            premiere = false;
            if (ServicesDispatch.LancerRecherche) ServicesDispatch.LancerRecherche(CommandeCarte);
        }
    }
    RechercheAjouteeAuLot = false;
    RechercheArriere = false;
}

void SuiteCommandeCarte()
{
    Restaurer<int16_t> niveau(NiveauCourant);
    Restaurer<int16_t> courante(CommandeCourante);
    Restaurer<int16_t> carte(CommandeCarte);
    Restaurer<int16_t> active(CommandeFenetreActive);
    // The third picture of layout 3: the synastry, drawn from the charts the command computed (the
    // layout computes the natal chart and the second chart with the command's own).
    if (TypeDisposition == 3) {
        Restaurer<int16_t> a(SlotsAspects[0]);
        Restaurer<int16_t> b(SlotsAspects[1]);
        NiveauCourant = 2;
        CommandeCourante = CommandeCarte = 85;
        SlotCourant = 1;
        SlotsAspects[0] = SlotsAspects[1] = 1;
        CommandesPictures[2] = 85;
        SlotsAspectsNiveaux[2][0] = SlotsAspectsNiveaux[2][1] = 1;
        GestionOptions::ChoisirTypeAffichage(85, TypeDessinCarte);
        if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
        TracerCarte();
        if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    }
    // The first picture of layouts 2 and 3: the natal chart, drawn from the computed slots.
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        Restaurer<int16_t> niveaux(NombreNiveauxFenetre);
        Restaurer<int16_t> carteGardee(CommandeCarte);
        Restaurer<int16_t> a(SlotsAspects[0]);
        Restaurer<int16_t> b(SlotsAspects[1]);
        NiveauCourant = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        CommandeCarte = CommandeCourante = CommandesPictures[0] = 78;
        SlotsAspectsNiveaux[0][0] = SlotsAspectsNiveaux[0][1] = 0;
        SlotCourant = 0;
        GestionOptions::ChoisirTypeAffichage(78, TypeDessinCarte);
        if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
        TracerCarte();
        if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
        if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, false);
        SlotCourant = 0;
    }
    // The horary chart's aspectarian into a table window.
    if (CommandeCarte == 339 && ModeAffichage == 0) {
        const QString s12 = OptStr[12], s15 = OptStr[15], s30 = OptStr[30], s37 = OptStr[37];
        CommandePrecedente = 339;
        MultiRechercheEnCours = true;
        CommandeSecondaire = 0;
        Restaurer<int16_t> a(SlotsAspects[0]);
        Restaurer<int16_t> b(SlotsAspects[1]);
        // The Moon alone as the moving point, with the five main aspects, to the shown planets.
        GestionOptions::EffacerChainePoints(12);
        OptStr[12][0] = u'9';
        OptStr[12][1] = u'2';
        GestionOptions::AjouterCodesListe(37, {3, 4, 5, 7, 1});
        GestionOptions::EffacerChainePoints(15);
        GestionOptions::PreparerChainePoints(15);
        if (OptStr[15].size() > 14) OptStr[15][12] = OptStr[15][14] = u'2';
        for (int i = 0; i < OptStr[15].size() && i < OptStr[10].size(); ++i)
            if (OptStr[10][i] == u'0') OptStr[15][i] = u'0';
        if (OptStr[30].size() > 13) OptStr[30][8] = OptStr[30][13] = u'1';
        SlotsAspects[0] = SlotsAspects[1] = 2;
        CommandeCarte = CommandeCourante = 113;
        if (ServicesDispatch.LancerRecherche) ServicesDispatch.LancerRecherche(113);
        if (FC::TestInterruption() && ServicesDispatch.AfficherResultatsDates)
            ServicesDispatch.AfficherResultatsDates();
        CommandePrecedente = 339;
        CommandeSecondaire = 0;
        MultiRechercheEnCours = false;
        if (ServicesDispatch.SauverChargerSession) ServicesDispatch.SauverChargerSession(false, true);
        OptStr[12] = s12;
        OptStr[15] = s15;
        OptStr[30] = s30;
        OptStr[37] = s37;
        ModeAffichage = 0;
    }
    PaletteArrierePlan = false;
}

}  // namespace AS
