#pragma once
// The pop-up text window's rules, apart from its widgets: the size a window takes for the text of
// its rich-text box, and where the pop-up window's box and buttons go for a window size. All
// lengths are twips (1440 an inch). The window (windows/FrmShowPopUp.h) measures its text
// with its own font and applies the numbers; the tests drive the rules with a measurer of their
// own.

#include "core/PostMenuGestion.h"  // ChargementEnCours

#include <QString>
#include <cstdint>
#include <functional>

// Width and height that a window's borders and caption take (twips), set at start-up.
inline float LargeurBordsFenetre = 120;
inline float HauteurBordsFenetre = 190;

namespace AS {

// How text is measured in the window's font: the width of a text, and the width and height of
// "X", in twips; the screen's size in twips.
struct MesuresPopUp {
    std::function<double(const QString&)> LargeurTexte;
    double largeurX = 0;
    double hauteurX = 0;
    double largeurEcran = 0;
    double hauteurEcran = 0;
};

struct TailleFenetre {
    int32_t largeur = 0;
    int32_t hauteur = 0;
};

// The outer size of a window for the text of its box: wrapped at a width that grows with the
// text's length when `retour`, each line whole otherwise; the whole screen's 90 % when
// `pleineTaille`. The text's lines end with CR LF (a lone LF counts as a line end too).
TailleFenetre DimensionnerPopUp(const QString& texte, bool retour, bool pleineTaille, const MesuresPopUp& m);

// Places of the pop-up window's controls for its outer size.
struct DispositionPopUp {
    int32_t largeurTexte = 0;
    int32_t hauteurTexte = 0;
    int32_t hautBoutons = 0;
};
DispositionPopUp DisposerPopUp(int32_t largeurFenetre, int32_t hauteurFenetre);

}  // namespace AS
