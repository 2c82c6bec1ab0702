// The user's strengths weights file: any bytes are read without failing, and what was read is
// written and read back unchanged (a second save gives the same text).

#include "techniques/ForcesUtilisateur.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FORCES::PoidsForcesU p1 =
        FORCES::AnalyserForcesU(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray t1 = FORCES::TexteForcesU(p1);
    const FORCES::PoidsForcesU p2 = FORCES::AnalyserForcesU(t1);
    if (FORCES::TexteForcesU(p2) != t1) std::abort();
    if (p2.signesMaisons != p1.signesMaisons || p2.lignes != p1.lignes || p2.actifs != p1.actifs) std::abort();
    return 0;
}
