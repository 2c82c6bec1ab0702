#pragma once
// The main window's size and place at start (the switches "/SCR", "/800", "/1024" and start
// code 184), the window-position file WinXY.dat, the free width left for chart windows, the
// positions of arranged windows, the credit line of interpretation-text commands and the
// program's version. Everything is computed in twips; the main window converts to
// device-independent pixels with the screen's logical DPI (1440 twips an inch).
//
// WinXY.dat (DossierDocuments + "Velmor_Dat/"): fixed 16-byte records of four little-endian
// Singles (left, top, width, height, twips); record n + 2 is window n (-1 the main window, 0-9
// the chart windows). Records are written only into an existing file; the file is never made.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The main window's caption, which some menu items quote.
inline QString LegendeFenetrePrincipale;
// Thickness of a sizable window frame, twips (measured at start-up).
inline float LargeurBordFenetre = 0;
inline float HauteurBordFenetre = 0;
inline int32_t TwipsParPixelY = 15;
// The two side bars of the main window are shown (their width counts against the free width).
inline float LargeurBarresLaterales = 400;

// A rectangle in twips.
struct RectTwips {
    float gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const RectTwips&) const = default;
};

// What the main window does at start: maximised, or placed at a rectangle.
struct TailleDemarrage {
    bool maximisee = true;
    bool tailleSeule = false;      // "/800", "/1024": only the size is set
    RectTwips rect;
};

namespace A2 {

// The record of window n (-1 main window); four zeros when the file or the record is missing or
// short.
RectTwips LireFenetreXY(int16_t fenetre);
// Writes the record of window n when WinXY.dat exists; false when it does not or cannot be written.
bool EcrireFenetreXY(int16_t fenetre, const RectTwips& rect);
QString CheminFenetreXY();

// 0 when the value is 0 or less, then the maximum when smaller, then at most 32000.
int32_t BornerDimension(int32_t valeur, int32_t maximum);
// The size and place at start from the command line, start code, screen size (twips) and WinXY.dat.
TailleDemarrage TaillerFenetrePrincipale(const QString& ligneCommande, int32_t codeDemarrage, float ecranLargeur,
                                         float ecranHauteur);
// The width left for chart windows, twips.
float LargeurLibreFenetre(float largeurPrincipale);
// Window arrangement: the top-left corners (twips) of n windows placed by cascading from
// (x, y) by (dx, dy); and the arrangement of commands 315, 316, 317 for n windows in a main
// window of the given size.
std::vector<std::array<float, 2>> CascaderFenetres(int n, float x, float y, float dx, float dy);
std::vector<std::array<float, 2>> ArrangerFenetres(int16_t commande, int n, float largeur, float hauteur);
inline constexpr float kMargeGaucheFenetres = 2440;
inline constexpr float kPasCascade = 300;

// The title text with "|1" replaced by the command's credit (empty for commands without one):
// "Interprétation Velmor" for the program's interpretations, "Mon interprétation" for the
// user's, "- Velmor" for the portraits, studies and special texts the program ships.
QString CreditTexteCommande(int32_t commande, int32_t texte);
// The credit line of the study modules: the program's name.
QString CreditAuteurChiffre();
// "11.0.0", with "b" appended for a beta.
QString VersionProgramme(bool beta);

}  // namespace A2

// Services of the main window that the logic below it calls.
struct ServicesFenetresPrincipalesType {
    // Arranges the MDI windows for commands 315, 316, 317 and 293. Default: nothing.
    std::function<void(int16_t commande)> Arranger;
};
inline ServicesFenetresPrincipalesType ServicesFenetresPrincipales;
