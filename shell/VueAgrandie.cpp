/*
 * Redraws the current chart on the enlarged picture and later gives the display back to the chart
 * window. AfficherPleinEcran writes the display record before the redraw alters the drawing state,
 * and RetourPleinEcran reads it back, so the two work as a pair; RedessinerPleinEcran may run
 * repeatedly in between.
 */
#include "shell/VueAgrandie.h"

#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"

#include <algorithm>

namespace AS {

QString TitreVueAgrandie()
{
    // A level outside 0 to 2 takes the nearest label instead of reading past the table.
    const QString niveau = TitresFenetreCarte.libelles[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))];
    return TitresFenetreCarte.legende + QStringLiteral(" : ") + niveau;
}

void AfficherPleinEcran()
{
    LireEcrireZoom(0);
    // Loading comes before the redraw because it supplies the picture; showing waits until the
    // chart is drawn.
    if (VueAgrandie::Services.Charger) VueAgrandie::Services.Charger(FenetreCarteCourante, TitreVueAgrandie());
    RedessinerPleinEcran();
    if (VueAgrandie::Services.Montrer) VueAgrandie::Services.Montrer();
}

void RedessinerPleinEcran()
{
    CommandeCarte = CommandeCourante;
    SlotCourant = SlotMemorise;
    ModeAffichage = -1;
    DecalageAgrandi = PaireSimple{};
    const auto& d = ServicesDispatch;
    if (CommandeCarte == 306 || CommandeCarte == 327) {
        // The figure of the chains or strengths is drawn from the chart already computed.
        if (d.PreparerFenetreCarte) d.PreparerFenetreCarte(false);
        if (d.DessinerFigure) d.DessinerFigure(CommandeCarte);
        if (d.FinaliserFenetreCarte) d.FinaliserFenetreCarte();
        TI::AfficherTitreCarte(CommandeCarte);
    } else {
        // Clears a cancellation left by an earlier dialogue before the chart is computed again.
        DialogueAnnule = false;
        GestionOptions::ChoisirTypeAffichage(CommandeCarte, TypeDessinCarte);
        if (d.PreparerFenetreCarte) d.PreparerFenetreCarte(false);
        CalculerAfficherType();
    }
}

void RetourPleinEcran()
{
    if (VueAgrandie::Services.ActiverFenetreCarte) VueAgrandie::Services.ActiverFenetreCarte();
    else ChoisirFenetreLibre(true);
    LireEcrireZoom(1);
    ModeAffichage = 0;
}

}  // namespace AS
