/*
 * Turns shapes given in chart coordinates into calls on a SurfaceDessin. The functions that take a
 * surface do nothing when it is null and add the offset of GetDecalageSurface; the others fetch
 * SurfaceCourante, and many build on the first group. A continued line starts where the previous
 * drawing call on that surface ended, so the order of calls matters. Filled shapes put the
 * transparent fill style back when done. AjouterArcPolygone only adds points to the shared
 * polygon, which TracerDisque then draws.
 */
#include "drawing/Primitives.h"
#include "drawing/Radians.h"

#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Vb.h"
#include "drawing/SurfacesDessin.h"
#include "options/GestionOptionsNoms.h"

#include <cmath>

namespace {

constexpr float kDeuxPiSimple = 6.2831855f;

// x is negated before the offset is added, so the mirror axis is the chart's own zero.
float Miroir(float x) { return GR1::EstCarteCielInversee() ? -x : x; }

}  // namespace

namespace GR1 {

// ---- On a surface handed in ----

void TracerSegment(SurfaceDessin* s, float x1, float y1, float x2, float y2, int32_t couleur)
{
    if (!s) return;
    const PaireSimple d = GetDecalageSurface();
    s->Line(Miroir(x1) + d.x, y1 + d.y, Miroir(x2) + d.x, y2 + d.y, couleur);
}

void ProlongerSegment(SurfaceDessin* s, float x, float y, int32_t couleur)
{
    if (!s) return;
    const PaireSimple d = GetDecalageSurface();
    s->LineDepuis(Miroir(x) + d.x, y + d.y, couleur);
}

void PlacerPoint(SurfaceDessin* s, float x, float y, int32_t couleur)
{
    if (!s) return;
    const PaireSimple d = GetDecalageSurface();
    s->PSet(Miroir(x) + d.x, y + d.y, couleur);
}

void TracerCercleSimple(SurfaceDessin* s, float x, float y, float rayon, int32_t couleur)
{
    if (!s) return;
    const PaireSimple d = GetDecalageSurface();
    s->Circle(x + d.x, y + d.y, rayon, couleur);
}

void TracerCadre(SurfaceDessin* s, bool sansDecalage, float x, float y, bool tailleDonnee, float x2, float y2,
                 int32_t couleur)
{
    if (!s) return;
    // Negating both values works for a corner and for a width: x = 10 with width 20 becomes x =
    // -10 with width -20, and the frame covers -30 to -10.
    if (EstCarteCielInversee()) {
        x = -x;
        x2 = -x2;
    }
    PaireSimple d = GetDecalageSurface();
    if (sansDecalage) d = PaireSimple{};
    const float dx = tailleDonnee ? x2 : x2 - x;
    const float dy = tailleDonnee ? y2 : y2 - y;
    float cx = x + d.x, cy = y + d.y;
    const float pas[4][2] = {{dx, 0}, {0, dy}, {-dx, 0}, {0, -dy}};
    for (const auto& p : pas) {
        s->Line(cx, cy, cx + p[0], cy + p[1], couleur);
        cx += p[0];
        cy += p[1];
    }
}

// ---- On the current surface ----

int16_t PeriodesTirets(int16_t style, float longueur)
{
    // The first two styles have a fixed number of periods, so their dashes stretch with the line;
    // the others count periods from the length. A length of 40 gives 29 for -3599 after the cap, 4
    // for -3314 and 2 for -3313.
    switch (style) {
    case -4082: return AspectCourant == 4 ? 4 : 7;
    case -4081: return AspectCourant == 4 ? 7 : 11;
    case -3599: {
        int16_t c = Vb::CInt(longueur);
        return c < 1 ? 1 : (c > 29 ? 29 : c);
    }
    case -3314: return Vb::CInt(longueur / 9.0);
    case -3313: return Vb::CInt(longueur / 24.0);
    default: return 0;
    }
}

void TracerLigne(float x1, float y1, bool continue_, float x2, float y2, int32_t couleur, int16_t style)
{
    SurfaceDessin* s = SurfaceCourante();
    if (!s) return;
    couleur = GR::CouleurPourImprimante(false, couleur);
    const float dx = x2 - x1, dy = y2 - y1;
    const float l = std::sqrt(dx * dx + dy * dy);
    if (style == -4082 || style == -4081 || style == -3599) {
        // A period is 3 parts drawn and 2 left blank, and the extra 3 parts let the line end on a
        // full dash. With 4 periods n is 23 and the fifth dash covers parts 20 to 23.
        const int n = 5 * PeriodesTirets(style, l) + 3;
        const float sx = dx / float(n), sy = dy / float(n);
        float px = x1, py = y1;
        for (int k = 0; k <= n; k += 5) {
            TracerSegment(s, px, py, px + 3 * sx, py + 3 * sy, couleur);
            px += 5 * sx;
            py += 5 * sy;
        }
    } else if (style == -3314 || style == -3313) {
        // Here a period is a dash of 3 parts, a gap, a dot of 1 part and a gap; the extra 5 parts
        // end the line on a dot. Zero periods still give one dash and one dot.
        const int n = 6 * PeriodesTirets(style, l) + 5;
        const float sx = dx / float(n), sy = dy / float(n);
        float px = x1, py = y1;
        for (int k = 0; k <= n; k += 6) {
            TracerSegment(s, px, py, px + 3 * sx, py + 3 * sy, couleur);
            TracerSegment(s, px + 4 * sx, py + 4 * sy, px + 5 * sx, py + 5 * sy, couleur);
            px += 6 * sx;
            py += 6 * sy;
        }
    } else if (continue_) {
        // x1 and y1 are not used here, which is why callers pass zeros when continue_ is set.
        ProlongerSegment(s, x2, y2, couleur);
    } else {
        TracerSegment(s, x1, y1, x2, y2, couleur);
    }
}

void TracerCroix(float x, float y, float demiTaille, int32_t couleur)
{
    TracerLigne(x - demiTaille, y, false, x + demiTaille, y, couleur, 0);
    const float v = demiTaille * RapportVertical[0];
    TracerLigne(x, y - v, false, x, y + v, couleur, 0);
}

void PlacerPointCouleur(float x, float y, int32_t couleur)
{
    PlacerPoint(SurfaceCourante(), x, y, GR::CouleurPourImprimante(false, couleur));
}

// The angle points from the tip back towards the tail. The point placed at the tip fixes where the
// first continued line starts; the outline then visits angle - ouverture, angle and angle +
// ouverture at the same distance, and the last line returns to the tip.
void TracerPointeFleche(float angle, float x, float y, float longueur, int32_t couleur, float ouverture)
{
    PlacerPointCouleur(x, y, couleur);
    for (int i = -1; i <= 1; ++i) {
        const float a = angle + float(i) * ouverture;
        TracerLigne(0, 0, true, x + longueur * std::cos(a), y + longueur * GR::SinusEchelle(a), couleur, 0);
    }
    TracerLigne(0, 0, true, x, y, couleur, 0);
}

void TracerCercle(float x, float y, float rayon, int32_t couleur, float angleDebut, float angleFin)
{
    SurfaceDessin* s = SurfaceCourante();
    if (!s) return;
    const bool imprimante = ModeAffichage == 7;
    if (!imprimante && rayon < 3) rayon = 3;
    float aspect = RapportEcran;
    if (imprimante) {
        aspect = 1;
        couleur = GR::CouleurPourImprimante(false, couleur);
        // A full circle on the printer is drawn as 180 chords of 2 degrees, with
        // RapportVertical[0] applied to the vertical radius; arcs and radii up to 3 go on to
        // Circle.
        if (angleDebut == 0 && angleFin == 0 && rayon > 3) {
            for (int i = 0; i <= 360; i += 2) {
                const double a = i * Radians::kDegre;
                const float px = float(x + rayon * std::cos(a));
                const float py = float(y + rayon * RapportVertical[0] * std::sin(a));
                if (i == 0) PlacerPoint(s, px, py, couleur);
                else ProlongerSegment(s, px, py, couleur);
            }
            return;
        }
    }
    if (aspect > 1) rayon *= aspect;
    const PaireSimple d = GetDecalageSurface();
    std::optional<double> debut, fin, asp;
    // Equal angles leave both options empty, which asks for the full circle.
    if (angleDebut != angleFin) {
        debut = angleDebut;
        fin = angleFin;
    }
    if (aspect != 1) asp = aspect;
    s->Circle(x + d.x, y + d.y, rayon, couleur, debut, fin, asp);
}

void TracerArc(float x, float y, float rayon, int32_t couleur, float a1, float a2)
{
    a1 = FC::NormaliserDeuxPiSimple(a1);
    a2 = FC::NormaliserDeuxPiSimple(a2);
    // The angles are reflected about the horizontal axis: 1 and 2 radians become about 5.28 and
    // 4.28.
    TracerCercle(x, y, rayon, couleur, kDeuxPiSimple - a1, kDeuxPiSimple - a2);
}

void TracerRondLongitude(double longitude, int32_t couleur)
{
    const float t = float(RotationSlot[size_t(SlotCourant & 3)] - longitude);
    const float d = 0.97f * RayonZodiaqueExterieur;
    TracerCercle(d * std::cos(t), d * GR::SinusEchelle(t), TailleSymboles / 7, couleur, 0, 0);
}

void TracerDisque(int16_t styleRemplissage, float x, float y, float rayon, int32_t couleurRemplissage,
                  int32_t couleurTrait)
{
    SurfaceDessin* s = SurfaceCourante();
    if (!s) return;
    // Discs under half the outer frame's radius keep an aspect of 1 and go through Circle; larger
    // ones follow RapportEcran and become a polygon when it is not 1.
    float aspect = rayon < RayonCadreExterieur / 2 ? 1.0f : RapportEcran;
    if (ModeAffichage == 7) {
        aspect = 1;
        if (couleurRemplissage != 0xFFFFFF) {
            couleurRemplissage = GR::CouleurPourImprimante(false, couleurRemplissage);
            couleurTrait = GR::CouleurPourImprimante(false, couleurTrait);
        }
    }
    if (aspect != 1) {
        GR::LierPolygoneSurface(true);
        GR::SetRemplissage(couleurTrait, couleurRemplissage, StyleRemplissage::Plein);
        AjouterArcPolygone(true, x, y, rayon, float(2 * Radians::kDegre), 0, 0);
        GR::PolygoneCourantObjet().Point(x, y);
        GR::PolygoneCourantObjet().Draw(false);
        GR::AnnulerRemplissage();
    } else {
        if (styleRemplissage != StyleRemplissage::Transparent) {
            s->SetFillStyle(styleRemplissage);
            s->SetFillColor(couleurRemplissage);
        }
        const PaireSimple d = GetDecalageSurface();
        s->Circle(x + d.x, y + d.y, rayon, couleurTrait);
    }
    s->SetFillStyle(StyleRemplissage::Transparent);
}

void TracerCerclePointille(float x, float y, float rayon, int16_t pasDegres, int32_t couleur)
{
    SurfaceDessin* s = SurfaceCourante();
    if (!s || pasDegres < 1) return;
    int numero = 0;
    for (int c = 0; c <= 360; c += pasDegres, ++numero) {
        const double a = c * Radians::kDegre;
        const float px = float(x + rayon * std::cos(a));
        const float py = float(y + rayon * RapportVertical[0] * std::sin(a));
        // Even points only move the drawing position and odd ones draw to it, so with a step of 10
        // the circle shows 0 to 10 degrees, leaves 10 to 20 blank, and so on.
        if (numero % 2 == 0) PlacerPoint(s, px, py, couleur);
        else ProlongerSegment(s, px, py, couleur);
    }
}

void TracerRectangle(bool plein, bool sansDecalage, float x1, float y1, float x2, float y2, int32_t couleurRemplissage,
                     int32_t couleurTrait)
{
    SurfaceDessin* s = SurfaceCourante();
    if (!s) return;
    if (plein) {
        s->SetFillStyle(StyleRemplissage::Plein);
        s->SetFillColor(couleurRemplissage);
    }
    PaireSimple d = GetDecalageSurface();
    if (sansDecalage) d = PaireSimple{};
    s->Line(x1 + d.x, y1 + d.y, x2 + d.x, y2 + d.y, couleurTrait, GenreLigne::Boite);
    s->SetFillStyle(StyleRemplissage::Transparent);
}

void AjouterArcPolygone(bool boucler, float cx, float cy, float rayon, float pas, float a1, float a2)
{
    // A zero or negative step would keep the loops below from ending; a NaN fails this test too.
    if (!(pas > 0)) return;
    Polygone& poly = GR::PolygoneCourantObjet();
    const float ry = rayon * RapportVertical[0];
    auto ajouter = [&](float t) { poly.Point(cx + rayon * std::cos(t), cy + ry * std::sin(t)); };
    // Points from debut while t <= fin, then one last point at exactly fin.
    auto course = [&](float debut, float fin) {
        for (float t = debut; t <= fin; t += pas) ajouter(t);
        ajouter(fin);
    };
    auto jusquaDeuxPi = [&](float debut) {
        // No closing point is added at 2 pi, since what follows adds that same place, as angle 0
        // or 2 pi.
        for (float t = debut; t <= kDeuxPiSimple; t += pas) ajouter(t);
    };
    if (a1 == 0 && a2 == 0) {
        course(0, kDeuxPiSimple);
        return;
    }
    while (a1 < 0) {
        a1 += kDeuxPiSimple;
        a2 += kDeuxPiSimple;
    }
    if (boucler && a2 < 0) a2 += kDeuxPiSimple;
    if (a2 > kDeuxPiSimple) {
        // Past a full turn, a sweep of pi or more is replaced by the arc on the other side: 4 to 8
        // adds points from about 1.72 to 4. A shorter sweep is cut at 2 pi: 6 to 7 runs up to 2
        // pi, then from 0 to about 0.72.
        if (a2 - a1 >= float(M_PI)) {
            course(a2 - kDeuxPiSimple, a1);
        } else {
            jusquaDeuxPi(a1);
            course(0, a2 - kDeuxPiSimple);
        }
    } else if (a2 < a1) {
        course(a2, a1);
    } else if (a2 - a1 > float(M_PI)) {
        // A sweep over pi goes round the other way: 1 to 5 runs from 5 to 2 pi and then from 0 to
        // 1.
        jusquaDeuxPi(a2);
        // From 0 up to a1; when a1 is 0 the arc is complete (no second full turn).
        if (a1 > 0) course(0, a1);
        else ajouter(kDeuxPiSimple);
    } else {
        course(a1, a2);
    }
}

}  // namespace GR1
