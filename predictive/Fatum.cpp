/*
 * Loads the Fatum constants as editable text and stores them back once all three coefficients have
 * been read.
 */
#include "predictive/Fatum.h"

#include "core/Ressources.h"
#include "options/Options.h"

#include <cmath>

namespace Fatum {

void Modele::Charger()
{
    avanceFixe = OptInt[222] != 0;
    for (size_t i = 0; i < coefficients.size(); ++i)
        coefficients[i] = QString::number(double(OptSimple[6 + i]), 'g', 7);
}

std::optional<Refus> Modele::Enregistrer()
{
    // The values wait here, so a refusal at the third box leaves every option unchanged.
    std::array<float, 3> valeurs{};
    for (size_t i = 0; i < coefficients.size(); ++i) {
        QString t = coefficients[i].trimmed();
        const int virgule = t.indexOf(u',');
        if (virgule >= 0) t[virgule] = u'.';
        bool ok = false;
        const double v = t.toDouble(&ok);
        // The bound lies just under the largest float, which keeps the cast below finite.
        if (!ok || !std::isfinite(v) || std::fabs(v) > 3.4e38) return Refus{int(i), Ressources::Texte(8606)};
        valeurs[i] = float(v);
    }
    OptInt[222] = avanceFixe ? 1 : 0;
    for (size_t i = 0; i < valeurs.size(); ++i) OptSimple[6 + i] = valeurs[i];
    return std::nullopt;
}

}  // namespace Fatum
