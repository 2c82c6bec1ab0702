#pragma once
// The face of a panel button, computed apart from any window: a two-colour gradient at 132
// degrees with a thin border, four softened corner pixels, and a caption of one or two lines.
// Tiles (the function screen) go from the back colour darkened to lightened by 1.2 with a left
// caption; bar buttons from the chart background to its shade by 1.05 with a centred caption.
// Lengths in twips; the window measures the text (a width and the height of one line).

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace Metro {

struct LigneLegende {
    QString texte;
    float gauche = 0;
    float haut = 0;
};

struct FaceBouton {
    int32_t debut = 0;          // gradient colours, &H00BBGGRR
    int32_t fin = 0;
    int32_t bord = 0;
    int32_t coins = 0;
    bool coinsAdoucis = true;   // not with plain buttons (OptInt(210) = 1)
    int32_t couleurTexte = 0;
    bool italique = false;
    QString infoBulle;
    std::vector<LigneLegende> lignes;
};

// The width of a text in twips, as the window's font measures it.
using LargeurTexte = std::function<float(const QString&)>;

// Splits a tag "caption|tool tip" (trimmed; without "|" both are the whole text).
void SeparerTag(const QString& tag, QString& legende, QString& infoBulle);
// The caption's lines and their places for a button of a width and height.
std::vector<LigneLegende> DisposerLegende(const QString& legende, float largeur, float hauteur, bool tuile,
                                          const LargeurTexte& mesure, float hauteurLigne);
// The face of a tile of the function screen (back colour of the button, of the window).
FaceBouton FaceTuile(const QString& tag, int32_t fond, int32_t texte, int32_t fondFenetre, float largeur, float hauteur,
                     const LargeurTexte& mesure, float hauteurLigne);
// The face of a chart bar's button from the chart background OptCouleur(241); `disponible` gives
// its text colour; `italique` marks display toggles and browsing commands.
FaceBouton FaceBarre(const QString& tag, bool disponible, bool italique, float largeur, float hauteur,
                     const LargeurTexte& mesure, float hauteurLigne);

}  // namespace Metro
