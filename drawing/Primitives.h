#pragma once
// Line and shape primitives of the drawing layer: segments (plain, continued, or in one of five
// dash styles), crosses, arrow heads, boxes and frames, circles and arcs, dashed circles, discs,
// points, and the elliptical arcs that feed the shared polygon. Each draws on the surface of the
// current output mode (or on a surface handed to it), adds that surface's offset, negates x on
// mirrored sky maps and applies the printer colour rule where noted (SurfacesDessin.h).

#include "drawing/EtatDessin.h"

#include <cstdint>

// The code of the aspect whose line is being drawn (options/GestionOptionsNoms.h: AspectCourant).

namespace GR1 {

// Number of dash periods of a dash style for a line of that length (0 for plain styles).
int16_t PeriodesTirets(int16_t style, float longueur);

void TracerLigne(float x1, float y1, bool continue_, float x2, float y2, int32_t couleur, int16_t style);
void TracerCroix(float x, float y, float demiTaille, int32_t couleur);
void TracerPointeFleche(float angle, float x, float y, float longueur, int32_t couleur, float ouverture);
void PlacerPointCouleur(float x, float y, int32_t couleur);
void TracerCercle(float x, float y, float rayon, int32_t couleur, float angleDebut, float angleFin);
void TracerArc(float x, float y, float rayon, int32_t couleur, float a1, float a2);
void TracerRondLongitude(double longitude, int32_t couleur);
void TracerDisque(int16_t styleRemplissage, float x, float y, float rayon, int32_t couleurRemplissage,
                  int32_t couleurTrait);
void TracerCerclePointille(float x, float y, float rayon, int16_t pasDegres, int32_t couleur);
void TracerRectangle(bool plein, bool sansDecalage, float x1, float y1, float x2, float y2, int32_t couleurRemplissage,
                     int32_t couleurTrait);
void AjouterArcPolygone(bool boucler, float cx, float cy, float rayon, float pas, float a1, float a2);

// On a surface handed in (nothing is drawn when it is null).
void TracerSegment(SurfaceDessin* s, float x1, float y1, float x2, float y2, int32_t couleur);
void ProlongerSegment(SurfaceDessin* s, float x, float y, int32_t couleur);
void PlacerPoint(SurfaceDessin* s, float x, float y, int32_t couleur);
void TracerCercleSimple(SurfaceDessin* s, float x, float y, float rayon, int32_t couleur);
void TracerCadre(SurfaceDessin* s, bool sansDecalage, float x, float y, bool tailleDonnee, float x2, float y2,
                 int32_t couleur);

}  // namespace GR1
