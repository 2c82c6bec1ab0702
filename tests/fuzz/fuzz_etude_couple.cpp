// The couple study from any lists of keys beside its module (Couple.txt and
// FichesCoupleTexteAbsent.txt, in any bytes) and any two births: nothing may crash, every quality
// letter stays one of the study's letters and the card list keeps to its bound.
#include "OutilsFuzz.h"
#include "texts/EtudeCouple.h"
#include "texts/EtudeFiches.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    double n[6] = {0, 48.85, 2.35, -1000.5, 45.75, 4.85};
    for (double& v : n) {
        if (size < 8) break;
        double x;
        std::memcpy(&x, data, 8);
        data += 8;
        size -= 8;
        if (std::isfinite(x)) v = std::fmod(x, 1.0e6);
    }
    // The rest: Couple.txt up to the first NUL byte, then the list of absent texts.
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t premier = nul ? size_t(nul - data) : size;
    OutilsFuzz::EcrireFichier(QStringLiteral("Couple.txt"), data, premier);
    if (nul) OutilsFuzz::EcrireFichier(QStringLiteral("FichesCoupleTexteAbsent.txt"), nul + 1, size - premier - 1);
    else OutilsFuzz::Supprimer(QStringLiteral("FichesCoupleTexteAbsent.txt"));
    for (int16_t type : {24, 25, 0}) {
        ZvCouple c;
        c.InitCouple(OutilsFuzz::Dossier());
        ZvFiche f;
        c.ZvGenererCouple(type, f, n[0], std::fmod(n[1], 90.0), n[2], QStringLiteral("F"), n[3],
                          std::fmod(n[4], 90.0), n[5]);
        if (f.GetFicheNb() > f.GetFicheMax()) std::abort();
        for (int16_t i = 0; i < c.NbLignesAspects; ++i)
            for (QChar q : c.AspQualites[size_t(i)])
                if (!QStringLiteral("?DHCOX.").contains(q)) std::abort();
    }
    return 0;
}
