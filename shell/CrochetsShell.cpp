/*
 * Declares the hooks of the shell, the functions its owners install, each with a text saying what
 * happens while it is empty. A table of hooks is declared by a Declaration object, which receives
 * the table, its names as text and an expected count, followed by one CROCHET entry for each
 * member. Hooks that belong to no table go through DeclarerSeul with the name of their namespace.
 * The texts are plain strings and set no behaviour themselves, so a fallback changed where a hook
 * is called needs its text changed here as well.
 */
#include "shell/CrochetsShell.h"

#include "core/Crochets.h"
#include "shell/ActionsMenus.h"
#include "shell/Attente.h"
#include "shell/BarreMenus.h"
#include "shell/BarresLaterales.h"
#include "shell/BoutonAutomatique.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/GeometrieFenetre.h"
#include "shell/MenusPopup.h"
#include "shell/OuvertureBureau.h"
#include "shell/PostMenu.h"
#include "shell/PremierDemarrage.h"
#include "shell/RequetesDessin.h"
#include "shell/SequenceDemarrage.h"
#include "shell/TableCommandes.h"
#include "shell/VueAgrandie.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerShell()
{
    {
        // The braces end the life of t before the next table, so every block can use the same
        // name. The number must follow the table: 38 here for the 38 entries below, and a new
        // member needs both an entry and a higher count.
        Declaration<ServicesActionsMenusType, 38> t("ServicesActionsMenusType", "ServicesActionsMenus",
                                                    ServicesActionsMenus);
        CROCHET(t, ConstruireListe, "-1");
        CROCHET(t, ActionSansListe, "nothing");
        CROCHET(t, LireTexteParClef, "empty");
        CROCHET(t, LibelleClefTexte, "empty (no caption line)");
        CROCHET(t, ClefPartieEtoile, "empty");
        // The three code hooks replace a working default rather than fill a gap: while they are
        // empty, the drawing layer's codes serve.
        CROCHET(t, CodeDePoint, "the drawing layer's codes");
        CROCHET(t, CodeSigne, "the drawing layer's codes");
        CROCHET(t, CodeMaisonScript, "the drawing layer's codes");
        CROCHET(t, AbreviationTexte, "the short name of the names table");
        CROCHET(t, StyleSymboleSlot, "0");
        CROCHET(t, TexteObjetClique, "empty");
        CROCHET(t, TexteAspectClique, "empty");
        CROCHET(t, FichierTextesPopup, "empty");
        // Empty does not mean silent here: the text still appears, in the modeless window.
        CROCHET(t, AfficherPopUpTexte, "the modeless pop-up window");
        CROCHET(t, TableauPoint, "nothing");
        CROCHET(t, RechercheDepuisMenu, "nothing");
        CROCHET(t, DefinirColonnesTableau, "the columns are left as they are");
        CROCHET(t, AfficherFenetreTableau, "the table output is finished");
        CROCHET(t, AspectsCuspes, "nothing");
        // A query that gates a whole menu: while it answers false, the grid menu does nothing,
        // whatever the grid hooks around it hold.
        CROCHET(t, TableauExiste, "false (the grid menu does nothing)");
        CROCHET(t, TexteCellule, "empty");
        CROCHET(t, ActionTableau, "nothing");
        CROCHET(t, TexteCelluleMiPoint, "empty");
        CROCHET(t, TexteLigneSelection, "empty");
        CROCHET(t, TexteUranienParCle, "nothing");
        CROCHET(t, EcrireTableauRtf, "false");
        // A detached process is not tied to the life of the program that starts it, so what is
        // launched this way can go on after the program quits.
        CROCHET(t, Lancer, "QProcess detached");
        CROCHET(t, AfficherEvenementLigne, "nothing");
        // The fallback still has an effect: the pointer position is stored in the level's click
        // zones, and only the drawing is left out.
        CROCHET(t, DessinerDial, "the pointer is kept in the click zones of the level, nothing is drawn");
        // The identity keeps the calculation going: an angle of 200 stays 200 instead of being
        // reduced to the dial.
        CROCHET(t, ReduireAuDial, "the angle itself");
        CROCHET(t, ChangerAxeMandala, "nothing");
        CROCHET(t, RechercherTexteUranien, "nothing");
        CROCHET(t, RapportMiPointsRtf, "nothing");
        CROCHET(t, ChoisirModuleUranien, "nothing");
        CROCHET(t, ListerMiPoints, "nothing");
        CROCHET(t, TableauFiguresPoint, "nothing");
        CROCHET(t, TableauVillesPoint, "nothing");
        CROCHET(t, LignesSuivantes, "0");
    }
    {
        // Several namespaces call their table Services, so the names given as text carry the
        // namespace; without it the tables could not be told apart.
        Declaration<Attente::ServicesAttente, 10> t("Attente::ServicesAttente", "Attente::Services", Attente::Services);
        CROCHET(t, ActiverFenetre, "nothing");
        CROCHET(t, AnnulerImpression, "nothing");
        CROCHET(t, AfficherAttente, "nothing shown");
        CROCHET(t, FermerAttente, "nothing");
        CROCHET(t, AfficherArret, "nothing shown");
        CROCHET(t, ActiverMenu, "nothing");
        CROCHET(t, RafraichirPalette, "nothing");
        CROCHET(t, PolicesImprimante, "no font names");
        CROCHET(t, TexteTransparentImprimante, "nothing");
        CROCHET(t, SaisieEnBascule, "false");
    }
    {
        // The two fallbacks differ: the menu item always has a caption to show, but it can't be
        // used until Afficher is installed.
        Declaration<BarreMenus::ServicesProduitTextesType, 2> t("BarreMenus::ServicesProduitTextesType",
                                                                "BarreMenus::ServicesProduitTextes",
                                                                BarreMenus::ServicesProduitTextes);
        CROCHET(t, LibelleMenu, "the caption of text 8101, \"Chart Interpretation...\" in English");
        CROCHET(t, Afficher, "the item stays disabled");
    }
    // Declared alone because it is a hook of the namespace itself and not a member of the table
    // just above.
    DeclarerSeul("BarreMenus", "AppliquerBarre", BarreMenus::AppliquerBarre, "nothing (the window keeps its bar)");
    {
        // The queries of this table answer as if no panel existed (false, or no bar), which agrees
        // with the actions that do nothing while they are empty.
        Declaration<Metro::ServicesPanneauxType, 22> t("Metro::ServicesPanneauxType", "Metro::ServicesPanneaux",
                                                       Metro::ServicesPanneaux);
        // AfficherEcranFonctions, ActiverBarresBoutons and AfficherAideCommande also appear in the
        // keyboard's table. They are separate members of separate objects, so each needs its own
        // entry.
        CROCHET(t, AfficherEcranFonctions, "nothing");
        CROCHET(t, EcranFonctionsCharge, "false");
        CROCHET(t, AmenerEcranDevant, "nothing");
        CROCHET(t, MenuEcranFonctions, "nothing");
        CROCHET(t, ActiverBarresBoutons, "nothing");
        CROCHET(t, InitBarresCartes, "nothing");
        CROCHET(t, BarreCarteExiste, "false");
        CROCHET(t, CreerBarreCarte, "nothing");
        CROCHET(t, MontrerBarreCarte, "nothing");
        CROCHET(t, ConstruirePanneau, "nothing");
        CROCHET(t, DisposerEcran, "nothing");
        CROCHET(t, OuvrirEcranFonctions, "nothing");
        CROCHET(t, DechargerEcranFonctions, "nothing");
        CROCHET(t, EffacerFichierBarre, "nothing");
        CROCHET(t, SetTransparenceEcran, "nothing");
        CROCHET(t, AfficherOptionsPanneau, "nothing");
        CROCHET(t, AfficherAideCommande, "nothing");
        CROCHET(t, EtatBarre, "no bar");
        CROCHET(t, MontrerBarre, "nothing");
        CROCHET(t, PopUpVisible, "false");
        CROCHET(t, DechargerPopUp, "nothing");
        CROCHET(t, DessinerBandesLaterales, "the side bands stay hidden");
    }
    {
        Declaration<BoutonAutomatique::ServicesPanneau, 7> t(
            "BoutonAutomatique::ServicesPanneau", "BoutonAutomatique::Services", BoutonAutomatique::Services);
        // With false no button is made, so this answer decides before CreerBouton matters.
        CROCHET(t, PanneauCharge, "false (no button is made)");
        CROCHET(t, EstCommandeSansBouton, "false");
        CROCHET(t, ABouton, "false");
        CROCHET(t, PanneauCourant, "0");
        // The fallback is -1 and not 0 as for the current panel, so the two must not be given a
        // common default.
        CROCHET(t, IndexCouleurCommande, "-1");
        CROCHET(t, CreerBouton, "nothing");
        CROCHET(t, AjouterBoutonBarreCarte, "nothing");
    }
    {
        Declaration<ClassesCommandes::ServicesClasses, 2> t("ClassesCommandes::ServicesClasses",
                                                            "ClassesCommandes::Services", ClassesCommandes::Services);
        CROCHET(t, EstPageGraphique, "false");
        CROCHET(t, RechercheArriereTableau, "false");
    }
    {
        // The 13 entries follow the members of ServicesClavier in their order of declaration,
        // which makes a missing one easy to find.
        Declaration<Clavier::ServicesClavier, 13> t("Clavier::ServicesClavier", "Clavier::Services", Clavier::Services);
        CROCHET(t, ApresDispatch, "nothing");
        CROCHET(t, AfficherTableau, "nothing");
        CROCHET(t, AfficherCommandeAvecNatal, "nothing");
        CROCHET(t, DispatcherCommande, "nothing");
        CROCHET(t, AfficherListe, "nothing shown");
        // The only hook of this table that returns a value, so its fallback has to be a number;
        // the others return nothing and can simply be skipped.
        CROCHET(t, GetPasAvanceTemps, "a step of 1");
        CROCHET(t, SelectionnerOngletPalette, "nothing");
        CROCHET(t, AfficherPalette, "nothing");
        CROCHET(t, InitAvanceTemps, "nothing");
        CROCHET(t, AfficherEcranFonctions, "nothing");
        CROCHET(t, ActiverBarresBoutons, "nothing");
        CROCHET(t, AfficherAideCommande, "nothing");
        CROCHET(t, ListeCommandes, "nothing");
    }
    // CopierPositionsSlot tests this hook before calling it: while it is empty, the computed
    // positions are copied and the drawing's own tables stay as they were.
    DeclarerSeul("ServicesCopies", "CopierDessinSlot", ServicesCopies::CopierDessinSlot, "nothing");
    // Both desktop hooks report failure when empty, so a caller can tell that nothing was opened.
    DeclarerSeul("ServicesBureau", "OuvrirFichier", ServicesBureau::OuvrirFichier, "nothing, and failure");
    DeclarerSeul("ServicesBureau", "OuvrirDossier", ServicesBureau::OuvrirDossier, "nothing, and failure");
    {
        // The type and the variable have different names here, and the texts must keep them in
        // that order: type first, then variable.
        Declaration<ServicesCommandes, 44> t("ServicesCommandes", "ServicesDispatch", ServicesDispatch);
        // An empty hook counts as a confirmed dialog, so the command goes on with the options as
        // they stand. SaisirDonnees below does the opposite and cancels, as there would be no
        // entered data to go on with.
        CROCHET(t, AfficherOptions, "the dialog is accepted at once (DialogueAnnule false)");
        CROCHET(t, AfficherFormulaire, "accepted");
        CROCHET(t, AfficherFenetre, "nothing");
        CROCHET(t, AfficherFenetrePrincipale, "nothing");
        CROCHET(t, PreparerFenetreCarte, "nothing");
        CROCHET(t, FinaliserFenetreCarte, "nothing");
        CROCHET(t, ChoisirFenetreLibre, "nothing");
        CROCHET(t, SauverChargerSession, "nothing");
        CROCHET(t, SaisirDonnees, "the entry is cancelled");
        CROCHET(t, GenererTableau, "nothing is shown");
        CROCHET(t, DessinerFigure, "nothing is drawn");
        CROCHET(t, LancerRecherche, "nothing is found");
        CROCHET(t, EffacerOptionsDates, "nothing");
        CROCHET(t, AfficherResultatsDates, "nothing");
        CROCHET(t, AfficherTexte, "nothing");
        CROCHET(t, ExecuterAutre, "nothing");
        CROCHET(t, Imprimer, "nothing done");
        CROCHET(t, EnregistrerImageCarte, "nothing done");
        CROCHET(t, EnregistrerImageTableau, "nothing done, and the table picture reports failure");
        CROCHET(t, TitresTableau, "empty");
        CROCHET(t, Copier, "nothing done");
        // Read with the next entry: a window is taken to be open, and it is taken for a chart
        // window, not a table.
        CROCHET(t, DocumentOuvert, "true: a window is taken to be open");
        CROCHET(t, EnregistrerTableau, "false: the active window is taken for a chart window");
        CROCHET(t, ExporterTableur, "nothing");
        CROCHET(t, DialogueFichier, "cancelled");
        CROCHET(t, EnvoyerParEmail, "nothing is sent");
        CROCHET(t, DemarrerProgramme, "nothing");
        CROCHET(t, OuvrirDocument, "nothing");
        // Unlike the neighbouring hooks that only do nothing, this one also has a result to give,
        // and it is failure.
        CROCHET(t, OuvrirPageWeb, "nothing, and the web page reports failure");
        CROCHET(t, AfficherAide, "nothing");
        CROCHET(t, VerifierFichiersAide, "nothing is looked for");
        CROCHET(t, AfficherDocumentAide, "nothing");
        CROCHET(t, ExecuterCommandeClavier, "nothing");
        CROCHET(t, ArreterAnimation, "nothing");
        CROCHET(t, MajPalette, "nothing");
        CROCHET(t, Quitter, "nothing");
        CROCHET(t, Bip, "nothing");
        CROCHET(t, AfficherAstuce, "nothing");
        CROCHET(t, MettreAstuceEnAttente, "nothing: no tip is left");
        CROCHET(t, ReglerChronocrates, "accepted, the options as they are");
        CROCHET(t, ReglerDasas, "accepted, the options as they are");
        CROCHET(t, ViderCompteurListe, "nothing");
        // -1 stands for no level button, since 0 is itself a valid slot.
        CROCHET(t, SlotBoutonNiveau, "-1: the tables keep the levels of the chart");
        // The permissive answer: while the hook is empty, it refuses no command.
        CROCHET(t, CommandeDisponible, "true: every command may run");
    }
    {
        Declaration<EtatFenetres::ServicesEtat, 4> t("EtatFenetres::ServicesEtat", "EtatFenetres::Services",
                                                     EtatFenetres::Services);
        CROCHET(t, SauverPasPalette, "nothing");
        CROCHET(t, RestaurerPasPalette, "nothing");
        CROCHET(t, RafraichirPalette, "nothing");
        CROCHET(t, CreerFenetreCarte, "nothing");
    }
    {
        // A table with a single member still takes a Declaration and a count of 1, because the
        // hook is a member of a structure and not a function object on its own.
        Declaration<ServicesFenetresPrincipalesType, 1> t("ServicesFenetresPrincipalesType",
                                                          "ServicesFenetresPrincipales", ServicesFenetresPrincipales);
        CROCHET(t, Arranger, "nothing");
    }
    {
        Declaration<ServicesMenusPopupType, 9> t("ServicesMenusPopupType", "ServicesMenusPopup", ServicesMenusPopup);
        // Not the AfficherListe of the keyboard's table: this one gives back a result, false while
        // empty.
        CROCHET(t, AfficherListe, "false");
        CROCHET(t, DessinerCouronneZodiaque, "nothing");
        CROCHET(t, ActionSaisie, "nothing");
        CROCHET(t, SaisieVisible, "false");
        CROCHET(t, ActionPoint, "nothing");
        CROCHET(t, ActionGrille, "nothing");
        CROCHET(t, ActionUranien, "nothing");
        CROCHET(t, ActionPanneau, "nothing");
        // Reports true although nothing was copied, so the result alone does not prove a copy.
        CROCHET(t, CopierTexteActif, "nothing (true)");
    }
    {
        Declaration<ServicesPostMenu, 16> t("ServicesPostMenu", "ServicesParametres", ServicesParametres);
        // The fallback has two stages: the dispatcher's hook of the same name is tried first, and
        // nothing happens only when that one is empty too.
        CROCHET(t, SaisirDonnees, "ServicesDispatch.SaisirDonnees of the chart command when installed, else nothing");
        CROCHET(t, AfficherSousDialogue, "nothing");
        CROCHET(t, Trutine, "no candidate");
        CROCHET(t, AfficherDonneesPalette, "nothing");
        CROCHET(t, MajPaletteCartes, "nothing");
        CROCHET(t, RestaurerDatesCartes, "nothing to restore");
        CROCHET(t, AppliquerPasCartes, "nothing (true)");
        // This hook and the next share one text, since the captions have to name the same levels
        // that the entry uses.
        CROCHET(t, SetNiveauxSaisie, "level 0 natal, level 1 the derived chart, level 2 the third level when chosen");
        CROCHET(t, LegendesNiveaux, "level 0 natal, level 1 the derived chart, level 2 the third level when chosen");
        CROCHET(t, Message, "nothing shown");
        // A rough width in place of a measured one: a text of 20 characters counts as 20 x 90 =
        // 1800 twips, or 120 pixels at 15 twips a pixel.
        CROCHET(t, LargeurTexte, "90 twips a character");
        // In twips, like the text width: 1024 pixels x 15 twips = 15360.
        CROCHET(t, HauteurEcran, "15360 (1024 pixels)");
        CROCHET(t, ChoisirDossier, "cancelled");
        // Without a birth time the fallback thus covers 18 points: 0 to 16, and 18. A hook
        // installed here replaces the whole rule, the exceptions included.
        CROCHET(t, PointMasqueSansHeure,
                "the points 0 to 18 but point 17; never the angles 19 to 23 nor the extra points");
        // When the request passes to the dispatcher's help, the topic goes through but the format
        // flag is lost.
        CROCHET(t, AfficherAide,
                "ServicesDispatch's help topic when installed (the format flag is not used), else nothing");
        CROCHET(t, DialogueOptionsDisponible, "every entry's dialog can be shown");
    }
    {
        Declaration<CDNewReg::ServicesInstallation, 3> t("CDNewReg::ServicesInstallation", "CDNewReg::ServicesInstall",
                                                         CDNewReg::ServicesInstall);
        CROCHET(t, Progression, "nothing shown");
        CROCHET(t, Fin, "nothing shown");
        CROCHET(t, VerifierDossierCartes, "nothing");
    }
    {
        // Three of the hooks give sizes, for which empty means a ratio of 0; the orientation has
        // no empty value and falls back to 1.
        Declaration<RequetesDessin::ServicesRequetes, 4> t("RequetesDessin::ServicesRequetes",
                                                           "RequetesDessin::Services", RequetesDessin::Services);
        CROCHET(t, TailleImageNiveau, "an empty size (ratio 0)");
        CROCHET(t, TailleFiches, "an empty size (ratio 0)");
        CROCHET(t, TailleVueAgrandie, "an empty size (ratio 0)");
        CROCHET(t, OrientationImprimante, "1");
    }
    {
        Declaration<ServicesPaletteType, 7> t("ServicesPaletteType", "ServicesPalette", ServicesPalette);
        // False is an answer here, not a failure: it selects the other palette.
        CROCHET(t, ChoisirPalette, "false (the other one)");
        CROCHET(t, ConstruirePalette, "nothing");
        CROCHET(t, MontrerPalette, "nothing");
        CROCHET(t, AppliquerTamponPalette, "nothing");
        // ServicesParametres has a hook of the same name; filling one table does not fill the
        // other.
        CROCHET(t, AfficherDonneesPalette, "nothing");
        CROCHET(t, AvanceTempsSphere, "nothing");
        CROCHET(t, MemoriserPasAvance, "nothing: the graph of dates leaves the time advance");
    }
    {
        Declaration<TableCommandes::ServicesTable, 4> t("TableCommandes::ServicesTable", "TableCommandes::Services",
                                                        TableCommandes::Services);
        CROCHET(t, EcolesDisponibles, "false");
        CROCHET(t, NombreDocumentsPdf, "0");
        CROCHET(t, NomManuelPdf, "empty (none)");
        // The inner quotes belong to the text: they show that the fallback is this literal code
        // and not a description.
        CROCHET(t, CodeModule, "\"DMO\"");
    }
    {
        Declaration<VueAgrandie::ServicesVue, 4> t("VueAgrandie::ServicesVue", "VueAgrandie::Services",
                                                   VueAgrandie::Services);
        // Without a loaded picture nothing is drawn, so installing Montrer alone is not enough to
        // get an enlarged view.
        CROCHET(t, Charger, "nothing (no picture: nothing is drawn)");
        CROCHET(t, Montrer, "nothing");
        // The one hook of this table whose fallback acts: it can create a chart window when none
        // is free.
        CROCHET(t, ActiverFenetreCarte, "a chart window is made current (AS::ChoisirFenetreLibre with creation)");
        CROCHET(t, Cacher, "nothing");
    }
    // "(global)" fills the place of the namespace for hooks declared outside any.
    DeclarerSeul("(global)", "TerminerProgramme", TerminerProgramme, "nothing");
    DeclarerSeul("(global)", "FermerAide", FermerAide, "nothing (no help window is closed at quit)");
    // The text names the function this hook is given at once, and not what happens while it is
    // empty as for the others.
    DeclarerSeul("(global)", "PeintreRoue", PeintreRoue, "set at once to the chart drawing (Dessin::DessinerCarte)");
}

}  // namespace Crochets
