#pragma once
// Small questions the chart drawing, the title block and the printing ask of the command layer:
// the drawing style and ring type of the chart, whether it is drawn as a dial, whether the page
// is turned to landscape, the height-to-width ratio of the drawing surface, the labels of the
// font-size choices. The sizes of the windows' pictures and the printer's orientation come from
// the windows through ServicesRequetes (least answers noted).

#include "shell/EtatDispatch.h"

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>

namespace RequetesDessin {

struct ServicesRequetes {
    // Chart windows: the size of the level picture of the current window; the lesson window's
    // card picture; the enlarged view. Default: an empty size (ratio 0).
    std::function<QSizeF(int16_t niveau)> TailleImageNiveau;
    std::function<QSizeF()> TailleFiches;
    std::function<QSizeF()> TailleVueAgrandie;
    // Printing: the printer's orientation (1 portrait, 2 landscape). Default: 1.
    std::function<int16_t()> OrientationImprimante;
};
inline ServicesRequetes Services;

}  // namespace RequetesDessin

class SurfaceDessin;

namespace AS {

// Draws the third ring of a three-ring wheel, after the first two: the chart of level 3 (on the
// entry slot of level 3 for a composite chart) placed, drawn, with its houses and angles.
void TracerAnneauNiveau3();
// Sets the wheel geometry for the surface: the picture's format from the pictures of the layout,
// then the radii of the crown drawings and of the layouts 6-8, or the scale and radii of the
// others.
void TracerCadreCarte();
// The widest part of a text cut at `separateur`, at a size factor (the bold state of the text
// being written), in twips; 0 for an empty text.
int32_t LargeurMaxParties(SurfaceDessin& surface, float taille, const QString& texte, const QString& separateur);

// A zodiacal-circle or square drawing type, or the Ascendant on the left.
bool EstStyleCercleOuCarre();
// The ring style of the chart (20 shodashvargas; 2 or 3 for the square charts without harmonic).
int16_t TypeAnneauUranien(int16_t inutilise = 0);
// A dial drawing of a command that is not Uranian (never in layout 2), and its dial option.
bool EstCadranNonUranien();
int16_t OptionCadranCourant();
// The page of the chart is printed in landscape.
bool EstImpressionPaysage();
// Height over width of the drawing surface of the output mode, never above 1 (0 when unknown).
float RapportHauteurLargeur();
// The labels of the font-size choices 0..4 ("" for any other).
QString LibelleTaillePolice(int16_t choix);

}  // namespace AS
