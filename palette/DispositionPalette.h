#pragma once
// The tabbed palette's pages as numbers (module GestionRevaruNew): the grid of the chart-line
// labels, the flow of the buttons into rows on the three pages, the colour style of each page
// (kept in the options) and the derived-chart buttons of page 2. Positions in twips; the window
// turns them into pixels.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace GestionRevaruNew {

inline constexpr int kLargeurPalette = 2440;
inline constexpr int kLargeurBouton = 730;

struct Rect {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool visible = true;
};

// A position of a chart line (0..16): the field, hemisphere letter or unit label standing there
// (exactly one is 0 or more).
struct Position {
    int16_t champ = -1, lettre = -1, unite = -1;
};
Position PositionLigne(int16_t position);

// The chart-line grid of lines 0..derniereLigne: the place of every field (11n + f), hemisphere
// letter (2n + h) and unit label (4n + u) and of the line titles; the top of page 1's first row
// of buttons.
struct GrilleLignes {
    std::array<Rect, 44> champs{};
    std::array<Rect, 8> lettres{};
    std::array<Rect, 16> unites{};
    std::array<Rect, 4> titres{};
    int hautBoutons = 0;
};
GrilleLignes DisposerLignesCartes(int16_t derniereLigne, int largeur = kLargeurPalette, int largeurLogo = 0);

// The page of a button by its index and group (0: not placed).
int16_t PageBouton(int16_t index, int16_t groupe);
// The browsing and stepping commands placed in the sub-frames of page 2.
bool EstCommandeSousCadre(int16_t commande);

// The flow of the buttons of one page: the place of each button given (index, command, group)
// from the page's first top; section labels on page 3 before command 279.
struct BoutonPlace {
    int16_t index = 0;
    Rect place;
};
struct FluxPage {
    std::vector<BoutonPlace> boutons;
    std::vector<Rect> etiquettes;
    int hautFin = 0;
};
struct BoutonFlux {
    int16_t index = 0;
    int16_t commande = 0;
    int16_t groupe = 0;
};
FluxPage DisposerBoutonsPage(int16_t page, int hautDepart, const std::vector<BoutonFlux>& boutons,
                             int largeur = kLargeurPalette);

// ---- Colour styles ----
// The highest style of a page (2 on pages 1 and 2, 4 on page 3).
int16_t StyleMax(int16_t page);
// A stored style brought into the page's range (an edited options file may hold anything).
int16_t StyleBorne(int16_t page, int32_t style);
// The next style after a click on the page's icon.
int16_t StyleSuivant(int16_t page, int32_t style);
// The options slot of a page's style (OptCouleur 111..113).
inline int IndexStyle(int16_t page) { return 110 + page; }
// The back colour (0xBBGGRR) of page 3 button b (0 or 33..86) in styles 3 and 4.
int32_t CouleurBoutonPage3(int16_t style, int16_t bouton);
// HLS (0..255 each) to 0xBBGGRR.
int32_t HLSVersRGB(double teinte, double luminosite, double saturation);
// The back colour (0xBBGGRR) of field f (0..10) of chart line n (0..2) in the coloured style:
// each line starts from its own colour and steps it from field to field (components stop at 255).
int32_t CouleurChampLigne(int16_t ligne, int16_t champ);
// The colours of a page's captions and small labels in a style (0xBBGGRR; -1 leaves the system's
// colour: the button text for the frame captions, the window colour for the backgrounds).
struct CouleursTextesPage {
    int32_t legendes = -1;                  // frame captions and the labels inside the frames
    int32_t libelles = 0;                   // the page's own labels (the UT label of page 1)
    std::array<int32_t, 3> titres{};        // page 1: the titles of the three chart lines
    int32_t lettres = -1;                   // page 1: the hemisphere letters' background
    int32_t unites = -1;                    // page 1: the unit labels' background
};
// `teinte` is the window background's tint, `base` the colour the page builds on, `palette4` the
// panels' colour 4, `option245` and `option246` the colour options of the tint style's labels and
// titles, `grisFonce` the dark grey of the colour scheme.
CouleursTextesPage CouleursTextes(int16_t page, int16_t style, int32_t teinte, int32_t base, int32_t palette4,
                                  int32_t option245, int32_t option246, int32_t grisFonce);
// The page (1..3) whose style colours button b: page 1 27..32, page 2 1..26, page 3 0 and 33..86.
int16_t PageCouleurBouton(int16_t bouton);
// The back colours (0xBBGGRR) of the 87 buttons when page `page` is coloured in `style`; -1
// leaves a button in the system button face (styles -1 and 1, and the buttons of the other
// pages). `commandes` holds each button's command (page 3's numbers for 0 and 33..86); `teinte`
// is the tint of the window background (style 2); `sousCadres` the back colours of the frames
// of page 2 (points, time, next chart, aspects) from which the runs of the stepping commands
// start (style 0). Style 0 colours the buttons in runs: each run head sets a start colour and a
// step, every button of the page takes the run's colour and steps it on (components above 255
// count as 255).
std::array<int32_t, 87> CouleursBoutons(int16_t page, int16_t style, const std::array<int16_t, 87>& commandes,
                                        int32_t teinte, const std::array<int32_t, 4>& sousCadres);

// ---- Derived-chart buttons (page 2) ----
// The frame is shown for the mode of file-settings slot 82.
bool CadreDivisionnelVisible(const QString& mode, int16_t typeDessin, int16_t commandeCarte);
// Mode "3": the divisor of button k (1..12); 360 for any other.
int16_t DiviseurDirection(int16_t bouton);
// Caption of button k in a mode (the divisor in mode 3, the number otherwise).
QString LegendeBoutonDC(const QString& mode, int16_t bouton);
// A click of a mode-3 button on the symbolic rate (degrees a year): button 13 reverses it.
float RythmeApresClic(float rythme, int16_t bouton);

}  // namespace GestionRevaruNew
