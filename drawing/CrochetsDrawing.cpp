/*
 * Declares the hook tables of the drawing code, each with a description of what happens while a
 * hook is empty. Every block builds one Declaration from the table's type name, its variable name
 * and the table itself, then passes it through one CROCHET line per hook. The texts only describe:
 * the fallbacks themselves live where the hooks are called, so a changed fallback needs its text
 * changed here as well. The blocks do not depend on each other, and the braces end each
 * declaration before the next begins.
 */
#include "drawing/CrochetsDrawing.h"

#include "core/Crochets.h"
#include "drawing/ApercuEcoles.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Transits.h"
#include "drawing/ZonesClic.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerDrawing()
{
    {
        // The number in the template argument matches the CROCHET lines of the block, here 3. A
        // hook added to a table needs a line here and a higher number. These three texts mirror
        // the tests in DessinerCouronneZodiaque, which checks each hook before calling it.
        Declaration<ServicesCouronneZodiaque, 3> t("ServicesCouronneZodiaque", "ServicesCouronne", ServicesCouronne);
        CROCHET(t, PointsListe, "no list (nothing drawn)");
        CROCHET(t, CouleurCatalogue, "OptCouleur(273 + n)");
        CROCHET(t, PreparerTrace, "nothing");
    }
    {
        Declaration<Visual::ServicesDescriptionsCarte, 11> t(
            "Visual::ServicesDescriptionsCarte", "Visual::ServicesDescriptions", Visual::ServicesDescriptions);
        // This fallback leans on the next hook: with both empty, the dignities come from the
        // option tables and the term ruler is -1. Filling MaitreDuTerme alone therefore already
        // changes the dignities.
        CROCHET(t, CalculerDignites,
                "the dignity tables of the options (OptStr 23, 24, 27-29) and the term of MaitreDuTerme");
        CROCHET(t, MaitreDuTerme, "-1 (no term tables)");
        CROCHET(t, TexteJourLunaire, "TexteJourLunaireCourt");
        CROCHET(t, MaisonLunaire, "empty");
        CROCHET(t, LigneDeclinaisons, "empty");
        CROCHET(t, LigneDonneeTechnique, "empty");
        CROCHET(t, EvaluerSignifications, "empty");
        CROCHET(t, PositionSecondaire,
                "for kind 1 the house number in the slot's houses, else empty (the line is left out)");
        CROCHET(t, LigneFichierPartsFigures, "empty");
        // Separate from PointsListe of the crown, which has no file to fall back on: with both
        // hooks empty, the descriptions can still read a list while the crown draws nothing.
        CROCHET(t, LirePointListe, "read from the list file of the window in the temporary folder");
        CROCHET(t, IndexFenetre, "0");
    }
    {
        // Most fallbacks here leave a drawing step out, while the last ones still give a value, so
        // the aspects can be placed with the table empty.
        Declaration<ASP::ServicesDessinAspects, 11> t("ASP::ServicesDessinAspects", "ASP::ServicesAspectsRoue",
                                                      ASP::ServicesAspectsRoue);
        CROCHET(t, CadreRoueConserve, "false (no redraw)");
        CROCHET(t, DessinerCadreRoue, "nothing");
        CROCHET(t, DessinerAnneauEtMaisons, "nothing");
        CROCHET(t, OmbrerSecteurAspects, "nothing");
        CROCHET(t, AngleBase, "RotationSlot(slot)");
        CROCHET(t, PositionAffichee, "the point's longitude");
        CROCHET(t, SlotDeCommandeNiveau, "the entry slot of the first level, SaisiesNiveaux(0)");
        CROCHET(t, ElementPointe, "false");
        // ServicesRoueDessin has a hook of the same name. They are members of two tables, so
        // filling one leaves the other empty.
        CROCHET(t, TracerCadreCarte, "nothing");
        CROCHET(t, MaitreDuSigne, "the classic rulers");
        CROCHET(t, RayonInterieurZodiaque, "RayonZodiaqueInterieur, the disc in the background colour OptCouleur(241)");
    }
    {
        Declaration<ServicesDessin, 26> t("ServicesDessin", "ServicesDuDessin", ServicesDuDessin);
        CROCHET(t, CreerFenetreCarte, "nothing");
        // The crown tests this hook together with its registerZones argument, so without it the
        // crown is drawn but its items cannot be clicked.
        CROCHET(t, MemoriserZoneClic, "nothing is recorded");
        CROCHET(t, CalculerForces, "nothing");
        CROCHET(t, CalculerPositionsMondaines, "nothing");
        CROCHET(t, EstCycleGraphique, "no graphic cycle");
        CROCHET(t, GetNombreBandes, "1");
        CROCHET(t, ChoisirAffichageAspects, "RayonFinAspects kept");
        // This fallback and that of IndexDePoint undo each other: point 12 becomes "P12", and the
        // number held in "P12" is 12 again. Replacing only one of the two can break that round
        // trip.
        CROCHET(t, CodeDePoint, "\"P\" + the code");
        CROCHET(t, RemapIndexPoint, "the point itself");
        CROCHET(t, IndexDePoint, "the number the text holds");
        CROCHET(t, InverserSigneHemisphere, "the sign itself");
        CROCHET(t, EstAngle, "points 19-22");
        // Signs count from 0: a longitude of 95 degrees gives floor(3.17) = 3, the fourth sign.
        CROCHET(t, SigneDeLongitude, "floor(longitude / 30 deg)");
        CROCHET(t, EtatCosmique, "269 peregrine");
        CROCHET(t, EstAsteroidePrincipal, "points 26-29");
        CROCHET(t, EstJeuAsteroidesClassique, "true");
        // The third entry counted as n = 3 gives code 223.
        CROCHET(t, CodeAsteroideListe, "220 + n");
        CROCHET(t, NomAsteroideListe, "empty");
        CROCHET(t, CodeSigne, "empty");
        CROCHET(t, CodeMaisonScript, "empty");
        CROCHET(t, CodeAspect, "empty");
        CROCHET(t, LibellePointParType, "name (0) or abbreviation (others)");
        CROCHET(t, GenreColonne, "0");
        CROCHET(t, OptionsAffichageStandard, "nothing");
        CROCHET(t, LargeurFenetrePrincipale, "15341");
        CROCHET(t, RapportEcranPhysique, "4 / 3");
    }
    {
        // The two hooks work as a pair: one supplies the list to step through, the other applies
        // an entry. With an empty list there is nothing to step to, so the second matters only
        // once the first is filled.
        Declaration<GestionCarte::ServicesApercuEcoles, 2> t(
            "GestionCarte::ServicesApercuEcoles", "GestionCarte::ServicesEcoles", GestionCarte::ServicesEcoles);
        CROCHET(t, ListeEcoles, "empty: the preset preview does not step");
        CROCHET(t, AppliquerEcole, "nothing is applied");
    }
    {
        // Nearly all these fallbacks are neutral values, so a title is built as for a plain chart
        // and optional parts stay empty.
        Declaration<ServicesTitres, 42> t("ServicesTitres", "ServicesDesTitres", ServicesDesTitres);
        CROCHET(t, EstCommandeTableau, "false");
        CROCHET(t, EstListeLunaisons, "false");
        CROCHET(t, EstComposite, "false");
        CROCHET(t, EstCompositeOuHelio, "false");
        CROCHET(t, EstCompositeSynastrie, "false");
        CROCHET(t, EstCommandeHelio, "false");
        CROCHET(t, EstAspectarianHelio, "false");
        CROCHET(t, EstTransitsOuHoraire, "false");
        CROCHET(t, EstSortieGraphique, "false");
        CROCHET(t, EstRechercheEnGraphique, "false");
        CROCHET(t, EstTableauNiveau2Special, "false");
        CROCHET(t, NiveauAspectsDepart, "0");
        CROCHET(t, NiveauCibleTransfert, "0");
        CROCHET(t, NiveauSourceTransfert, "0");
        // Also serves printing: the hook of the same name in ServicesImpressionCarte falls back on
        // this one, so filling it here covers both.
        CROCHET(t, EstImpressionPaysage, "false");
        CROCHET(t, NombreLignesListe, "0");
        CROCHET(t, EtatOptionRecherche, "false");
        CROCHET(t, EstCadranNonUranien, "false");
        CROCHET(t, OptionCadranCourant, "false");
        CROCHET(t, TexteEclipsesThemes, "empty");
        CROCHET(t, AfficherGrilleForces, "false");
        CROCHET(t, TexteAvanceTemps, "empty");
        CROCHET(t, InfoBulleSuivant, "empty");
        CROCHET(t, MajBoutonsNiveaux, "nothing");
        // A factor of 1 leaves the step unchanged; 0 would cancel it.
        CROCHET(t, FacteurPas, "1");
        CROCHET(t, TexteArcSolaire, "empty");
        CROCHET(t, TexteArcComplementaire, "empty");
        CROCHET(t, TableauPeriodes, "empty");
        // Hands back its input instead of an empty text, so the list stays readable without the
        // hook.
        CROCHET(t, ListeHeuresPlanetaires, "the text unchanged");
        // A negative number is needed for "none", because 0 is a valid point number, as the range
        // test in LettrePoint shows.
        CROCHET(t, MaitreAnneeProfection, "-1");
        CROCHET(t, TitreLibre, "empty");
        CROCHET(t, ImprimerLigne, "nothing");
        CROCHET(t, ImprimerLigneAjustee, "nothing");
        CROCHET(t, PreparerPolicesImprimante, "nothing");
        CROCHET(t, PiedDePage, "nothing");
        CROCHET(t, ImprimerCartouche, "TI::EcrireCartoucheSimple (the text given, else the chart of one level)");
        // A twip is 1/1440 inch, so 6000 twips are about 4.17 inches, or 400 pixels at 96 dots per
        // inch. The widths in this table mix twips and pixels, so the unit in the text matters.
        CROCHET(t, LargeurGrille, "6000 twips");
        CROCHET(t, HauteurGrille, "3000 twips");
        CROCHET(t, IndexFenetreTableau, "window 0");
        CROCHET(t, LargeurFenetrePrincipalePixels, "1024 pixels");
        CROCHET(t, LargeurLibreFenetre, "12000 twips");
        CROCHET(t, DescripteurTableau, "0");
    }
    {
        // Many fallbacks here are complete computations, so the wheel can be drawn with an empty
        // table. The texts give the formula where there is one.
        Declaration<ServicesRoueDessin, 25> t("ServicesRoueDessin", "ServicesRoue", ServicesRoue);
        CROCHET(t, TracerCadreCarte, "nothing");
        CROCHET(t, NiveauAspectsCommande, "0");
        CROCHET(t, EstTransitsAvecOption, "false");
        CROCHET(t, AfficheMaisonsNiveau, "the slot's no-hour flag");
        // With OptInt(7) at 80 the scale is 80 x 1.25 / 100 = 1.
        CROCHET(t, GetEchelleSurface, "OptInt(7) x 1.25 / 100 (1.25 on the lesson picture)");
        // The divisions run from left to right: a picture of 900 by 600 with RapportVertical 1.5
        // gives 1, which means no correction.
        CROCHET(t, GetCorrectionHorizontale,
                "the picture's width / height / RapportVertical on the chart pictures, else 1");
        CROCHET(t, GetTailleCarte, "OptInt(194) / 100 on screen, OptInt(10) / 100 when printing (1 when not set)");
        CROCHET(t, LargeurFenetreCarte, "the width of the current picture");
        CROCHET(t, DessinerGraduationsDial, "ticks every degree of the dial, longer every 5 and 10");
        CROCHET(t, DessinerTraitsDial, "ticks every 4 degrees");
        CROCHET(t, DessinerPointDial, "the glyph and its tick and link as the dial drawer describes them");
        CROCHET(t, DecalageDial, "0");
        CROCHET(t, MiPointsCadran, "none");
        CROCHET(t, MaisonDeLongitude, "by the slot's cusps");
        CROCHET(t, DebutSigne, "equal signs, or the unequal constellations of OptZod when active");
        CROCHET(t, MaitreDuDecan, "the Chaldean decan rulers");
        // Differs from the hook of the same name in the descriptions table: this one also gives
        // the end of the term, so its fallback must supply an end as well as a ruler.
        CROCHET(t, MaitreDuTerme, "no term (ruler -1, end at the next whole degree)");
        // Each equal mansion spans 360 / 28, about 12.86 degrees.
        CROCHET(t, FinMaisonLunaire, "28 equal mansions");
        CROCHET(t, SigneVersPoint, "-1 (no glyph)");
        CROCHET(t, PointDependDeHeure, "the angles 19-22 only");
        CROCHET(t, DessinerEtoilesZodiaque, "nothing");
        CROCHET(t, GetDateSyzygie, "0");
        CROCHET(t, NomsTitre, "the first name and name of the current slot");
        CROCHET(t, TypeCarteIndienne, "n");
        CROCHET(t, ForcePlanete, "360000");
    }
    {
        // With the table empty, the calculating, drawing and window steps do nothing, but the
        // questions about paper, font and orientation still get a usable answer.
        Declaration<ServicesImpressionCarte, 17> t("ServicesImpressionCarte", "ServicesImpression", ServicesImpression);
        CROCHET(t, CalculerAfficherCourant, "nothing");
        CROCHET(t, TracerCarte, "nothing");
        CROCHET(t, AfficherTableau, "nothing");
        CROCHET(t, ImprimerTableau, "nothing");
        CROCHET(t, FermerTableau, "nothing");
        CROCHET(t, ActiverFenetreCarte, "nothing");
        CROCHET(t, FermerAttente, "nothing");
        // Unlike its neighbours this fallback acts: the document has to be ended even when nobody
        // fills the hook.
        CROCHET(t, FinDocumentImprimante, "the printer surface ends its document");
        CROCHET(t, LireEcrireEtatCarte, "nothing is read");
        CROCHET(t, PreparerFenetreCarte, "nothing");
        CROCHET(t, FinaliserFenetreCarte, "nothing");
        CROCHET(t, VerifierPolicesImprimante, "nothing");
        CROCHET(t, EstCommandeAffichee, "k is CommandeCarte");
        CROCHET(t, FormatPapier, "1");
        CROCHET(t, NomPolicePapier, "the default font");
        CROCHET(t, EstCommandePageEtendue, "false");
        // Two stages: the hook of the titles table is asked first, and false is the answer only
        // when that one is empty too.
        CROCHET(t, EstImpressionPaysage, "ServicesDesTitres.EstImpressionPaysage, else false");
    }
    {
        // CalculerAfficherCourant also exists in the printing table; each table needs its own copy
        // filled.
        Declaration<ServicesMenusCarte, 7> t("ServicesMenusCarte", "ServicesMenusCartes", ServicesMenusCartes);
        CROCHET(t, CalculerAfficherCourant, "nothing");
        CROCHET(t, CommandeTableauCourant, "CommandeListeCourante");
        CROCHET(t, DrapeauTableauCourant, "0");
        CROCHET(t, TexteZone, "empty");
        CROCHET(t, AfficherPopUpTexte, "the shared pop-up text window");
        // -1 ends the walk through further aspects, so the text stops after the first.
        CROCHET(t, AspectSuivant, "-1 (one aspect is named)");
        CROCHET(t, AfficherChoixAxe, "nothing is shown");
    }
    {
        // Without these hooks a place keeps what it already holds, and its country stays unnamed.
        Declaration<GestionListeCarte::ServicesLieux, 2> t(
            "GestionListeCarte::ServicesLieux", "GestionListeCarte::servicesLieux", GestionListeCarte::servicesLieux);
        CROCHET(t, LireLigneCarte, "the place of the chart point left as it is");
        CROCHET(t, NomPays, "no country name");
    }
    {
        Declaration<GRP::ServicesTransitsRoue, 7> t("GRP::ServicesTransitsRoue", "GRP::ServicesTransits",
                                                    GRP::ServicesTransits);
        CROCHET(t, SauverChargerSession, "nothing; the paths' routine restores itself what it changes");
        // This hook decides whether the others matter for the paths: while it is empty none is
        // drawn, however the rest of the table is filled.
        CROCHET(t, CalculerPasRecherche, "none (false), and no path is drawn");
        CROCHET(t, PasGraduationTemps, "nothing chosen");
        CROCHET(t, TexteGraduationTemps, "the date with its short month name (MiseEnForme::FormatDate)");
        CROCHET(t, DecalageUT, "the entered offset DecalageUTSlot (0 when it has none)");
        // The text mixes units: 50' is 0.83 degree and 20' is 0.33, whereas 50" is only about
        // 0.014.
        CROCHET(t, VitesseNormale,
                "Mercury 50', Venus 0.6 deg, Mars 20', Jupiter 5', Saturn 3', Uranus 1.5', Neptune 50\", Pluto 30\"");
        CROCHET(t, CalculerPositionsSlot,
                "the chart calculation's (CANEW::CalculerPositions of every point, then the configurable points)");
    }
    {
        Declaration<Visual::ServicesZonesClic, 6> t("Visual::ServicesZonesClic", "Visual::ServicesZones",
                                                    Visual::ServicesZones);
        // The highest number can stand for the count because the crown numbers its items from 1
        // without gaps: 12 points give 12 as the last item.
        CROCHET(t, NombrePointsListe, "the highest item recorded");
        CROCHET(t, NombreMarquesLunaison, "the highest mark recorded");
        CROCHET(t, SlotSaisieNiveau,
                "the level's entry slot, slot 0 skipped while the current level picture is 1 or 2");
        // The fallback is the counted pointer routine, so wait requests made through this hook
        // nest like direct calls.
        CROCHET(t, Pointeur, "Visual::SetPointeurSouris");
        CROCHET(t, PointsExterieursSeptenaire, "none ({-1, -1}) while the diagram is not built");
        CROCHET(t, RafraichirInfoBulle, "nothing (the chart windows install it)");
    }
}

}  // namespace Crochets
