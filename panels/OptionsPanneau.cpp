/*
 * Loads and stores the panel options as text values through RegKeys, with one flag choosing
 * between the function screen's keys and the chart bars' key.
 */
#include "panels/OptionsPanneau.h"

#include "core/RegKeys.h"
#include "panels/Panneau.h"

namespace Metro {

namespace {
QString Nom(bool ecran) { return ecran ? QStringLiteral("Metr1Add") : QStringLiteral("MetrCartAdd"); }
}  // namespace

OptionsPanneau LireOptionsPanneau(bool ecran)
{
    OptionsPanneau o;
    o.ajouter = RegKeys::LireOption(Nom(ecran)) != QLatin1String("No");
    // No modifier keys, so the stored text alone decides.
    if (ecran) o.clic = ModeLancement(false, false, RegKeys::LireOption(QStringLiteral("Metr1Click")));
    return o;
}

void EcrireOptionsPanneau(bool ecran, const OptionsPanneau& o)
{
    RegKeys::EcrireOption(Nom(ecran), o.ajouter ? QStringLiteral("Yes") : QStringLiteral("No"));
    if (ecran)
        RegKeys::EcrireOption(QStringLiteral("Metr1Click"), QString::number(o.clic >= 1 && o.clic <= 3 ? o.clic : 3));
}

}  // namespace Metro
