/*
 * Enters twelve tables of hooks in the register, one block to a table. Each block builds a
 * Declaration from the table's type, the spelled names of the type and the table, and the table
 * object, then passes it to one CROCHET line per hook with a text telling what happens while that
 * hook is unset. The text does not produce that behaviour: for the header hooks it is coded where
 * the hook is called, in texts/EnteteTexte.cpp, so the two must be changed together.
 */
#include "texts/CrochetsTexts.h"

#include "core/Crochets.h"
#include "texts/AccesTexte.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/EtatScript.h"
#include "texts/GenerationScript.h"
#include "texts/LecteurScript.h"
#include "texts/LectureClef.h"
#include "texts/PortraitTelmane.h"
#include "texts/EtudesProduit.h"
#include "texts/RecherchesModules.h"
#include "texts/Substitution.h"

namespace Crochets {

void DeclarerTexts()
{
    {
        // The braces end the life of t before the next table's Declaration is built, and let each
        // block use the same name. The number in the template arguments equals the count of
        // CROCHET lines in the block, 1 here and 14 for ServicesInterpretation, so a new hook
        // needs both a line and a higher number.
        Declaration<GestionRTF::ServicesLectureType, 1> t("GestionRTF::ServicesLectureType",
                                                          "GestionRTF::ServicesLecture", GestionRTF::ServicesLecture);
        CROCHET(t, EstTexteStandard, "false: picture references stay in the paragraphs");
    }
    {
        // Both names are plain strings that the compiler does not tie to the type or the table, so
        // renaming either one means editing its string as well.
        Declaration<PO::ServicesSubstitutionType, 4> t("PO::ServicesSubstitutionType", "PO::ServicesSubstitution",
                                                       PO::ServicesSubstitution);
        // EstRoue in the header builder relies on this answer: while the hook is unset it gives
        // false for whatever command it receives.
        CROCHET(t, DansClasse, "false: no command is of a class");
        CROCHET(t, LigneDonneesSlot, "empty: the data-line items give no text");
        // The same number means no strength for ForcePoint in ServicesForcesScript, which leaves 0
        // free to be a real strength.
        CROCHET(t, ForcePlanete, "360000: no strength score");
        CROCHET(t, PositionSecondaire, "empty: nothing appended to a position");
    }
    {
        Declaration<GestionTextes::ServicesListesType, 3> t(
            "GestionTextes::ServicesListesType", "GestionTextes::ServicesListes", GestionTextes::ServicesListes);
        CROCHET(t, LibelleClefTexte, "the key as it stands");
        CROCHET(t, PreparerTableau, "the module lists take the current table kind");
        CROCHET(t, TableauEnPlace, "the table opens a window of its own");
    }
    {
        Declaration<GestionShowTextes::ServicesEnteteType, 6> t("GestionShowTextes::ServicesEnteteType",
                                                                "GestionShowTextes::ServicesEntete",
                                                                GestionShowTextes::ServicesEntete);
        // NomComplet codes this fallback: both fields are trimmed, and a blank first name leaves
        // the name alone, without a leading blank.
        CROCHET(t, NomCompletCarte, "the slot's first name and name joined");
        // A forecast header with period code 0 then ends with text 1398 and a blank, since the
        // data line that should follow is empty.
        CROCHET(t, LigneDateHeureLieu, "empty: no data line in headers");
        // Concerns period codes 10 and 11, whose "|JJ|" value then stays empty; codes 0 and 4
        // build their period without this hook.
        CROCHET(t, TextePeriodeTechnique, "empty: a forecast header names no period");
        // The value decides something for command 437 alone: choice 0 gives period code 11 there,
        // unless the running command is 554, which gives 10 first.
        CROCHET(t, LigneChoix, "empty: the choice line reads as 0");
        // Asked for text kind 3 in family 0 only; families 1 and 2 take their period from slot 2's
        // calculation date.
        CROCHET(t, PeriodeRevolutionFenetre, "empty: a family-0 solar-return header names no period");
        CROCHET(t, NiveauFenetreDeSaisie, "the entry level itself");
    }
    {
        Declaration<GestionShowTextes::ServicesCodesType, 1> t("GestionShowTextes::ServicesCodesType",
                                                               "GestionShowTextes::ServicesCodes",
                                                               GestionShowTextes::ServicesCodes);
        CROCHET(t, CodeDePoint, "empty: only the chart points have codes");
    }
    {
        Declaration<ServicesInterpretationType, 14> t("ServicesInterpretationType", "ServicesInterpretation",
                                                     ServicesInterpretation);
        CROCHET(t, ChoisirScript, "empty: no script is chosen");
        CROCHET(t, NomTechnique, "empty: the kind's own title");
        CROCHET(t, LignesTitre, "none: TIT writes nothing");
        CROCHET(t, OrdreAnneau, "none: ABC stores no neighbours");
        CROCHET(t, ExisteDansScripts, "false: MONOMER keeps its name");
        CROCHET(t, FichierTexteDemande, "empty: the text is only shown");
        CROCHET(t, ImprimerTexteAffiche, "nothing printed: the text is shown");
        CROCHET(t, CalculerCarteInterpretation, "slot 0's chart alone");
        CROCHET(t, PreparerCalculScript, "the current slot: a chart line goes where the script stands");
        CROCHET(t, RechercherDatesScript, "nothing searched: a date search's calculation lists no dates");
        CROCHET(t, EcrireTableauPositions, "nothing: DIS writes no table of positions");
        CROCHET(t, ExecuterCommande, "nothing: COM runs no command");
        CROCHET(t, ListeTexteForces, "nothing: the lines go to the output as it stands");
        CROCHET(t, AfficherTitreCarte, "no heading: the table or listing starts with the script's own lines");
    }
    {
        Declaration<ServicesForcesScriptType, 5> t("ServicesForcesScriptType", "ServicesForcesScript",
                                                   ServicesForcesScript);
        CROCHET(t, ForcePoint, "360000: no strength");
        CROCHET(t, FixerForcePoint, "nothing stored");
        CROCHET(t, ClasserPlanetes, "empty: no planet ranked");
        // The answer is a point number and 0 is a valid point, as in VariableTableau, so no column
        // has to be a negative number.
        CROCHET(t, PointDeColonneForce, "-1: no strength column");
        // A usable orb rather than a mark for none, unlike the strength answers above.
        CROCHET(t, OrbeHarmonique, "1 degree");
    }
    {
        Declaration<ServicesSortieScriptType, 7> t("ServicesSortieScriptType", "ServicesSortieScript",
                                                   ServicesSortieScript);
        CROCHET(t, ImprimerLigne, "nothing written");
        CROCHET(t, LignesPage, "0 lines used");
        CROCHET(t, NouvellePage, "no page break");
        CROCHET(t, CoupureLigne, "the whole line");
        CROCHET(t, OuvrirListe, "no listing file named");
        CROCHET(t, Bip, "no sound");
        CROCHET(t, GrasImprimante, "a printed caption in the text's own weight");
    }
    {
        Declaration<AccesTexte::ServicesAccesType, 2> t("AccesTexte::ServicesAccesType", "AccesTexte::ServicesAcces",
                                                        AccesTexte::ServicesAcces);
        CROCHET(t, PreparerTableau, "the search's table takes the current table kind");
        CROCHET(t, ChoisirDansListe, "no chooser: nothing chosen");
    }
    {
        Declaration<GestionShowTextes::ServicesCreationType, 13> t(
            "GestionShowTextes::ServicesCreationType", "GestionShowTextes::ServicesCreation",
            GestionShowTextes::ServicesCreation);
        CROCHET(t, CalculerCarteTexte, "the slots computed as they are prepared now");
        CROCHET(t, AfficherTexteGenere, "nothing shown");
        CROCHET(t, AfficherSelection, "no list of the paragraphs shown");
        // Goes with LireTableauClefs below: with both unset, no key is stored in a table and none
        // is reported as read back.
        CROCHET(t, MarquerTableauClefs, "the table keeps nothing of the text");
        CROCHET(t, LireTableauClefs, "false: no table of text keys");
        CROCHET(t, LancerRechercheTexte, "no key is written");
        CROCHET(t, ExecuterTransitsTexte, "no key is written");
        CROCHET(t, AjouterClefsUraniennes, "no key is written");
        // Goes with RechercherDatesEtude below: one gives the span of the forecast search, the
        // other its events, and unset they both leave that forecast empty.
        CROCHET(t, PeriodeRechercheEtude, "no span: the karmic study has no forecast search");
        CROCHET(t, RechercherDatesEtude, "no event of the karmic study's forecast");
        CROCHET(t, CreditFenetreTexte, "no credit line written at the end of the text");
        CROCHET(t, LegendeCaseTexte, "no heading before the forecast sections of the author portrait");
        CROCHET(t, ImprimerBlocTexte, "no print job: a study's page breaks stay in its text");
    }
    {
        Declaration<TelmaneForvic::ServicesPortraitType, 2> t("TelmaneForvic::ServicesPortraitType",
                                                              "TelmaneForvic::ServicesPortrait",
                                                              TelmaneForvic::ServicesPortrait);
        CROCHET(t, ForcesSelonMethode, "no strengths: no planet is rated");
        CROCHET(t, CopierPositionsSlot, "positions and cusps copied without the slot's drawing data");
    }
    {
        Declaration<Orvane::ServicesEtudesType, 2> t("Orvane::ServicesEtudesType", "Orvane::ServicesEtudes",
                                                     Orvane::ServicesEtudes);
        CROCHET(t, RechercherTransits, "no event: the dated studies write their introductions alone");
        CROCHET(t, ImageCarte, "no chart state written (the picture entry is written all the same)");
    }
}

}  // namespace Crochets
