/*
 * Enters the hooks of the chart, table and date dialog windows in the register of hooks, each with
 * a text saying what happens while it is empty. Hooks grouped in a struct go through a Declaration
 * and one CROCHET line per member; hooks that are variables of their own go through DeclarerSeul.
 * Nothing is installed here: the hooks are passed on as they stand.
 */
#include "windows/CrochetsDrawingForms.h"

#include "core/Crochets.h"
#include "predictive/forms/BoutonsDialogue.h"
#include "predictive/forms/ChampDate.h"
#include "tables/forms/FenetresTableau.h"
#include "windows/FenetresCarte.h"
#include "windows/FulCarte.h"
#include "windows/MemoPopup.h"
#include "windows/SourisCarte.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerDrawingForms()
{
    {
        // The panels' look of the dialogs a panel launch opens (date searches, cycles, index graph,
        // world map).
        Declaration<DialoguesDates::ServicesApparenceType, 2> t("DialoguesDates::ServicesApparenceType",
                                                                "DialoguesDates::ServicesApparence",
                                                                DialoguesDates::ServicesApparence);
        // The text describes a fallback coded where the hook is called, so the two must be changed
        // together.
        CROCHET(t, AppliquerApparence, "the dialog keeps its own colours");
        CROCHET(t, EtatControle, "the control is enabled or disabled");
    }
    // A hook outside any struct needs no count: its namespace, its name, the variable itself and
    // the text are enough.
    DeclarerSeul("DialoguesDates", "AfficherDonneesPalette", DialoguesDates::AfficherDonneesPalette,
                 "nothing (the palette's line shows the slot when the palette is next refreshed)");
    // The table windows tell the command layer that a table window became active, and hand it a
    // double-click on a row.
    DeclarerSeul("FenetresTableau", "SurActivation", FenetresTableau::SurActivation,
                 "the chart window's flags stay (the output actions act on the chart)");
    DeclarerSeul("FenetresTableau", "SurDerniereFermee", FenetresTableau::SurDerniereFermee,
                 "the window system's choice of the next active window stands");
    // Separate from SurClicLigne below: filling one of the two leaves the other empty.
    DeclarerSeul("FenetresTableau", "SurDoubleClic", FenetresTableau::SurDoubleClic, "nothing");
    DeclarerSeul("FenetresTableau", "SurClicLigne", FenetresTableau::SurClicLigne, "nothing");
    DeclarerSeul("FenetresTableau", "SurTouche", FenetresTableau::SurTouche, "the key acts on the grid alone");
    DeclarerSeul("FenetresTableau", "RepeterGeste", FenetresTableau::RepeterGeste,
                 "the logo runs the table's command again with the user's settings");
    {
        // The number must equal the CROCHET lines that follow, here 14 for 14 members; a hook
        // added to the struct needs its line and a higher number. The braces end this t before the
        // next table declares its own.
        Declaration<GestionCarte::ServicesFenetresCarte, 14> t(
            "GestionCarte::ServicesFenetresCarte", "GestionCarte::ServicesFenetres", GestionCarte::ServicesFenetres);
        CROCHET(t, DessinerFondEcran, "nothing");
        CROCHET(t, AfficherPleinEcran, "nothing");
        CROCHET(t, FermerAttente, "the busy pointer ends");
        CROCHET(t, BarreMiseAJour, "none (the busy window's bar steps)");
        CROCHET(t, AfficherAccueil, "nothing");
        // For a hook that returns a value, the text gives the answer its caller works with while
        // it is empty, not an action.
        CROCHET(t, AvanceTempsActive, "false");
        CROCHET(t, MajMenusPalette, "nothing");
        CROCHET(t, ChoisirJeuOptions, "nothing");
        CROCHET(t, ValiderOptionsApercu, "nothing");
        CROCHET(t, AnnulerOptionsApercu, "nothing");
        CROCHET(t, ApercuPresentationSuivante, "nothing");
        CROCHET(t, FinMappeMonde, "nothing");
        CROCHET(t, MontrerLieuSaisie, "nothing (the form shows the place when it is next refreshed)");
        // The false in the text is the result the caller gets: no page was brought forward.
        CROCHET(t, AmenerPageSuivante, "none is open (false)");
    }
    {
        // The type and the variable have different names here, so the two strings differ by more
        // than a namespace.
        Declaration<ServicesFulCarte, 4> t("ServicesFulCarte", "ServicesVueAgrandie", ServicesVueAgrandie);
        // Not the hook of the same name in GestionCarte::ServicesFenetres: each struct holds its
        // own, and each is filled separately.
        CROCHET(t, AfficherPleinEcran, "nothing");
        CROCHET(t, Redessiner, "nothing (the picture keeps the drawing it had)");
        CROCHET(t, Retour, "the output mode is set back to 0");
        CROCHET(t, Souris, "nothing");
    }
    {
        Declaration<Visual::ServicesMemoPopupCarte, 5> t("Visual::ServicesMemoPopupCarte", "Visual::ServicesMemoPopup",
                                                         Visual::ServicesMemoPopup);
        CROCHET(t, OptionsDialEnVigueur, "false");
        CROCHET(t, ChargerOptionsDial, "nothing");
        // With the hook empty, point 12 gives its own longitude, 100 gives 0, 101 gives pi (half a
        // circle, in radians) and a code such as 60 gives 0. A result of 0 therefore does not
        // prove that the code was known.
        CROCHET(t, LongitudePointUranien,
                "the chart point's longitude (0..46), 0 for the Aries point 100, pi for 101, 0 otherwise");
        // The point being examined is left out of this list, whereas the fallback of
        // ListePointsUraniens names no such exception.
        CROCHET(t, ListePointsFormule, "the selected points 0..46 of the current slot other than the point");
        CROCHET(t, ListeCodesPoints, "empty");
    }
    {
        Declaration<Visual::ServicesSourisCarte, 18> t("Visual::ServicesSourisCarte", "Visual::ServicesSouris",
                                                       Visual::ServicesSouris);
        // The largest table: 18 members, 18 lines. Its fallbacks are of three kinds: doing
        // nothing, returning a fixed value, or using another routine in the hook's place.
        CROCHET(t, RechercheDepuisMenu, "nothing is searched");
        CROCHET(t, DessinerCadran, "the angle is kept in AngleCadran of the level, nothing is drawn");
        CROCHET(t, HarmoniqueCadran, "1");
        CROCHET(t, AfficherMenuLogoCarte, "nothing");
        CROCHET(t, AfficherMenuRosace, "nothing");
        // The fallback is true, so an empty hook holds no command back; AvanceTempsActive above
        // falls back to false instead.
        CROCHET(t, CommandeDisponible, "true");
        CROCHET(t, InfoContextuelle, "nothing");
        CROCHET(t, InfoBulle, "the current chart window's level picture");
        // An empty hook still gets a real answer here, since the file is looked up through Qt's
        // QFileInfo.
        CROCHET(t, FichierExiste, "QFileInfo");
        CROCHET(t, DessinerFigureCirculaire, "nothing is drawn");
        CROCHET(t, DessinerCarteMonde, "nothing (no map is redrawn)");
        // A member of this struct, distinct from the variable
        // DialoguesDates::AfficherDonneesPalette declared above, hence two entries under one short
        // name.
        CROCHET(t, AfficherDonneesPalette, "nothing");
        CROCHET(t, ClefPartieEtoile, "empty");
        CROCHET(t, AfficherIndicateurPalette, "nothing");
        // The false tells the caller that there are no scales to work with, so it neither shows
        // nor keeps a position.
        CROCHET(t, EchellesCarteMonde, "none (false: no position is shown or kept)");
        CROCHET(t, AfficherTableauCadran, "the command layer's table display");
        CROCHET(t, ListePointsUraniens, "the chart points 0..46 of the current slot");
        CROCHET(t, OrbeHarmonique, "no orb (no line is drawn)");
    }
}

}  // namespace Crochets
