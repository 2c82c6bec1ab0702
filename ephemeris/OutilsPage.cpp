/*
 * Places text, sets the font and the pen and converts heights to font sizes for a page of 165 by
 * 250 units. CommencerPage comes first: it sets the scale on which the measures rest and stores
 * the pen unit that Plume multiplies. Text is measured in the font in force, so Police goes before
 * any centred or right-aligned printing.
 */
#include "ephemeris/OutilsPage.h"

#include "platform/SurfaceDessin.h"
#include "platform/SurfaceImprimante.h"

#include <algorithm>
#include <cmath>

namespace EpObjAff {

void Police(SurfaceDessin& s, const QString& nom, double taille, bool gras, bool italique)
{
    s.Font().Name = nom;
    s.Font().Size = static_cast<float>(taille);
    s.Font().Bold = gras;
    s.Font().Italic = italique;
}

void Ecrire(SurfaceDessin& s, double x, double y, const QString& t)
{
    s.SetCurrentX(static_cast<float>(x));
    s.SetCurrentY(static_cast<float>(y));
    s.Print(t);
}

void Centrer(SurfaceDessin& s, double a, double b, double y, const QString& t)
{
    Ecrire(s, a + ((b - a) - s.TextWidth(t)) / 2, y, t);
}

void EcrireADroite(SurfaceDessin& s, double x, double y, const QString& t)
{
    Ecrire(s, x - s.TextWidth(t), y, t);
}

namespace {
double g_uniteTrait = 1;
}

double UniteTrait(const SurfaceDessin& s)
{
    if (const auto* imprimante = dynamic_cast<const SurfaceImprimante*>(&s))
        return UniteTraitQualite(imprimante->PrintQuality());
    // In the page viewer the lines take the window's measure, not the page's: the monthly page is
    // taller than its window.
    if (HauteurFenetrePage > 0) return HauteurFenetrePage / 600;
    return 250 * std::fabs(s.PixelsParUniteY()) / 600;
}

double UniteTraitQualite(int qualite)
{
    if (qualite >= -4 && qualite <= -1) return -qualite;
    // A quality of 600 gives 4, one of 300 gives 2.
    return qualite >= 150 ? qualite / 150.0 : 4;
}

void Plume(SurfaceDessin& s, double facteur)
{
    // A width is a whole number of pixels, halves going to the even neighbour.
    const double largeur = std::nearbyint(facteur * g_uniteTrait);
    // With a unit of 1 the factors 1.5 and 2.5 both give 2 pixels. The clamp also keeps the value
    // within int16_t.
    s.SetDrawWidth(static_cast<int16_t>(std::clamp(largeur, 1.0, 100.0)));
}

void CommencerPage(SurfaceDessin& s)
{
    s.SetBackColor(0xFFFFFF);
    s.Cls();
    s.Scale(0, 0, 165, 250);
    s.SetForeColor(0);
    s.SetFontTransparent(true);
    s.SetFillStyle(StyleRemplissage::Transparent);
    // Read after Scale, since with neither printer nor window the unit is derived from the pixels
    // per page unit.
    g_uniteTrait = UniteTrait(s);
    Plume(s, 1.5);
}

double TaillePour(const SurfaceDessin& s, double hauteur)
{
    const double pixels = hauteur * std::fabs(s.PixelsParUniteY());
    return std::max(2.0, pixels * 72.0 / std::max(1.0, s.ResolutionY()) * 0.8);
}

// Dividing by 0.8 cancels that factor in TaillePour: 18 points are 5.95 page units, passed on as
// 7.44.
double TaillePoints(const SurfaceDessin& s, double points) { return TaillePour(s, points * 250.0 / 756.0 / 0.8); }

}  // namespace EpObjAff
