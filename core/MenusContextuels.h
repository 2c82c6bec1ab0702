#pragma once
// The popup menus of the program, as data that every layer can read and change.
//
// All popup menus belong to the main window: each is a hidden menu whose items form one array.
// The main window loads their captions at start-up (which items exist, their texts by number,
// their tags) and shows them as real menus; the window that was clicked (a chart window, a
// table window, the entry form, the tool palette ...) re-captions, hides and shows items for the
// object under the mouse just before it asks for the menu, and leaves behind what was clicked
// (ObjetClique, NiveauClique, RayonClic). The chosen item's handler (the main window's) then runs
// inside the call that showed the menu, on the user-interface thread.
//
// The model lives here, in the lowest layer, so that the chart windows (windows/), the entry
// forms (charts/forms) and the main window (windows/FrmPelwick) share one copy without an upward include.
// Installed by the main window: ServicesMenus.Afficher.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The fifteen popup menus (top-level menu names of the main window in brackets).
enum class MenuContextuel : int16_t {
    Hlv,        // MnuHlv: an Uranian dial in a chart window
    Fichier,    // MnuFichier: the chart-file box of the entry form (recent chart files)
    Nom,        // MnuNom: the name line of the tool palette
    Pay,        // MnuPay: the country box of the entry form (recent countries)
    Vil,        // MnuVil: the town box of the entry form (recent towns)
    Fond,       // MnuFond: the background of a chart
    Pla,        // MnuPla: a point, sign, house or aspect of a chart (item 4 has the submenu PpMnFdUr)
    Gri,        // MnuGri: the grid of a table window
    Txt,        // MnuTxt: a text box or rich-text box
    Metr,       // MnuMetr: a button panel
    Rosace,     // MnuRosace: an emblem figure
    LogoCart,   // MnuLogoCart: the logo of a chart picture
    LogoTab,    // MnuLogoTab: the logo of a table window
    Div,        // MnuDiv: a point or midpoint of a dial or midpoint display (items made when shown)
    Outil,      // MnuOutil: a date or coordinate field of the tool palette (items made when shown)
};
inline constexpr int kNombreMenusContextuels = 15;

// One item of a popup menu (the properties of a menu control that carry meaning).
struct EntreeMenuContextuel {
    QString Caption;          // "-" is a separator
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;
    QString Tag;
    int32_t ContexteAide = 0;  // the help page F1 opens on the highlighted item (0: none)
};

struct MenuContextuelModele {
    QString Tag;                                   // the top-level menu's tag
    std::vector<EntreeMenuContextuel> Entrees;     // the item array, index = item number
    std::vector<EntreeMenuContextuel> SousMenu;    // MnuPla item 4's submenu PpMnFdUr; else empty
};

inline std::array<MenuContextuelModele, kNombreMenusContextuels> MenusContextuels{};

inline MenuContextuelModele& Menu(MenuContextuel m) { return MenusContextuels[static_cast<size_t>(m)]; }

// ---- What the showing code leaves behind for the handlers ----
// The chart object under the mouse: Index (point 0-46, sign, house, aspect entry or part/star
// number; -1 none), Index2 (second point of a pair) and Kind: 0 nothing, 1 sign, 2 point,
// 3 house, 4 aspect of ListeAspects, 5 Arabic part or fixed star.
struct ObjetCliqueType {
    int16_t Index = -1;
    int16_t Index2 = -1;
    int16_t Kind = 0;
};
inline ObjetCliqueType ObjetClique;
inline int16_t NiveauClique = 0;     // window level (0-3) of the chart the clicked object belongs to
inline float RayonClic = 0.0f;       // distance of the last click from the wheel's centre, chart units

// ---- Showing a menu ----
struct ServicesMenusContextuels {
    // Shows the menu at the mouse, as its items now stand, and runs the chosen item's handler
    // before it returns. Default: no menu is shown and nothing runs.
    std::function<void(MenuContextuel menu)> Afficher;
};
inline ServicesMenusContextuels ServicesMenus;
