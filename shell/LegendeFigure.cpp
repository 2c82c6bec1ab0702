#include "shell/LegendeFigure.h"

#include "astro/CalculTheme.h"
#include "techniques/FigurePlanetaire.h"

namespace AS {

void AjouterLegendeFigure(int16_t slot)
{
    ASTHEME::AjouterLegendeFenetre(Figure::LegendeFigure(slot));
}

}  // namespace AS
