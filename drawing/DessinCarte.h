#pragma once
// The one entry point that draws a chart wheel on a surface: the tests, the developer's picture
// tool and the chart windows call it.
//
// DessinerCarte(surface, parametres) makes the surface the chart picture of the current output
// mode for the time of the call, sets its scale box (LargeurEchelleCarte x HauteurEchelleCarte
// units centred on the wheel), clears it in the chart background colour (OptCouleur 241), then
// draws, for the drawing type asked:
//  - the classic, outer-zodiac, zodiacal-circle and square types: the frame (scale, radii,
//    orientation, zodiac, crown contents, square cells), then for each chart level a ring of
//    points (placement, spreading, ticks, glyphs, angles, degree labels), the houses of the first
//    ring, and the aspect lines (ASP::DessinerAspects);
//  - the crown types (1, 2, 17, 20, 21, 22): the crown wheel with one ring a level;
//  - the graduated strip when the chart command asks for it;
//  - the arrow of an esoteric zodiac's sense of reading when one is asked.
// The busy window's caption and bar follow the stages (frame, rings, aspects, end).
// The chart slots must hold computed charts (astro/). Every global the drawing changes for its
// own sake (output mode, surfaces, levels, chart command, ring state) is put back on return,
// except the wheel layout that the drawing leaves for the mouse (radii, rotations, placements).

#include "platform/SurfaceDessin.h"

#include <array>
#include <cstdint>

struct ParametresDessinCarte {
    int16_t typeDessin = 0;                    // drawing type 0..22 (TypeDessinCarte)
    std::array<int16_t, 3> slotsNiveaux{0, -1, -1};   // chart slot of each level drawn as a ring; -1 none
    std::array<int16_t, 3> commandes{254, 254, 254};   // chart command of each level
    std::array<int16_t, 3> affichages{251, 251, 251};   // display toggle of each level (AffichageNiveau)
    int16_t orientation = 0;                   // orientation code; 0 takes OptInt(188)
    int32_t largeurEchelle = 1000;             // scale box of the picture, in user units
    int32_t hauteurEchelle = 1000;
    // The picture keeps the top of the scale it was prepared with (the lesson picture sets the
    // chart a little higher); else the scale is centred on the wheel.
    bool garderHautEchelle = false;
    bool aspects = true;                       // draw the aspect lines of the pair SlotsAspects
    // The aspects drawn: their family (-16 all, or the one aspect reached by browsing) and the
    // point whose aspects alone are drawn, plus one (0 every point).
    int16_t familleAspects = -16;
    int16_t choixAspects = 0;
    // The chart window's pictures (1 to 3) and the level of the one drawn: the sizes of the wheel
    // and of its glyphs follow them (two or three pictures side by side, on screen or on paper).
    int16_t images = 1;
    int16_t niveauImage = 0;
    // The esoteric zodiac (897 to 899) whose sense of reading an arrow shows over the chart; 0 none.
    int16_t flecheRotation = 0;
    // The surface is cleared first; false draws over what it holds.
    bool effacer = true;
};

namespace Dessin {

void DessinerCarte(SurfaceDessin& surface, const ParametresDessinCarte& parametres);

}  // namespace Dessin
