/*
 * Answers yes-or-no questions about a command number by looking it up in named sets held by
 * TableCommandes. The predicates mostly go through Dans to DansEnsemble, where the range check
 * sits, and some join the answer with a second set or with globals such as SortieRecherche,
 * CodeDemarrage or CommandeCourante. The same number can therefore change class while the program
 * runs, so an answer must not be kept across a change of those globals. A misspelt set name gives
 * false, not an error.
 */
#include "shell/ClassesCommandes.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/TableCommandes.h"

#include <array>

namespace ClassesCommandes {

bool DansEnsemble(const QString& nom, int32_t commande)
{
    // A negative number cast to size_t would become a huge index, so both ends are checked before
    // test() is called. 254, the value for no command, is within the range and is looked up like
    // any other number.
    if (commande < 0 || commande >= TableCommandes::kBorneCommandes) return false;
    const auto& e = TableCommandes::ClassesLivrees().ensembles;
    const auto i = e.find(nom);
    return i != e.end() && i->second.test(size_t(commande));
}

// Reads the number from an array indexed by command, without a search by name. Since an
// out-of-range number gives 0, EstCommandeConstruite answers true for it; that answer does not
// prove that the command exists.
int16_t PartieAttendue(int32_t commande)
{
    if (commande < 0 || commande >= TableCommandes::kBorneCommandes) return 0;
    return TableCommandes::ClassesLivrees().attente[size_t(commande)];
}

}  // namespace ClassesCommandes

