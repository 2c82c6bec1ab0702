#pragma once
// The drawing of the Uranian mandala (command 409) on any surface, from a finished record: the
// frame with its top band and left column, the three axes with their dial positions, the texts of
// the configuration file, the ring of sixteen points and the centre pair with their dots, and the
// twelve sums of the grid of pairs. The logic (counts, dots, scores, sums, the file's grammar) is
// techniques/MandalaUranien; the command (windows/InstallationUranien) computes the chart on copies
// and fills the record.

#include "platform/SurfaceDessin.h"
#include "techniques/MandalaUranien.h"

#include <QString>
#include <array>
#include <vector>

struct DonneesMandala {
    std::array<int16_t, 3> axes{0, 4, 100};
    std::array<double, 3> positionsAxes{};          // degrees on the 22.5-degree dial
    std::vector<Uranian::CompteursAxe> compteurs;   // one per axis
    Uranian::ConfigMandala config;
    bool imprimante = false;
    bool vueAgrandie = false;                       // the enlarged view: the figure at 0.92
    float echelle = 1.0f;                           // OptInt(194) / 100
    // The user's size of the mandala's texts, percent (the "Mandala Size Font" setting of the
    // advanced options; 100 when it is absent or outside 10..1000).
    float taillePolice = 100;
};

// Where the figure puts things (user units, y downwards, origin at the surface's centre).
struct GeometrieMandala {
    float X = 480, Y = 370, X0 = 410, B = 100, M = 640, N = 760, xL = -280, yB = -270;
    float Cx = 100, Cy = 50;   // the centre of the main area
    float R1 = 0, delta = 0, R2 = 0, R3 = 0, Q = 20;
};
GeometrieMandala CalculerGeometrieMandala(float rapportLargeurHauteur, float echelle, bool vueAgrandie = false);

namespace Dessin {

// Draws the mandala; returns the sums written (for the callers that show them elsewhere).
Uranian::SommesMandala DessinerMandala(SurfaceDessin& s, const DonneesMandala& d);

}  // namespace Dessin
