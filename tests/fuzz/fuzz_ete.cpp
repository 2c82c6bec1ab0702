// The summer-time files Ete11.idx and Ete11.dat. The input is split: its first byte gives the
// length of the index part (in 8-byte records), the rest is the data file. Every country the
// index names is looked up at a few moments.

#include "OutilsFuzz.h"
#include "atlas/TypDate.h"
#include "atlas/ZvTemps.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    if (size < 1) return 0;
    const size_t tailleIndex = std::min<size_t>(size_t(data[0]) * 8, size - 1);
    OutilsFuzz::EcrireFichier(QStringLiteral("Ete11.idx"), data + 1, tailleIndex);
    OutilsFuzz::EcrireFichier(QStringLiteral("Ete11.dat"), data + 1 + tailleIndex, size - 1 - tailleIndex);
    DossierEte = OutilsFuzz::Dossier();

    ZvTemps& t = TempsEte();
    // A few countries of the index: the first ones and the last one (each look-up reads the files).
    const size_t nombre = tailleIndex / 8;
    for (size_t i = 0; i < nombre && i < 6; ++i) {
        const size_t r = (i < 5 ? i : nombre - 1) * 8;
        int16_t numero;
        std::memcpy(&numero, data + 1 + r, 2);
        for (double jour : {-21500.0, 9000.25}) {
            float dut = 99.0f;
            t.GetDut(QString::number(numero - 9000), jour, dut);
            const float h = t.GetHeureEte(numero, QStringLiteral("PARIS"), jour, 48.8, 2.3, 1, 7, 1940);
            if (std::isnan(h)) std::abort();
            (void)t.GetDateOk();
        }
    }
    // Day numbers of any value, as the files' dates give them.
    if (size >= 9) {
        double jour;
        std::memcpy(&jour, data + size - 8, 8);
        TypDate d;
        t.ZVNewGetDat(d, jour);
        (void)t.JD0(static_cast<int16_t>(data[1]), static_cast<int16_t>(data[2]), static_cast<int16_t>(data[3] * 16));
    }
    return 0;
}
