#pragma once
// Module TABS: the tab strip of the options dialogs. Each dialog number has its tab letters (one
// letter a tab, at most 7); the tab chosen last is remembered in OptInt2(SlotMemoireOnglet(dialog))
// as the character code of its letter, so that the dialog reopens on it. Older options files kept
// that letter in OptInt2(190 + dialog), which are the line styles of aspect codes 43 to 51: the
// validation of the options moves such a letter (MigrerMemoireOnglets). This part keeps the geometry
// of the strip, hit-tests a point, names the tabs and tells which page a tab shows; the strip
// itself is drawn by options/forms/BarreOnglets.h.

#include <QString>
#include <array>
#include <cstdint>

inline std::array<QString, 9> LettresOnglets{};
// The chosen tab of each dialog, 1-based.
inline std::array<int16_t, 9> OngletCourant{};
// Top of the tabs' straight sides and bottom of the tabs, pixels.
inline int16_t HautOnglets = 8;
inline int16_t BasOnglets = 25;
// Geometry and colour of each tab of the strip laid out last (index = tab number 1..7).
inline std::array<int32_t, 8> CouleurOnglet{};
inline std::array<int32_t, 8> GaucheOnglet{};
inline std::array<int32_t, 8> HautOnglet{};
inline std::array<int16_t, 8> DroiteOnglet{};
inline std::array<int16_t, 8> BasOnglet{};

namespace TABS {

// The slot of OptInt2 that remembers the tab of dialog 0..8.
constexpr int SlotMemoireOnglet(int16_t dialogue) { return 300 + dialogue; }
// The old slot of that memory, shared with an aspect's line style.
constexpr int AncienSlotMemoireOnglet(int16_t dialogue) { return 190 + dialogue; }
// Moves a tab letter found in an old slot to the new one (unless the new slot already remembers a
// tab) and gives the old slot back its factory line style 0. Running it twice changes nothing.
void MigrerMemoireOnglets();

void DefinirOnglets(int16_t dialogue, const QString& lettres);

struct Geometrie {
    int nombre = 0;        // N
    int largeur = 0;       // P, pixels
    int onglet = 0;        // w
    int premier = 0;       // left of the first tab
};
// The geometry of a strip `largeurTwips` wide for the dialog's letters; stores each tab's box.
Geometrie PlacerOnglets(int16_t dialogue, int largeurTwips);
// The tab (1..N) under a point of the strip, 0 for none (boxes of the strip laid out last).
int16_t OngletSous(int16_t dialogue, int32_t x, int32_t y);
// A click or the opening: lays the strip out again, chooses the tab under the point and, when
// the dialog is not loading, remembers its letter. Returns the tab chosen (0: nothing changes).
int16_t GererOnglets(int16_t dialogue, int largeurTwips, int32_t x, int32_t y);
// The letter of the chosen tab.
QChar LettreCourante(int16_t dialogue);

// The caption of a tab.
QString LegendeOnglet(int16_t dialogue, QChar lettre);
// The frame shown for a tab letter ("CadZod" ...; "CadCours(1)" for the lessons); empty when
// the dialog's page routine decides (colours dialog) or the letter has no page.
QString CadrePage(int16_t dialogue, QChar lettre);
// Colours of the captions: the chosen tab and the others.
int32_t CouleurLegende(int16_t dialogue, bool choisi);

}  // namespace TABS
