#pragma once
// The command classes: the one way the program asks what kind a command is (a wheel, a date
// search, a table, a text ...). Each class is a named set of command numbers read from
// donnees/ClassesCommandes.tsv (by the reader of shell/TableCommandes.h), some narrowed by the
// start code, the drawing type, the layout, an option or the command being run. The classes
// overlap freely and change nothing. The layers below ask their questions through hooks of their
// own (AS::EstRechercheSpeciale of core/Commandes.h, the options' neighbours, the drawing, the
// derived charts, the eclipses) that the installer answers from here.
//
// The "attente-N" classes say which commands cannot run yet because the part of the program that
// does their work is not built: the menu bar and the popup menus show them disabled, their keys
// beep. The dispatcher itself runs any command it is given (its tests lend it the missing parts).
// The issue that builds part N removes its class from the file.
//
// Installed at start-up into the hook tables of the lower layers by Commandes::InstallerServices
// (shell/InstallationCommandes.h), which also installs ServicesClasses.EstPageGraphique (the chart
// windows' page kind of the drawing layer).

#include <QString>
#include <cstdint>
#include <functional>

namespace ClassesCommandes {

// The command belongs to the named set of the classes file (false for an unknown name).
bool DansEnsemble(const QString& nom, int32_t commande);
// The number of the part of the program a command waits for (its "attente-N" class), 0 when the
// command can run (and for numbers outside 0..999).
int16_t PartieAttendue(int32_t commande);

// Services of subsystems not built here, installed by their owners.
struct ServicesClasses {
    // Chart windows: the current page is a graphic page. Default: false.
    std::function<bool()> EstPageGraphique;
    // Table windows: the current table window's descriptor holds 1 in its backward-search
    // field. Default: false.
    std::function<bool()> RechercheArriereTableau;
};
inline ServicesClasses Services;

}  // namespace ClassesCommandes

namespace AS {

// The work of the command is built: it is in no "attente-N" class.
bool EstCommandeConstruite(int32_t commande);
bool EstCommandeRoue(int16_t commande);
bool EstDessinCarte(int16_t commande);
bool EstCommandeNatale(int16_t commande);
bool EstCommandeHelio(int16_t commande);
bool EstAspectarianHelio(int16_t commande);
bool EstCarteLocale(int16_t commande);
bool EstCarteSansMaisons(int16_t commande);
// With SortieRecherche 4 some date searches give a graph too.
bool EstSortieGraphique(int16_t commande);
bool EstCommandeChoixDessin(int16_t commande);
// 74 and 604, unless the drawing type is a square or a dial type.
bool EstTransitsComplets(int16_t commande);
// OptInt(190) is 1, the command gives complete transits and the layout is 0, 1, 4, 6 or 7.
bool EstTransitsAvecOption(int16_t commande);
bool EstRechercheDates(int16_t commande);
bool EstRechercheDatesNatal(int16_t commande);
// 296 too under start code 295.
bool EstRechercheAvecTheme(int16_t commande);
bool EstRechercheDirections(int16_t commande);
// Any command while CommandeCourante is 336.
bool EstThemeNodalSolaire(int16_t commande);
bool EstCompositeOuHelio(int16_t commande);
bool EstComposite(int16_t commande);
bool EstCompositeSynastrie(int16_t commande);
// The chart of the current chart window (CommandeFenetre) starts from a composite.
bool EstDepartComposite();
// The same for any chart command.
bool EstDepartCompositeDe(int16_t commande);
// Any command while CommandeCourante is 104 or 33.
bool EstTransitsOuHoraire(int16_t commande);
bool EstCycleGraphique(int16_t commande);
bool EstRevolution(int16_t commande);
bool EstDirectionProgression(int16_t commande);
// Any command while CommandeCourante is 357.
bool EstStatistique(int16_t commande);
bool EstCommandeUranienne(int16_t commande);
bool EstCarteUranienne(int16_t commande);
bool EstPhasesLunaires(int16_t commande);
// 335 only when the start code is not 265.
bool EstPhaseOuNodal(int16_t commande);
bool EstListeLunaisons(int16_t commande);
// The date searches are lists when SortieRecherche is not 4.
bool EstCommandeListe(int16_t commande);
bool EstCommandeTableau(int16_t commande);
bool EstCommandeNonRoue(int16_t commande);
bool EstTexteStandard(int16_t commande);
bool EstTexteUtilisateur(int16_t commande);
bool EstTexteAuteurs(int16_t commande);
bool EstTexteModule(int16_t commande);
bool EstTexteDatesTransits(int16_t commande);
bool EstCommandeTexte(int16_t commande);
bool EstTexteNonDate(int16_t commande);
bool EstPasCarte(int16_t commande);
bool EstPasTemps(int16_t commande);
// Under start code 317 the date searches of the natal chart that take the date of the search
// itself as their technique date (false under any other start code).
bool EstRechercheSpecialeDeClasse(int16_t commande);
bool EstBasculeAffichage(int16_t commande);
// The level commands (43, 60-62, 340-342) count when `avecNiveaux`.
bool EstNavigation(int16_t commande, bool avecNiveaux);
bool EstCommandeSurCarteAffichee(int16_t commande);
// Slot 2, a table command of the level-2 kind being run, on a phase or nodal chart.
bool EstTableauNiveau2Special(int16_t slot, int16_t commande);
// False for the searches and maps drawn upright, and for every command while a graduated strip
// is shown or the page is a graphic page.
bool EstPaysageParDefaut(int16_t commande);
// The tab of the palette's table strip that shows a table command (-1 none), and its inverse
// (254 for a tab without a command).
int16_t OngletDeCommande(int16_t commande);
int16_t CommandeDOnglet(int16_t onglet);
// The backward-search state of the chart command CommandeCarte.
bool EtatOptionRecherche();

}  // namespace AS
