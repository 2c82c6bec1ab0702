#pragma once
// The menus and the chart-file commands of the two entry forms, kept apart from their widgets.
//
// The menus "Thèmes" (men0), "Rechercher" (MenEdi), "Initialisation-Données" (MenIni), and in the
// full form "Choix" (men95) and "Conv" (mnuConv), are rows of a table compiled in from
// donnees/MenusSaisie.tsv (item, level, caption recipe, shortcut, the entry kinds and forms that
// offer it, help context, action). One loop captions them in the language in use, one shows them
// for the entry kind, and one dispatcher runs the chosen item on the entry model (charts/Saisie.h):
// new chart, open, save, save as, the search, the level fillers, the Julian calendar. The small
// level buttons (CmdIniH, CmdIni1..3, CmdIniDel), the chart-file button and labels of a level
// and the four command labels of the simplified form run the same routines.
//
// Owns: EtatMenusSaisie (what the form's menu bar and level buttons show) and ServicesMenusSaisie
// (what the commands ask of other windows; least answers noted). The entry forms
// (charts/forms/MenusFenetreSaisie) install the exchange window; the start-up installs the tool-tip
// switch and the two captions of the chart titles; the chart list of a file, the name search and
// the chart browser come from their owners.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// ---- The table of menu items ---------------------------------------------------------------------
enum class MenuSaisie : int16_t { Themes = 0, Rechercher = 1, Initialisation = 2, Choix = 3, Conv = 4 };
inline constexpr int kNombreMenusSaisie = 5;

enum class FormesMenu : int16_t { Deux, Pleine, Simplifiee };

struct ElementMenuSaisie {
    MenuSaisie menu = MenuSaisie::Themes;
    int16_t item = 0;
    int16_t niveau = -1;            // the level the item acts on, -1 none
    QString legende;                // the caption recipe ("-" a separator)
    QString raccourci;              // "Ctrl+N", empty for none
    QList<int16_t> types;           // entry kinds that offer the item
    bool tousSaufZero = false;      // "*": every kind but 0
    bool tous = false;              // "all": every kind
    FormesMenu formes = FormesMenu::Deux;
    QString condition;              // "", "files", "codes", "gam"
    int32_t aide = 0;
    QString action;                 // "nouveau", "ouvrir", ... empty for a separator
    int16_t argument = -1;          // the source level of a copy or an exchange
    bool separateur() const { return legende == QLatin1String("-"); }
};

namespace MenusSaisieTable {

// Reads the table; a broken row is skipped with a message "line n: why" in `erreurs`.
QList<ElementMenuSaisie> Lire(const QByteArray& tsv, QStringList* erreurs = nullptr);
// The shipped table (read once).
const QList<ElementMenuSaisie>& Elements();
// The row of an item, nullptr when the menu has no such item.
const ElementMenuSaisie* Element(MenuSaisie menu, int16_t item);
// The number of items of a menu (the highest item + 1).
int NombreElements(MenuSaisie menu);

}  // namespace MenusSaisieTable

// ---- What the menu bar and the level buttons show -----------------------------------------------
struct EtatElementMenuSaisie {
    QString legende;
    QString raccourci;
    bool separateur = false;
    bool visible = false;
    bool coche = false;
    int32_t aide = 0;
};

struct EtatMenuSaisieBarre {
    QString legende;
    bool visible = false;
    std::vector<EtatElementMenuSaisie> elements;   // index = item
};

// The small level buttons, in this order in each level's array.
enum BoutonNiveau : int16_t { kIniH = 0, kIni1 = 1, kIni2 = 2, kIni3 = 3, kIniDel = 4 };

struct EtatMenusSaisie {
    std::array<EtatMenuSaisieBarre, kNombreMenusSaisie> menus;
    // Visibility of CmdIniH, CmdIni1, CmdIni2, CmdIni3, CmdIniDel of each level.
    std::array<std::array<bool, 5>, 3> boutons{};
    // Tags of the copy buttons CmdIni1..3 ("True" shown by the set-up, "False" hidden).
    std::array<std::array<QString, 3>, 3> tagsCopie{};
    // Tops of the five level buttons (twips), after the stacking.
    std::array<std::array<int32_t, 5>, 3> hauts{};
};
inline EtatMenusSaisie MenusFormSaisie;

