#pragma once
// The layout of a table window, in twips, as numbers: the grid sized after its rows and columns
// within the main window, the logo at the top right, the four heading labels fitted to the width
// left (one font size for all four, from 11 down to 7 points) and stacked above the grid, and the
// window's height. The measures of texts come from the caller (a font's metrics in the window, a
// recording measure in the tests), so the rules can be checked without a screen.
//
// Used by FrmDonne when a table is shown and when its window is resized. Owns nothing.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace DispositionTableau {

// ---- The grid's size after its content ----
struct EntreeGrille {
    int lignes = 0;                 // rows of the grid, the header row included
    int hauteurLigne = 0;           // height of the header row
    std::vector<int> largeurs;      // widths of the visible columns
    int hauteurPrincipale = 0;      // the main window
    int largeurPrincipale = 0;
    int slot = 0;                   // the window's slot (its cascade step is 200 twips)
    int hautGrille = 0;             // the grid's top in its window
};
struct TailleGrille {
    int largeur = 0;
    int hauteur = 0;
    // 0 the grid fits; 1 too wide; 2 too tall; 3 both (room is kept for the scroll bars).
    int16_t defilement = 0;
};
TailleGrille AjusterGrille(const EntreeGrille& e);

// The window's height: the grid and 500 twips below it, within the main window's height less the
// window's top and 1000.
int HauteurFenetre(int hauteurGrille, int hautGrille, int hauteurPrincipale, int hautFenetre);

// The grid's size when the window is resized by the user (maximised, or resized before).
struct TailleRedimension {
    int largeur = 0;
    int hauteur = 0;
};
TailleRedimension Redimensionner(int largeurFenetre, int hauteurFenetre, int hautGrille, int largeurBord,
                                 int hauteurBord, int16_t defilement);

// ---- The head of the window: logo and heading labels ----
// The smallest size of the labels at which a caption is still fitted to the width; below it (7
// points) the captions wrap.
inline constexpr double kTailleEnTeteMin = 8;
// Whether the table of `commande` shows the logo (with `codeDemarrage`, the program's start
// code). The logo switched off in the file settings is the caller's test.
bool LogoPourCommande(int16_t commande, int16_t codeDemarrage);

struct EntreeEnTete {
    int largeurFenetre = 0;
    int largeurBord = 0;            // a sizable window's frame
    int marge = 0;                  // the labels' and the logo's distance from the window's sides
    bool logoCommande = true;       // the logo is not switched off in the file settings
    bool logoMontre = false;        // the table's command shows it (LogoPourCommande)
    int largeurLogo = 0;
    int hauteurLogo = 0;            // a shown logo stands above the grid as the labels do
    std::array<QString, 4> textes;  // captions of the four labels
    std::array<bool, 4> visibles{};
    // Width of a caption at a font size (points), and the height of a label holding it, word
    // wrapped within `largeur`.
    std::function<int(const QString& texte, double taille)> largeurTexte;
    std::function<int(const QString& texte, double taille, int largeur)> hauteurTexte;
};
struct EnTete {
    bool logoChange = false;        // the logo's visibility is set (not when switched off)
    bool logoVisible = false;
    int gaucheLogo = 0;
    int gaucheEtiquettes = 0;       // left of every label
    int largeurEtiquettes = 0;      // width given to every visible label
    double taille = 11;             // font size of the four labels
    std::array<int, 4> hauts{};     // top of each label (0 for a label that takes no room)
    std::array<int, 4> hauteurs{};  // height of each label that takes room, else 0
    int hautGrille = 0;             // below the labels, and below the logo when it is shown
};
EnTete DisposerEnTete(const EntreeEnTete& e);

// The window width at which the widest visible caption of the head holds on one line at 8 points,
// the smallest size the fitting tries before the captions wrap: that caption, the logo beside it,
// the margins and the frame's borders. A window narrower than this (its grid is narrow) is widened to it
// within the room it has, so that a narrow table does not wrap its head into a column of words.
int LargeurEnTete(const EntreeEnTete& e);

} // namespace DispositionTableau