namespace AS {

namespace {

bool Dans(const char* nom, int16_t commande) { return ClassesCommandes::DansEnsemble(QLatin1String(nom), commande); }

// The tabs of the palette's table strip that show a table command.
constexpr std::array<int16_t, 9> kOngletsTableaux{4, 5, 6, 7, 9, 10, 11, 13, 16};

// Tab 4 gives "onglet-4". The result must match the name in the classes file exactly, because an
// unknown name reads as an empty set.
QString NomOnglet(int16_t onglet) { return QStringLiteral("onglet-%1").arg(onglet); }

}  // namespace

bool EstCommandeConstruite(int32_t c) { return ClassesCommandes::PartieAttendue(c) == 0; }
bool EstCommandeRoue(int16_t c) { return Dans("roue", c); }
bool EstDessinCarte(int16_t c) { return EstCommandeRoue(c) || Dans("dessin-carte", c); }
bool EstCommandeNatale(int16_t c) { return Dans("natale", c); }
bool EstCommandeHelio(int16_t c) { return Dans("helio", c); }
bool EstAspectarianHelio(int16_t c) { return Dans("aspectarian-helio", c); }
bool EstCarteLocale(int16_t c) { return Dans("carte-locale", c); }
bool EstCarteSansMaisons(int16_t c) { return Dans("sans-maisons", c); }

bool EstSortieGraphique(int16_t c)
{
    // The mirror of EstCommandeListe: the extra set counts here when SortieRecherche is 4, and the
    // extra set there counts when it is not.
    return Dans("sortie-graphique", c) || (SortieRecherche == 4 && Dans("sortie-graphique-recherche", c));
}

bool EstCommandeChoixDessin(int16_t c) { return Dans("choix-dessin", c); }

bool EstTransitsComplets(int16_t c)
{
    // The drawing type is read from the global TypeDessinCarte, so the answer for one command
    // changes when the user's drawing type does.
    return Dans("transits-complets", c) && !GR::EstDessinCarre(TypeDessinCarte) &&
           !GR::EstDessinCadran(TypeDessinCarte);
}

bool EstTransitsAvecOption(int16_t c)
{
    // Going through EstTransitsComplets brings in its square and dial exclusion too, so the option
    // has no effect on those drawings.
    if (OptInt[190] != 1 || !EstTransitsComplets(c)) return false;
    switch (TypeDisposition) {
    case 0: case 1: case 4: case 6: case 7: return true;
    default: return false;
    }
}

bool EstRechercheDates(int16_t c) { return Dans("recherche-dates", c); }
bool EstRechercheDatesNatal(int16_t c) { return Dans("recherche-dates-natal", c); }

bool EstRechercheAvecTheme(int16_t c)
{
    return Dans("recherche-avec-theme", c) || (CodeDemarrage == 295 && Dans("recherche-avec-theme-295", c));
}

bool EstRechercheDirections(int16_t c) { return Dans("recherche-directions", c); }

bool EstThemeNodalSolaire(int16_t c)
{
    // The second test looks at CommandeCourante and ignores c. A caller asking about a stored
    // level command must expect the running command to decide the answer.
    return Dans("nodal-solaire", c) || Dans("nodal-solaire-courante", CommandeCourante);
}

bool EstCompositeOuHelio(int16_t c) { return Dans("composite-ou-helio", c); }
bool EstComposite(int16_t c) { return Dans("composite", c); }
bool EstCompositeSynastrie(int16_t c) { return Dans("composite-synastrie", c); }
bool EstDepartComposite() { return EstDepartCompositeDe(CommandeFenetre); }
bool EstDepartCompositeDe(int16_t c) { return Dans("depart-composite", c); }

bool EstTransitsOuHoraire(int16_t c)
{
    return Dans("transits-ou-horaire", c) || Dans("transits-ou-horaire-courante", CommandeCourante);
}

bool EstCycleGraphique(int16_t c) { return Dans("cycle-graphique", c); }
bool EstRevolution(int16_t c) { return Dans("revolution", c); }
bool EstDirectionProgression(int16_t c) { return Dans("direction-progression", c); }
bool EstStatistique(int16_t c) { return Dans("statistique", c) || Dans("statistique-courante", CommandeCourante); }
bool EstCommandeUranienne(int16_t c) { return Dans("uranienne", c); }
bool EstCarteUranienne(int16_t c) { return Dans("carte-uranienne", c); }
bool EstPhasesLunaires(int16_t c) { return Dans("phases-lunaires", c); }

bool EstPhaseOuNodal(int16_t c)
{
    return Dans("phase-ou-nodal", c) || (CodeDemarrage != 265 && Dans("phase-ou-nodal-sauf-265", c));
}

bool EstListeLunaisons(int16_t c) { return Dans("liste-lunaisons", c); }

bool EstCommandeListe(int16_t c)
{
    return Dans("liste", c) || (SortieRecherche != 4 && Dans("liste-recherche", c));
}

bool EstCommandeTableau(int16_t c) { return Dans("tableau", c); }

bool EstCommandeNonRoue(int16_t c)
{
    // EstCommandeListe depends on SortieRecherche, so a command of "liste-recherche" counts as a
    // non-wheel through that test only while the output is not 4.
    return EstCommandeTableau(c) || EstListeLunaisons(c) || EstCommandeListe(c) || Dans("non-roue", c);
}

bool EstTexteStandard(int16_t c) { return Dans("texte-standard", c); }
bool EstTexteUtilisateur(int16_t c) { return Dans("texte-utilisateur", c); }
bool EstTexteAuteurs(int16_t c) { return Dans("texte-auteurs", c); }
bool EstTexteModule(int16_t c) { return Dans("texte-module", c); }
bool EstTexteDatesTransits(int16_t c) { return Dans("texte-dates-transits", c); }

bool EstCommandeTexte(int16_t c)
{
    return Dans("texte", c) || EstTexteModule(c) || EstTexteAuteurs(c) || EstTexteUtilisateur(c) ||
           EstTexteStandard(c);
}

bool EstTexteNonDate(int16_t c)
{
    return (EstTexteUtilisateur(c) || EstTexteStandard(c)) && !EstTexteDatesTransits(c);
}

bool EstPasCarte(int16_t c) { return Dans("pas-carte", c); }
bool EstPasTemps(int16_t c) { return Dans("pas-temps", c); }
bool EstRechercheSpecialeDeClasse(int16_t c) { return CodeDemarrage == 317 && Dans("recherche-speciale-317", c); }
bool EstBasculeAffichage(int16_t c) { return Dans("bascule-affichage", c); }

bool EstNavigation(int16_t c, bool avecNiveaux)
{
    return Dans("navigation", c) || (avecNiveaux && Dans("navigation-niveaux", c));
}

bool EstCommandeSurCarteAffichee(int16_t c)
{
    // Passing false keeps the commands found only in "navigation-niveaux" out of this class.
    return OngletDeCommande(c) >= 0 || EstNavigation(c, false) || EstBasculeAffichage(c);
}

bool EstTableauNiveau2Special(int16_t slot, int16_t commande)
{
    // Two commands are involved: CommandeCourante is the table being run, while the argument is
    // the chart command tested for phase or nodal.
    return slot == 2 && Dans("tableau-niveau2-special", CommandeCourante) && EstPhaseOuNodal(commande);
}

bool EstPaysageParDefaut(int16_t c)
{
    if (GRZ::AfficherReglette(c)) return false;
    // An uninstalled hook counts as "not a graphic page", so the decision then falls to the set
    // below.
    if (ClassesCommandes::Services.EstPageGraphique && ClassesCommandes::Services.EstPageGraphique()) return false;
    return !Dans("paysage-exclu", c);
}

// Tries the tabs in the order of kOngletsTableaux, so a command listed under two tabs gets the
// first of them.
int16_t OngletDeCommande(int16_t c)
{
    for (int16_t onglet : kOngletsTableaux)
        if (ClassesCommandes::DansEnsemble(NomOnglet(onglet), c)) return onglet;
    return -1;
}

// Scans upwards and returns the lowest command number of the tab's set. If a tab holds several
// commands, each maps to that tab through OngletDeCommande, but this way back yields just the
// lowest.
int16_t CommandeDOnglet(int16_t onglet)
{
    const auto& e = TableCommandes::ClassesLivrees().ensembles;
    const auto i = e.find(NomOnglet(onglet));
    if (i == e.end()) return kAucuneCommande;
    for (size_t c = 0; c < i->second.size(); ++c)
        if (i->second.test(c)) return int16_t(c);
    return kAucuneCommande;
}

bool EtatOptionRecherche()
{
    // The first set wins: a command in both sets reads the global RechercheArriere, and the table
    // window's hook is not asked.
    if (Dans("option-arriere", CommandeCarte)) return RechercheArriere;
    if (Dans("option-arriere-tableau", CommandeCarte))
        return ClassesCommandes::Services.RechercheArriereTableau &&
               ClassesCommandes::Services.RechercheArriereTableau();
    return false;
}

}  // namespace AS
