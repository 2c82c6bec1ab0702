/*
 * Converts between twips and pixels, using TwipsParPixelX for both directions, or 15 when it is
 * not positive.
 */
#include "options/forms/Controles.h"

#include "options/GestionOptionsNomsVoisins.h"

#include <cmath>

namespace ControlesOptions {

int EnPixels(double twips)
{
    return static_cast<int>(std::lround(twips / (TwipsParPixelX > 0 ? TwipsParPixelX : 15)));
}

double EnTwips(int pixels)
{
    return static_cast<double>(pixels) * (TwipsParPixelX > 0 ? TwipsParPixelX : 15);
}

}  // namespace ControlesOptions
