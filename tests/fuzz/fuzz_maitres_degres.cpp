// The rulers of the degrees of strengths method 13 (MaitDeg.dat): any file, of any length and with
// any point numbers in its records, is read without failing, and the method then gives every
// planet of a fixed chart a finite score within what its criteria can add.

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "options/Options.h"
#include "techniques/ForcesLossand.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QByteArray>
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
        OptStr[27] = QStringLiteral("050403020103041006070809");
        OptStr[28] = QStringLiteral("000000000000000500000706");
        OptStr[29] = QStringLiteral("0102..06..0307....05..04");
        I8::ChoisirMaitrises(0);
        I8::ChoisirExaltations(0);
        SlotCourant = 0;
        constexpr double kDeg = FC::Pi / 180;
        for (int i = 0; i < 12; ++i) CuspesSlot[0][size_t(i)] = FC::NormaliserDeuxPi((15.0 + 30.0 * i) * kDeg);
        const double l[23] = {95, 40, 156, 100, 302, 242, 305, 186, 215, 161, 20, 130,
                              60, 240, 200, 10, 80, 0, 0, 285, 15, 105, 195};
        for (size_t p = 0; p < 23; ++p) LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = l[p] * kDeg;
        const double v[10] = {0.96, 13, -0.9, 1.2, 0.5, 0.05, 0.08, 0.04, 0.01, 0.02};
        for (size_t p = 0; p < 10; ++p) VitessePoint[0][p] = float(v[p] * kDeg);
        JourJulienSlot[0] = 9200.3;
    }
    const std::array<int16_t, 360> m =
        LOSSANE::LireMaitresDegres(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (size_t g = 0; g < 360; ++g)
        if (6 * g + 2 > size && m[g] != -1) std::abort();
    OutilsFuzz::EcrireFichier(QStringLiteral("MaitDeg.dat"), data, size);
    LOSSANE::DominantesLossand();
    for (size_t p = 0; p < 10; ++p) {
        const float f = ForcesPlanetes[0][p];
        if (!std::isfinite(f) || std::fabs(f) > 500) std::abort();
    }
    return 0;
}
