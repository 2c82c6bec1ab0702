/*
 * Tells the register, table by table, which hooks core calls in the layers above and, in words,
 * what happens while each is empty. A local Declaration takes the type name, the variable name and
 * the table itself, then the CROCHET and COUTURE lines name its members through t. No hook is
 * installed here. The texts only describe fallbacks that are carried out elsewhere, so a changed
 * fallback needs its text changed too, and a new hook needs both a line and a higher count.
 */
#include "core/CrochetsCore.h"

#include "core/CatalogueCommandes.h"
#include "core/Crochets.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/FenetreTexte.h"
#include "core/GestionFontes.h"
#include "core/Mapi.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnFormeServices.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerCore()
{
    {
        // The braces end t before the next table declares its own, so the name can be reused and
        // no line can attach to the wrong table.
        Declaration<AS::ServicesCatalogueCommandes, 2> t("AS::ServicesCatalogueCommandes", "AS::ServicesCatalogue",
                                                         AS::ServicesCatalogue);
        CROCHET(t, EstRechercheSpeciale, "false");
        CROCHET(t, DansClasse, "false: no command is of a class, no date search runs");
    }
    {
        Declaration<ServicesDialoguesCommuns, 9> t("ServicesDialoguesCommuns", "ServicesDialogues", ServicesDialogues);
        CROCHET(t, FinInpBox, "nothing");
        CROCHET(t, ChangerCase, "the range stays");
        // Cancelled is the answer of this dialog and the next two, so that a question nobody was
        // shown is not taken as confirmed.
        CROCHET(t, AfficherInpBox, "cancelled");
        CROCHET(t, AfficherSaisieTexte, "cancelled");
        CROCHET(t, AfficherOuiNon, "cancelled");
        CROCHET(t, AfficherAttente, "nothing");
        CROCHET(t, FermerAttente, "nothing");
        CROCHET(t, MettreAJourAttente, "nothing");
        CROCHET(t, AfficherAide, "nothing (the Help button does nothing)");
    }
    {
        Declaration<ServicesFenetreTexteType, 1> t("ServicesFenetreTexteType", "ServicesFenetreTexte",
                                                   ServicesFenetreTexte);
        CROCHET(t, AfficherPopUpTexte, "nothing is shown");
    }
    {
        Declaration<ServicesMenusContextuels, 1> t("ServicesMenusContextuels", "ServicesMenus", ServicesMenus);
        CROCHET(t, Afficher, "no menu is shown and nothing runs");
    }
    {
        Declaration<MiseEnForme::Services, 21> t("MiseEnForme::Services", "MiseEnForme::services",
                                                 MiseEnForme::services);
        CROCHET(t, CalendrierSlot, "0");
        CROCHET(t, DecalageUTSlot, "0");
        // The digits go two by two, a pair for each month: "31" for January, "29" for February,
        // and so on to "31" for December. Only February's length varies with the year, hence the
        // trial: a 29th that does not exist comes back from the conversion as another date.
        CROCHET(t, JoursDansMois,
                "the months of \"312931303130313130313031\", February tried by converting its 29th and back");
        CROCHET(t, LireHeureTexte, "-1 (dates are read without their time)");
        CROCHET(t, ChercherDateSoleil, "the start day itself");
        CROCHET(t, PositionMondaine, "360360");
        CROCHET(t, PointOcculte, "false");
        CROCHET(t, FichierEphemerides, "0");
        CROCHET(t, ConstellationsInegalesActives, "false");
        CROCHET(t, OptZod, "30 k");
        CROCHET(t, NomSigneCouleur, "an empty record");
        CROCHET(t, NomMaison, "an empty record");
        CROCHET(t, ZodiaqueDeLaCarte, "false");
        CROCHET(t, SigneDeLongitude, "equal signs");
        CROCHET(t, SignesInversesSlot, "false");
        CROCHET(t, BasculeNiveau, "0");
        CROCHET(t, IndiceCarteAnneau, "the slot itself");
        CROCHET(t, EstRechercheDates, "false");
        CROCHET(t, EstRechercheDatesNatal, "false");
        CROCHET(t, CaractereSymbole, "MiseEnForme::CaractereSymbole below");
        CROCHET(t, CouleurGrisClair, "&HC0C0C0");
    }
    {
        // The 0 says that this table has no std::function member; its 17 hooks are function
        // pointers, the COUTURE line counted among them.
        Declaration<FC::Services, 0, 17> t("FC::Services", "FC::services", FC::services);
        CROCHET(t, AfficheMaisonsNiveau, "false");
        CROCHET(t, EstModeDirectionsSpecial, "false");
        CROCHET(t, PointDependDeHeure, "false");
        CROCHET(t, EstAngle, "points 19 to 22");
        // A point from 24 to 46 with another type is not a sum, and point 23 falls neither in this
        // range nor in that of EstAngle.
        COUTURE(t, EstPointSomme, "a configurable point (24 to 46) whose type is 1");
        CROCHET(t, EstPointSecondaire, "false");
        CROCHET(t, EstDessinCadran, "types 12, 13, 14 and 16");
        CROCHET(t, EstPointSansFichier, "false");
        CROCHET(t, TypePointSupplementaire, "0");
        CROCHET(t, AnnulerImpression, "nothing");
        CROCHET(t, PointeurOccupeAffiche, "false");
        CROCHET(t, SetPointeurSouris, "nothing");
        CROCHET(t, FenetreTableauCourante, "0");
        CROCHET(t, DefinirFenetreTableauCourante, "nothing");
        CROCHET(t, RestaurerContexteFenetre, "nothing");
        CROCHET(t, PomperEvenements, "the pending events of the application, user input excluded");
        CROCHET(t, EcrireLegendePrincipale, "nothing");
    }
    {
        Declaration<GestionFontes::Services, 0, 9> t("GestionFontes::Services", "GestionFontes::services",
                                                     GestionFontes::services);
        CROCHET(t, LigneFichiers, "a value kept here");
        CROCHET(t, DefinirLigneFichiers, "a value kept here");
        CROCHET(t, AjouterFonte, "nothing is registered");
        CROCHET(t, PoliceDisponible, "not asked");
        // Unlike its neighbours in this table, this hook has a lasting effect even while empty.
        CROCHET(t, TerminerProgramme, "the process exits");
        CROCHET(t, FamilleTextes, "0");
        CROCHET(t, ConvertirIndexPoint, "the number itself");
        CROCHET(t, TexteSymbolePoint, "empty");
        CROCHET(t, NomPoint, "empty");
    }
    // This hook belongs to no table, so it is declared without a count or a block of its own.
    DeclarerSeul("MESSAGE", "LegendeMenu", MESSAGE::LegendeMenu, "empty");
}

}  // namespace Crochets