// ---- What the commands ask of other windows -----------------------------------------------------
struct ServicesMenusSaisieType {
    // The charts of the level's chart file in the list chooser, the chosen one put into the level
    // (the name button's click). Default: nothing is listed.
    std::function<void(int16_t niveau)> ListerNomsFichier;
    // The name search (decipher flag, scope 0 to 3, level). Default: nothing is searched.
    std::function<void(bool dechiffrer, int16_t portee, int16_t niveau)> ChercherNom;
    // The chart exchange window between two chart files; true when closed with OK.
    // Default: nothing is exchanged (false).
    std::function<bool(const QString& fichier0, const QString& fichier1)> EchangerFichiers;
    // The level's chart browser moved on by one chart; false when it stood on the last chart.
    // Default: false.
    std::function<bool(int16_t niveau)> CarteSuivante;
    // Tool tips are wanted. Default: true.
    std::function<bool()> InfoBullesActives;
    // The tool tip of the present-moment button ("Initialiser ... (town country)") and the copy
    // caption of a level ("Copier les données du 'Natal'"). Default: text 2339 before its "^"
    // with the usual town and country; text 2212 with the level's name.
    std::function<QString()> LibelleInitHeureActuelle;
    std::function<QString(int16_t niveau)> LibelleCopierDonnees;
};
inline ServicesMenusSaisieType ServicesMenusSaisie;

namespace S0A {

// ---- Captions and set-up of the menus ----
// The level's name: text 2203, 2204 or 2120.
QString NomNiveauSaisie(int16_t niveau);
// The caption of an item from its recipe.
QString LegendeElementMenu(const ElementMenuSaisie& e);
// Captions of every menu and item (the window's caption routine calls it).
void LibellerMenusSaisie();
// Whether item `item` of "Initialisation-Données" is offered for the entry kind.
bool MenuIniVisible(int16_t item);
// Menus, check marks and level buttons for the entry kind and the form in use.
void AfficherMenusSaisie();
// The copy buttons shown stacked under "H" (tops in twips), CmdIniDel under them in the
// simplified form.
void EmpilerBoutonsInit();

// ---- The commands ----
void ExecuterMenuSaisie(MenuSaisie menu, int16_t item);
void CliquerBoutonNiveau(BoutonNiveau bouton, int16_t niveau);
// Remembers the chart file of a level in its chart slot and in the file settings.
void MemoriserFichierNiveau(int16_t niveau);
// The main window's popup of the ten recent chart files.
void MenuFichiersRecents();
// The chart-file button: the chooser, then the chart list of the chosen file.
void CliquerFichier(int16_t niveau);
// The right button on the chart-file button (or on "Ouvrir"/"Sauver Sous" of the simplified
// form, `sauver` for the latter).
void ClicDroitFichier(int16_t niveau, bool sauver);
// A double click on the folder label: the same file name in the user's chart folder.
void DoubleCliquerDossier(int16_t niveau);
// The tool tip of the name button after the file label changed; empty when tool tips are off.
QString InfoBulleNomFichier(int16_t niveau);
// Saves the current level's chart into its chart file (`choisir`: the chooser first). False when
// nothing was saved (DialogueAnnule set after a cancel or a missing name).
bool EnregistrerCarteNiveauForm(bool choisir);
// The command labels of the simplified form.
void CliquerNouveau(int16_t niveau);
void CliquerAncien(int16_t niveau);
void CliquerOuvrir(int16_t niveau);
void CliquerSauverSous(int16_t niveau);
// Re-saves every chart of the natal chart file with fresh coordinates and offset ("Conv"
// item 0). A chart that keeps leaving a message is tried at most kEssaisConversion times and
// then left as it was. The number of charts saved.
inline constexpr int kEssaisConversion = 3;
int32_t ConvertirCoordonneesFichier();

}  // namespace S0A

namespace SA {

// The chart exchange between the natal and level-2 chart files (text 5326 when they are one).
void EchangerCartes();
// The conversion of the natal chart file: AAF or QCK into a chart file, a chart file into QCK.
void ConvertirFichierCartes();

}  // namespace SA
