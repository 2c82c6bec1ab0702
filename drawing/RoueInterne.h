#pragma once
// Small helpers shared by the wheel's source files: radial strokes, circles, centred texts, the
// first-ring test and banker's rounding; the placement of a ring's degree labels.

#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Predicats.h"
#include "drawing/Primitives.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/Options.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace RoueInterne {

using Vb::ArrondiBanquier;
using Vb::Int;

inline constexpr double kPi = FC::Pi;
inline constexpr double kDeuxPi = FC::DeuxPi;
inline constexpr double kDegre = FC::Degre;
// The chart window width the wheel's texts are sized for, twips (1366 pixels of 15 twips).
inline constexpr float kLargeurFenetreReference = 20490.0f;

inline int16_t Opt(int i) { return OptInt[size_t(i)]; }
inline int16_t Opt2(int i) { return OptInt2[size_t(i)]; }
inline int32_t Couleur(int i) { return OptCouleur[size_t(i)]; }
// a modulo n in 0 .. n - 1, for negative a too.
inline int Mod(double a, int n)
{
    const int k = int(std::floor(a));
    return ((k % n) + n) % n;
}
inline int S(int16_t slot) { return slot & 3; }

// The ring counts as the first ring when (AnneauCourant = 1) differs from PremierAnneauInverse.
inline bool PremierAnneau() { return (AnneauCourant == 1) != PremierAnneauInverse; }
// The chart's lunations are those of a progression (a day of motion for a year of life): their
// ring writes the ages they fall at.
inline bool EstLunaisonProgressee()
{
    return AS::DansClasseCommande("phase-lunaire-datee", CommandeCarte)
           && AS::DansClasseCommande("direction-progression", CommandeCarte);
}

inline float Arrondi(double x) { return float(ArrondiBanquier(x)); }

inline float Px(float r, float a) { return float(r * std::cos(a)); }
inline float Py(float r, float a) { return r * GR::SinusEchelle(a); }

// A stroke along a drawing angle between two radii.
inline void Rayon(float a, float r1, float r2, int32_t couleur, int16_t style = 0)
{
    GR1::TracerLigne(Px(r1, a), Py(r1, a), false, Px(r2, a), Py(r2, a), couleur, style);
}
inline void Cercle(float r, int32_t couleur)
{
    if (r > 0) GR1::TracerCercle(0, 0, r, couleur, 0, 0);
}
// A text centred on its point (alignment code 11).
inline void TexteCentre(float x, float y, const QString& texte, float taille, int32_t couleur, bool symbole = false)
{
    TypTexteCouleur t;
    t.Texte = texte;
    t.Taille = taille;
    t.Couleur = couleur;
    t.Symbole = symbole;
    GR::AfficherTexte(false, 11, 0, x, y, t);
}

}  // namespace RoueInterne

namespace GR {
// The degree labels of a ring's points are placed once all its glyphs are drawn. Between
// OuvrirEtiquettesAnneau and PlacerEtiquettesAnneau the labels written along a radius wait and
// the ring notes the extent of each glyph (NoterSymboleAnneau, device pixels); then each label
// moves along its radius, away from its glyph, by the least distance that keeps its measured ink
// clear of every glyph of the ring (and, where there is room, of the labels already placed)
// inside the picture. Square and cell layouts write at once.
void OuvrirEtiquettesAnneau();
void NoterSymboleAnneau(const QRectF& emprise);
void PlacerEtiquettesAnneau();
// The glyphs of the wheel's frame (the signs of its zodiac ring) are obstacles for the labels of
// every ring drawn after it on the same surface in the same drawing type: the frame drawer forgets
// the previous ones (OublierSymbolesCadre) and notes the ink of each sign glyph it draws.
void OublierSymbolesCadre();
void NoterSymboleCadre(const QRectF& emprise);
}  // namespace GR
