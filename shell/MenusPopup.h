#pragma once
// The popup menus of the main window: their loading at the end of start-up and the actions of
// their items.
//
// Loading (ChargerMenus) reads donnees/MenusContextuels.tsv (how many items each menu has, the
// captions and tags of the fixed rows, as caption expressions over the texts by number, and the
// command whose work a row does) into the shared model core/MenusContextuels.h. The windows that
// show a menu re-caption it for the clicked object and ask ServicesMenus.Afficher (installed by
// the main window), which shows it and calls Cliquer with the chosen row.
//
// Actions (Cliquer): the chart-background menu, the Uranian figures submenu, the palette's name
// menu and the grid menu's output rows run here through the dispatch; the rest is asked of the
// subsystems that own it through ServicesMenusPopup (least answers noted per entry).

#include "core/MenusContextuels.h"
#include "shell/EtatDispatch.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// ---- State of the popup menus ----
// Highest item created so far in the menus made when shown (-1: only item 0).
inline int16_t DernierItemMenuDiv = -1;
inline int16_t DernierItemMenuOutil = -1;
// The points of the crown lists 100 and 101 (the list itself is CouronneZodiaque).
inline std::array<int16_t, 2> PointsListe{};
// Drawing kind of the crown list (background row 8 sets 5).
inline int16_t GenreCouronne = 0;
// True while a background-menu action runs.
inline bool ActionFondEnCours = false;

namespace MenusPopup {

// ---- The data of the fixed rows ----
struct LigneMenu {
    MenuContextuel menu = MenuContextuel::Hlv;
    int16_t rang = 0;
    QString legende;        // caption expression
    QString tag;            // empty: no tag written
    QString condition;      // "", "J", "carte=n", "code=n"
    QString autre;          // the other caption of a carte= / code= condition
};
// A row that does the work of a command (a table, a list, a search of a part of the program): it
// is disabled while the command waits (shell/ClassesCommandes.h). `objet`: the kind of clicked
// object (ObjetClique.Kind) the row does that work for, -1 any.
struct CommandeRang {
    MenuContextuel menu = MenuContextuel::Hlv;
    int16_t rang = 0;
    int16_t commande = 0;
    int16_t objet = -1;
};
struct Catalogue {
    std::array<int16_t, kNombreMenusContextuels> tailles{};
    std::vector<LigneMenu> lignes;
    std::vector<CommandeRang> commandes;
};
Catalogue LireCatalogue(const QString& texte, QStringList* erreurs = nullptr);
const Catalogue& CatalogueLivre();
// The caption of an expression in the current language; false in `ok` when it cannot be read.
QString EvaluerLegende(const QString& expression, bool* ok = nullptr);
// The menu of a name ("Hlv", "Fond" ...); false when none.
bool MenuDeNom(const QString& nom, MenuContextuel& menu);

// Fills every popup menu from the catalogue (captions, tags, visible and enabled states).
// `jeuxOptions`: the option sets can be offered (command 269 can run).
// The help context of the items of a chart point's menu.
inline constexpr int32_t kAideMenuPoint = 4200;
void ChargerMenus(const Catalogue& catalogue, bool jeuxOptions);
// The same from the shipped catalogue, asking the command table about command 269.
void PopUpMenusLoad();

// The row can act now: false when the shipped catalogue gives it a command that waits for a part
// of the program not built yet (for the clicked object's kind).
bool RangConstruit(MenuContextuel menu, int16_t rang);
// The action of a chosen row (sousMenu: the row of MnuPla item 4's submenu). A row that cannot act
// yet is refused with a beep.
void Cliquer(MenuContextuel menu, int16_t rang, bool sousMenu = false);
// The common ending of the chart-list actions.
void AfficherListeMenu(bool montrer, int16_t rang);

}  // namespace MenusPopup

struct ServicesMenusPopupType {
    // The chart lists around the wheel and their output rows (zoom, print, save, option sets);
    // true when a list was shown. Default: false.
    std::function<bool(bool montrer, int16_t rang)> AfficherListe;
    // The crown of the zodiac redrawn with CouronneZodiaque. Default: nothing.
    std::function<void()> DessinerCouronneZodiaque;
    // The entry form: recent files, countries, towns and charts (MnuFichier, MnuPay, MnuVil, and
    // MnuNom while the entry form is shown). Default: nothing. (MnuOutil, the values of a palette
    // field, fills the date components and goes to ServicesPalette.AppliquerTamponPalette.)
    std::function<void(MenuContextuel menu, int16_t rang)> ActionSaisie;
    // The entry form is shown (MnuNom then fills it). Default: false.
    std::function<bool()> SaisieVisible;
    // The point-menu rows that read texts, tables and searches of the subsystems above
    // (every row but 1 and 3). Default: nothing.
    std::function<void(int16_t rang)> ActionPoint;
    // The grid-menu rows that act on the table window (every row but 10, 11 and 15). Default: nothing.
    std::function<void(int16_t rang)> ActionGrille;
    // The Uranian dial and midpoint menus (MnuHlv, MnuDiv). Default: nothing.
    std::function<void(MenuContextuel menu, int16_t rang)> ActionUranien;
    // Command panels, emblem and logos (MnuMetr, MnuRosace, MnuLogoCart, MnuLogoTab). Default: nothing.
    std::function<void(MenuContextuel menu, int16_t rang)> ActionPanneau;
    // The text of the focused text box put on the clipboard as plain text; false on failure with
    // the reason. Default: nothing (true).
    std::function<bool(QString& erreur)> CopierTexteActif;
};
inline ServicesMenusPopupType ServicesMenusPopup;
