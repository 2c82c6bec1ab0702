#pragma once
// The colours of the command panels: the palette of eleven strong colours, the colour of each
// menu group (category), the colours of a chart bar's buttons and the two side bands of the main
// window. Stateless but for the random draw, whose generator is seeded once per process (a
// generator reseeded from the clock at every call gives every button of one generation the same
// colour).

#include <QString>
#include <cstdint>
#include <functional>

class QImage;

namespace Metro {

inline constexpr int kTaillePalette = 11;
// The palette colour of an index (&H00BBGGRR); -1 draws one of the first nine; any other index
// outside 0..10 gives black.
int32_t GetCouleurPalette(int16_t index);
// The same draw from a given source of numbers in [0, 1) (tests).
int32_t GetCouleurPalette(int16_t index, const std::function<double()>& hasard);
// The palette index of a menu group (1 natal ... 10 date searches); any other gives 8.
int16_t GetIndexCouleurCategorie(int16_t categorie);

// The chart background OptCouleur(241) shaded by the factor: lighter when its lightness is
// below 128, darker otherwise.
int32_t GetNuanceCouleurFond(float facteur);
// The text colour of a bar button: OptCouleur(246) (RGB(10,10,10) when that is 0, black being the
// bars' see-through colour) when the command is available, else a grey that contrasts with the
// chart background.
int32_t GetCouleurTexteBarre(bool disponible);
// The back colour of a bar button: 0 with plain buttons (OptInt(210) = 1), else the background
// shade.
int32_t GetCouleurFondBouton(float facteur);
// The back colour of a dialog button by role (0 OK, 1 Cancel, 2 Help, 3 a fourth) for a command
// launched from a panel (panneau) or not.
int32_t CouleurBoutonDialogue(int16_t role, bool panneau);

// A side band of the main window painted as a column of squares W wide (W the band's width in
// pixels): mode 1 cycles the palette colours 4, 7, 5; mode 2 keeps the background shade. The
// image is one period of the band (three squares), to be repeated down its height.
QImage MotifBandeLaterale(int largeur, int16_t mode, int32_t fond, int32_t contour);

// A colour &H00BBGGRR as red, green, blue.
inline int RougeDe(int32_t c) { return c & 255; }
inline int VertDe(int32_t c) { return (c >> 8) & 255; }
inline int BleuDe(int32_t c) { return (c >> 16) & 255; }

}  // namespace Metro
