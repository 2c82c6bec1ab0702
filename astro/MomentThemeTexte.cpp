// The offset of a zodiac as the option dialogs show it. Kept apart from the chart moment: the
// formatters of the foundations and the options store's headers are not read together.
#include "astro/MomentTheme.h"

#include "core/MiseEnForme.h"

#include <cmath>

namespace CANEW {

QString GetAyanamsaTexte(int16_t zodiaque)
{
    int16_t z = zodiaque;
    const double degres = std::fabs(GetAyanamsaBase(z) / 0.0174532925199433);
    return MiseEnForme::FormatAngle(degres, 39).replace(QChar(0xB0), u'.');
}

}  // namespace CANEW
