#pragma once
// The older tools palette as numbers (module GestionRevaruOld): its 66 buttons laid out by
// palette group inside their frames, the tab letters T, P and A of the tabs that have something
// to show, the window's visibility and the tab area's height; and the switch between the two
// layouts with the choice kept in the file settings.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace GestionRevaruOld {

// A button of the older layout as the layout sees it: its index, its group (-1 none), whether
// its command can run, its size (twips).
struct BoutonAncien {
    int16_t index = 0;
    int16_t groupe = -1;
    bool disponible = false;
    int largeur = 0, hauteur = 0;
};

struct PlaceAncienne {
    int16_t index = 0;
    int gauche = 0, haut = 0;
};

struct DispositionAncienne {
    std::vector<PlaceAncienne> places;           // the buttons moved (laid-out groups only)
    std::array<int16_t, 4> temps{}, positions{}, aspects{};
    int16_t niveau3 = 0, ancien = 0, aspAncien = 0;
    QString lettres;                             // "TPA", "TA", "P", ""
    bool picTab = false, picTU = false;          // the window is visible with PicTU
};

// Buttons per row of a group; 0 for the groups that keep their design places.
int16_t BoutonsParRang(int16_t groupe);
// The layout of the buttons given in index order; `commande42` says whether command 42 can run.
DispositionAncienne DisposerBoutonsPalette(const std::vector<BoutonAncien>& boutons, bool commande42);
// The tab area's height: 4350 with classical frames or layout type 5 or 8, else the lower edge
// of FramT(2) or Fram(3) plus 400.
int HauteurOnglets(const DispositionAncienne& d, int16_t typeDisposition, int basFramT2, int basFram3);

}  // namespace GestionRevaruOld

namespace GestionRevaru {

// The layout chosen at start-up: the tabbed one when file-settings slot 59 is "1", the older one
// otherwise; start code 39 forces the older one, 40 the tabbed one.
bool ChoixPaletteOnglets(const QString& fichiers59, int32_t codeDemarrage);
// The switch from one layout to the other: the three lines applied to their slots silently, the
// choice written into slot 59 ("1" tabbed, "0" older); true when the settings were written.
bool ChangerPalette(bool versOnglets);

}  // namespace GestionRevaru
