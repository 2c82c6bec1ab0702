/*
 * Draws a slot's planetary pattern or the chart's emblem and adds its name to the window caption.
 * The emblem's number passes from drawing to caption through Blason::NumeroBlason, so the drawing
 * comes first.
 */
#include "shell/LegendeFigure.h"

#include "astro/CalculTheme.h"
#include "astro/EmblemeAspects.h"
#include "drawing/FiguresDessin.h"
#include "drawing/SurfacesDessin.h"
#include "techniques/FigurePlanetaire.h"

namespace AS {

void AjouterLegendeFigure(int16_t slot)
{
    ASTHEME::AjouterLegendeFenetre(Figure::LegendeFigure(slot));
}

void LegendeFigurePlanetaire(int16_t slot, bool dessiner)
{
    if (dessiner) {
        Figure::DessinerFigurePlanetaire(slot, Figure::FigureDuSlot(slot));
        GR1::RafraichirSurface();
    }
    AjouterLegendeFigure(slot);
}

void DessinerEmbleme()
{
    Blason::NumeroBlason = Blason::DessinerBlason();
    GR1::RafraichirSurface();
    AjouterLegendeEmbleme();
}

void RedessinerFigureAspects(bool embleme, int16_t slot)
{
    // Neither branch refreshes the surface or touches the caption, unlike the two drawing
    // functions above.
    if (embleme) Blason::NumeroBlason = Blason::DessinerBlason();
    else Figure::DessinerFigurePlanetaire(slot, Figure::FigureDuSlot(slot));
}

void AjouterLegendeEmbleme()
{
    // A number of zero or less means no emblem, and the caption stays as it is.
    if (Blason::NumeroBlason > 0) ASTHEME::AjouterLegendeFenetre(Blason::GetNomBlason(Blason::NumeroBlason));
}

}  // namespace AS
