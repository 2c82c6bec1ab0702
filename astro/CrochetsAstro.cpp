/*
 * Declares the replaceable functions of the astrology folder: for each hook table it gives the
 * type, the text of the expression that reaches it, the installed table itself, and a phrase
 * telling what happens while a member is empty. DeclarerAstro goes through the tables one after
 * another, each in its own block with a local t that the CROCHET lines use. A last call outside
 * the blocks covers a function installed on its own. The phrases are plain text with no effect on
 * the fallbacks, so a fallback changed where the hook is used needs its phrase changed here too.
 */
#include "astro/CrochetsAstro.h"

#include "astro/AspectsVoisins.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/Eso.h"
#include "astro/Etoiles.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SondesCrochets.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "astro/Symboliques.h"
#include "astro/TableauxAspects.h"
#include "astro/ThemesDerives.h"
#include "core/Crochets.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerAstro()
{
    {
        // The number in the template goes with the lines below it, here 20 for 20 hooks. A hook
        // added to the table needs both its line and a higher number, and the quoted expression
        // has to stay the same as the one passed after it.
        Declaration<ASP::ServicesAspects, 20> t("ASP::ServicesAspects", "ASP::ServicesVoisinsAspects",
                                                ASP::ServicesVoisinsAspects);
        CROCHET(t, DessinerLigneAspect, "nothing drawn");
        CROCHET(t, EcrireAspectGrille, "nothing written");
        CROCHET(t, LibelleAspectListe, "nothing written");
        CROCHET(t, AjouterGlypheCellule, "nothing written");
        CROCHET(t, PoidsAspect, "nothing counted");
        CROCHET(t, EnregistrerEvenement, "nothing recorded");
        CROCHET(t, SortieListeDates, "false");
        CROCHET(t, AspectsNatalsActifs, "true");
        CROCHET(t, EstCommandeTexte, "false");
        CROCHET(t, EstTexteNonDate, "false");
        CROCHET(t, EstTexteDatesTransits, "false");
        CROCHET(t, EstRechercheDatesNatal, "false");
        CROCHET(t, EstCommandeRoue, "false");
        CROCHET(t, CommandeDeCodeLettre, "120 itself");
        // With the hook empty, code 22 gives point 22 while code 23 gives -1, so a caller has to
        // test for -1 before using the result as an index.
        CROCHET(t, PointDeCodeSpecial, "the code itself up to 22, else -1");
        CROCHET(t, SlotNiveauAspects, "the first slot of SlotsAspects");
        CROCHET(t, CommandeDeNiveauSaisie, "the command of the chart level that enters the slot, 254 when none");
        CROCHET(t, ListePointsFichier, "no point from the point file");
        CROCHET(t, NiveauAspectsCommande, "slot 0");
        CROCHET(t, EstConverse, "false");
    }
    {
        // This table is reached through a function, so the call with its parentheses stands both
        // in the quoted text and in the argument, unlike the table above, which is named directly.
        Declaration<AutresCalAstronomie::Services, 4> t("AutresCalAstronomie::Services",
                                                        "AutresCalAstronomie::ServicesInstalles()",
                                                        AutresCalAstronomie::ServicesInstalles());
        CROCHET(t, PreparerDateTheme, "the true obliquity of the day alone");
        // The fallback hands the day back as it came. SphereLocale::CompleterServicesAstronomie
        // fills this hook with a choice of the day by command and slot.
        CROCHET(t, GetDateTechnique, "the day itself");
        CROCHET(t, PointDependDeHeure, "the angles and the Part of Fortune");
        CROCHET(t, ChercherLunaison, "no lunation searched");
    }
    {
        // Second table of the same namespace, with its own accessor: the type, the quoted text and
        // the call have to name the same table, or the phrases would be attached to the wrong
        // hooks.
        Declaration<AutresCalAstronomie::ServicesHeliaques, 2> t("AutresCalAstronomie::ServicesHeliaques",
                                                                 "AutresCalAstronomie::ServicesHeliaquesInstalles()",
                                                                 AutresCalAstronomie::ServicesHeliaquesInstalles());
        CROCHET(t, GetDateSyzygie, "the new moon of the lunation of the day (lunation search)");
        CROCHET(t, TexteLigneDate, "the date and time, UT");
    }
    {
        Declaration<ASTHEME::ServicesCalcul, 24> t("ASTHEME::ServicesCalcul", "ASTHEME::ServicesCalculInstalles()",
                                                   ASTHEME::ServicesCalculInstalles());
        CROCHET(t, Progression, "nothing");
        CROCHET(t, PreparerTraceCarte, "nothing");
        CROCHET(t, CalculerOrientation, "nothing");
        CROCHET(t, NiveauxDessines, "false");
        CROCHET(t, FenetreAvecNiveau3, "false");
        CROCHET(t, LireEtatCarte, "nothing (the slots stay as they were)");
        CROCHET(t, CalculerSignificateurs, "nothing");
        CROCHET(t, CalculerTrutine, "nothing");
        CROCHET(t, AfficherPaletteOutils, "nothing");
        CROCHET(t, EstCircumpolaire, "false");
        CROCHET(t, AjouterStations, "nothing");
        CROCHET(t, SlotNiveauPrecedent, "0");
        CROCHET(t, TroisiemePasseResume, "false");
        CROCHET(t, AppliquerHarmonique, "nothing");
        // ASP::ServicesAspects has a hook of the same name whose fallback is false. They are
        // members of two tables, so filling one leaves the other as it was, and their phrases
        // cannot be exchanged.
        CROCHET(t, EstCommandeRoue, "true for the chart commands");
        CROCHET(t, EstRechercheDates, "false");
        CROCHET(t, NombreSlotsRemplis, "the slots computed");
        CROCHET(t, LireLegendeFenetre, "a caption kept here");
        CROCHET(t, EcrireLegendeFenetre, "a caption kept here");
        CROCHET(t, CopierSaisie, "the entered arrays of the chart slots");
        CROCHET(t, CopierLieuSaisie, "country, zone and town texts");
        CROCHET(t, CalculerThemeMoyenFichier, "false");
        CROCHET(t, GarderDonneesSlot3, "nothing");
        CROCHET(t, ArcSolaireUranien, "the arc is kept");
    }
    {
        Declaration<Eclipse::Services, 6> t("Eclipse::Services", "Eclipse::ServicesInstalles()",
                                            Eclipse::ServicesInstalles());
        CROCHET(t, EnregistrerEvenement, "nothing recorded");
        CROCHET(t, GetDescriptionTechnique, "empty");
        CROCHET(t, EstPhaseOuNodal, "false");
        CROCHET(t, EstComposite, "false");
        CROCHET(t, EstCompositeSynastrie, "false");
        CROCHET(t, DessinerLigneEclipse, "nothing is drawn");
    }
    {
        Declaration<Eso::Services, 2> t("Eso::Services", "Eso::ServicesInstalles()", Eso::ServicesInstalles());
        // Both hooks carry the same phrase: whichever of the two is empty, no strengths come out,
        // so they are useful when installed together.
        CROCHET(t, CalculerForces, "no strengths (the cell shows the empty mark)");
        CROCHET(t, ScorePlanete, "no strengths (the cell shows the empty mark)");
    }
    {
        // The names are the other way round from the neighbouring tables: here Services() is the
        // accessor and ServicesEtoiles the type.
        Declaration<Etoiles::ServicesEtoiles, 6> t("Etoiles::ServicesEtoiles", "Etoiles::Services()",
                                                   Etoiles::Services());
        CROCHET(t, Bip, "nothing (no sound without a window system)");
        CROCHET(t, DessinerMarqueEtoile, "nothing drawn (the wheel is not there)");
        CROCHET(t, EstDessinCarre, "the layouts 6, 11, 18 and 19");
        CROCHET(t, IndexDePoint, "the three-letter abbreviations of points 0 to 46 of the naming services, else -1");
        CROCHET(t, DefinirLigneCarteCourante, "kept in CommentaireEtoileCourante only");
        CROCHET(t, AfficherTableauAspects, "the star's aspects are searched as for the other stars");
    }
    {
        Declaration<ASTHEME::ServicesPoints, 10> t("ASTHEME::ServicesPoints", "ASTHEME::ServicesPointsInstalles()",
                                                   ASTHEME::ServicesPointsInstalles());
        // Point 30, for example, goes back to type -12 with first code 30, then -1 and -1.
        CROCHET(t, ReinitialiserPointSupplementaire,
                "type -12, first code the point number, second code and the next one -1");
        CROCHET(t, CalculerPointEtoile, "nothing");
        CROCHET(t, CalculerPartieArabe, "nothing (the point keeps its value)");
        CROCHET(t, ElementsPlaneteHypothetique, "empty (no elements: the body has no value)");
        CROCHET(t, PointMoyen, "no value");
        CROCHET(t, BarycentrePlanetes, "no value");
        CROCHET(t, ValeurSyzygie, "no value");
        CROCHET(t, GetLieuPoint, "0 and 0");
        CROCHET(t, EffacerPositionDessin, "nothing");
        CROCHET(t, ChercherLunaisonPrecedente, "the lunation search itself (NLPROG)");
    }
    {
        Declaration<CANEW::ServicesPositions, 2> t("CANEW::ServicesPositions", "CANEW::ServicesPositionsInstalles()",
                                                   CANEW::ServicesPositionsInstalles());
        CROCHET(t, EstPlaneteHypothetique, "false");
        CROCHET(t, CodePointSupplementaire, "none (-1), and such a point has no position");
    }
    {
        Declaration<SphereLocale::Services, 14> t("SphereLocale::Services",
                                                  "SphereLocale::Interne::ServicesInstalles()",
                                                  SphereLocale::Interne::ServicesInstalles());
        CROCHET(t, PreparerDateTheme, "the true obliquity of the day when the slot has none");
        // The order matters: nutation goes into both longitudes, the ayanamsa into the chart one
        // alone. A longitude of 100 degrees with a nutation of 0.005 and an ayanamsa of 24 gives
        // 100.005 tropical and 76.005 in the chart.
        CROCHET(t, AppliquerNutationEtAyanamsa, "tropical = longitude + nutation, chart = tropical - AyanamsaCourant");
        // Longitude 95 falls in the fourth sign, which starts at 90. This fallback and that of
        // DebutSigne share one division of the circle; a hook that changes the signs has to be
        // installed with its counterpart, or a point could lie outside its own sign.
        CROCHET(t, SigneDeLongitude, "equal signs of 30 degrees from 0 Aries");
        CROCHET(t, DebutSigne, "equal signs of 30 degrees from 0 Aries");
        CROCHET(t, QuadrantDuPoint, "the quadrant between the slot's angles");
        CROCHET(t, InverserMaison, "unchanged");
        CROCHET(t, CommandeAnneau, "0");
        CROCHET(t, AngleReferenceDial, "0 and 0");
        CROCHET(t, CalculerPointsSupplementaires, "nothing");
        CROCHET(t, EtatOptionRecherche, "false");
        CROCHET(t, GetSlotNiveau3, "3");
        CROCHET(t, CalculerPoint, "nothing");
        CROCHET(t, ActualiserPlanetesSlot, "nothing");
        // On the ecliptic the declination is greatest at a right ascension of 90 degrees and least
        // at 270, so it falls between the two and rises over the other half of the circle.
        CROCHET(t, TauxDeclinaison, "decreasing between right ascensions of 90 and 270 degrees");
    }
    {
        Declaration<Symboliques::Services, 1> t("Symboliques::Services", "Symboliques::ServicesInstalles()",
                                                Symboliques::ServicesInstalles());
        // GetAngleAffichage in Symboliques applies this fallback: with h = 9, a longitude of 50
        // degrees becomes 450, which is then reduced to 90.
        CROCHET(t, LongitudeVarga, "h times the longitude");
    }
    {
        Declaration<Symboliques::ServicesStatistiques, 8> t("Symboliques::ServicesStatistiques",
                                                            "Symboliques::ServicesStatistiquesInstalles()",
                                                            Symboliques::ServicesStatistiquesInstalles());
        // The pairs of digits hold the point number plus one, so 05 stands for point 4. The hook
        // of the same name in ASP::ServicesTableauxAspects falls back on the modern rulers
        // instead.
        CROCHET(t, MaitreDuSigne, "the number read from that string (two digits a sign, point + 1), -1 when none");
        CROCHET(t, PreselectionnerRecherche, "nothing");
        CROCHET(t, RechercherDates, "nothing (no event)");
        CROCHET(t, LireResultats, "no result");
        CROCHET(t, NombreEvenements, "0");
        CROCHET(t, EcrireNombreEvenements, "nothing is written");
        CROCHET(t, EcrireValeurAspectCourant, "the value is not kept");
        CROCHET(t, NomCodeEvenement, "the point's name, the house's number, the sign's name");
    }
    {
        Declaration<ASP::ServicesTableauxAspects, 15> t("ASP::ServicesTableauxAspects", "ASP::ServicesTableaux",
                                                        ASP::ServicesTableaux);
        CROCHET(t, ColonnesAspects, "the aspect layout of the table window (ColonnesAspectsParDefaut)");
        // The mode is changed from 0 to 1 alone; a mode other than the chart is kept as it is.
        CROCHET(t, OuvrirFenetreTableau,
                "the table output is opened and the output mode becomes the table (1) when it was the chart (0)");
        CROCHET(t, PositionsScindees, "false");
        CROCHET(t, LireCellule, "the memory table's cell");
        CROCHET(t, EcrireLigneUser, "the text as the row's only cell (no cell when empty), then the row ends");
        CROCHET(t, DefinirModeTraceAspects, "nothing kept");
        CROCHET(t, GetNomsPointsCodes, "empty");
        CROCHET(t, SigneDeRadians, "the thirty-degree sign");
        CROCHET(t, MaitreDuSigne, "the modern rulers");
        CROCHET(t, ListerAspectsTraditionnels, "nothing listed");
        CROCHET(t, NombreNiveauxCommande, "nothing");
        CROCHET(t, ItemSousSouris, "no item under the mouse");
        CROCHET(t, DessinCouronneOuCarre, "false");
        CROCHET(t, DefinirNiveauAspects, "nothing kept");
        // Star category 2, for example, gives slot 8, that is 6 + 2. The -1 means that no category
        // slot applies, and it must not be used as an index.
        CROCHET(t, OrbeCategoriePoint,
                "the category slots of the stars 0..3 (6..9), 265 for the lunar mansions (4, -7), else none (-1)");
    }
    {
        Declaration<ASTHEME::ServicesDerives, 12> t("ASTHEME::ServicesDerives", "ASTHEME::ServicesDerivesInstalles()",
                                                    ASTHEME::ServicesDerivesInstalles());
        CROCHET(t, PositionsUraniennesAge, "that arc, the progressed Sun computed in SlotCourant");
        // No angle reduced to one turn, in degrees or in radians, reaches 360000, so the value can
        // mark a missing point without being taken for a position.
        CROCHET(t, CalculerPointFictifDate, "360000 (none)");
        CROCHET(t, EstCircumpolaire, "false");
        CROCHET(t, CalculerHemisphere, "InversionSignesSlot of SlotCourant takes that of slot 0");
        CROCHET(t, EstDirectionProgression, "false");
        CROCHET(t, EstPasTemps, "false");
        CROCHET(t, GetPasAvanceTemps, "1");
        CROCHET(t, AfficherPasAvanceTemps, "nothing");
        CROCHET(t, CalculerConception, "nothing");
        CROCHET(t, CalculerAgeUranien, "nothing");
        CROCHET(t, ConserverSaisieNiveau3, "nothing");
        CROCHET(t, CopierSlotCalcul, "every computed array of the slot, with its day numbers");
    }
    // This one belongs to no table: it is declared with the name of its installer and its own
    // address. ASTHEME::ServicesPoints has a hook of the same name, declared separately above.
    DeclarerSonde("CANEW", "ElementsPlaneteHypothetique", "CANEW::InstallerElementsPlaneteHypothetique",
                  &CANEW::ElementsPlaneteHypothetiqueInstalles, "the hypothetical planets have no elements");
}

}  // namespace Crochets
