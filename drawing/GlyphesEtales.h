#pragma once
// Glyphs of chart points placed on a picture that has no ring to spread them along (the sky maps,
// the azimuth map, the graphs): each glyph stands at its own place unless it would cover a glyph
// placed before it; then it moves to the nearest free place around its own and a leader line ties
// it to its place. The spreading works on the glyphs' inks in device pixels (measured with the
// symbol-text writer's extent, EmpriseTexte.h) and is a pure function, tested as a table; the
// drawing measures, spreads, draws the leader lines and the glyphs, and gives back where each
// glyph was drawn so that its click zone follows it. The labels written among them (circle names,
// house numbers) take their places in the same way, without a line. Owned by the drawing layer; no hook.

#include "core/MiseEnFormeTypes.h"

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <vector>

namespace GR1 {

// The moves (device pixels) of boxes taken in their order so that no two cover each other by
// more than `marge` pixels less than touching: a box that is free stays (move 0, 0); another
// moves to the nearest free place on a grid of half its size around its own, within `portee`
// pixels, and inside `cadre` when `cadre` is valid and held the box; a box with no free place
// within reach stays where it is.
std::vector<QPointF> EtalerBoites(const std::vector<QRectF>& boites, double marge, double portee,
                                  const QRectF& cadre = {});
// The same against the boxes already placed, to which the boxes placed are added.
std::vector<QPointF> EtalerBoites(const std::vector<QRectF>& boites, std::vector<QRectF>& placees, double marge,
                                  double portee, const QRectF& cadre = {});

// The move (device pixels) that brings a box inside `cadre` by the shortest way, on each axis
// where the frame is wide enough to hold it (no move on an axis where it cannot).
QPointF RentrerDansCadre(const QRectF& boite, const QRectF& cadre);

// One glyph to draw at a place of the current surface (its units, as GR1::DessinerSymbole takes them).
struct GlypheAPlacer {
    int16_t code = 0;
    float x = 0, y = 0;
    float taille = 1, rayon = 12;
    int32_t couleur = 0;
};

// A picture's glyphs are spread against every glyph placed on it since the drawing began: a
// drawing opens the register (the map drivers do) and what is placed on another surface, or on
// one of another size, starts a new one.
void OuvrirPlacementGlyphes();
// Keeps the places of glyphs that will be drawn later at their own places (the signs of a zodiac
// band) free of the glyphs spread meanwhile.
void ReserverPlacesGlyphes(const std::vector<GlypheAPlacer>& glyphes);
// Keeps a place of the current picture (an ink in device pixels: a glyph of the wheel's frame, a
// star) free of what is spread after it; and the places the current picture holds so far.
void ReserverPlace(const QRectF& encre);
std::vector<QRectF> PlacesReservees();
// Where a glyph's ink would stand, in device pixels, measured without drawing it.
QRectF EncreGlyphe(const GlypheAPlacer& g);
// Whether an ink (device pixels) lies inside the current picture and keeps `marge` pixels clear
// of every place it holds so far.
bool PlaceLibre(const QRectF& encre, double marge);
// Whether an ink (device pixels) covers a place the current picture holds so far by more than
// `tolerance` pixels both ways, wherever it lies.
bool CouvrePlaceTenue(const QRectF& encre, double tolerance);
// Draws the glyphs on the current surface, spread apart where they would pile, each moved glyph
// tied to its place by a line in its colour; returns where each glyph was drawn (surface units).
std::vector<QPointF> DessinerGlyphesEtales(const std::vector<GlypheAPlacer>& glyphes);

// Writes what `ecrire` writes at a place (a label, a glyph without a line to its place) there, or,
// when it would cover a glyph or a label placed before it on the picture, at the nearest free place
// around it; returns where it was written (surface units). `ecrire` is called once to measure
// (nothing reaches the surface) and once to write.
QPointF PlacerEtale(float x, float y, const std::function<void(float, float)>& ecrire);
// Writes a label (GR.AfficherTexte with its alignment) at its place, or, when it would cover a
// glyph or a label placed before it on the picture, at the nearest free place around it; returns
// where it was written (surface units).
QPointF EcrireTexteEtale(float x, float y, int16_t alignement, const TypTexteCouleur& texte);
// Holds the labels written by EcrireTexteEtale from now on (their places are then those asked)
// until EcrireTextesDifferes writes them, in their order: a drawing places its own glyphs among
// the glyphs of a drawer before the drawer's labels take the places left.
void DiffererTextesEtales();
void EcrireTextesDifferes();

}  // namespace GR1
