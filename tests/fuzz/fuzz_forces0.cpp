// The weights file of the seven-criteria strengths (Forces0.dat): any file is read without
// failing, and every planet of a fixed chart gets a whole-number score within the bounds that
// two-character fields allow (seven criteria of at most 99 each, the first counted twice).

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    static bool pret = false;
    if (!pret) {
        pret = true;
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        OptStr[10] = QString(47, QLatin1Char('2'));
        I8::ChoisirMaitrises(0);
        I8::ChoisirExaltations(0);
        SlotCourant = 0;
        constexpr double kDeg = FC::Pi / 180;
        for (int i = 0; i < 12; ++i) CuspesSlot[0][size_t(i)] = FC::NormaliserDeuxPi((15.0 + 30.0 * i) * kDeg);
        CuspesSlot[0][12] = 15.0 * kDeg;
        CuspesSlot[0][13] = 105.0 * kDeg;
        const double l[10] = {95, 40, 156, 100, 302, 242, 305, 186, 215, 161};
        const double v[10] = {0.96, 13, -0.9, 1.2, 0.5, 0.05, 0.08, 0.04, 0.01, 0.02};
        for (size_t p = 0; p < 10; ++p) {
            LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = l[p] * kDeg;
            VitessePoint[0][p] = float(v[p] * kDeg);
        }
        LongitudePoint[0][20] = 28 * kDeg;
    }
    OutilsFuzz::EcrireFichier(QStringLiteral("Forces0.dat"), data, size);
    FORCES::OublierForces0();
    FORCES::ForcesSeptCriteres();
    for (size_t p = 0; p < 10; ++p) {
        const float f = ForcesPlanetes[0][p];
        if (!std::isfinite(f) || f != std::floor(f) || std::fabs(f) > 8 * 99) std::abort();
    }
    return 0;
}
