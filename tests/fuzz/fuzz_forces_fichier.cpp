// The records of the strengths of a run (ForcesFichier.dat of the local folder: ten 4-byte floats a
// chart, 360000 for no score) over arbitrary contents, with a number of charts the run counted
// that may pass the records the file holds (a chart counted but never scored). Whatever the file
// holds, the summary reads no more records than the file has, counts no planet in more charts than
// it read, gives finite sums, means and deviations (a record of NaN or infinity scores nothing), and
// its three closing lines carry the ten values each, one tab before every value.

#include "OutilsFuzz.h"
#include "statistics/TablesStatistiques.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int32_t enregistrements = static_cast<int32_t>(size / 40);
    for (const int32_t cartes : {enregistrements, enregistrements + 1, int32_t(0), int32_t(-1)}) {
        const GENSTT::ResumeForces r = GENSTT::ResumerForces(octets, cartes);
        if (r.cartes < 0 || r.cartes > enregistrements || r.cartes > std::max(cartes, 0)) std::abort();
        for (size_t p = 0; p < 10; ++p) {
            if (r.notees[p] < 0 || r.notees[p] > r.cartes) std::abort();
            if (!std::isfinite(r.total[p]) || !std::isfinite(r.moyenne[p]) || !std::isfinite(r.ecart[p]))
                std::abort();
            if (r.ecart[p] < 0) std::abort();
        }
        const QStringList lignes = GENSTT::LignesResumeForces(r);
        if (lignes.size() != 3) std::abort();
        for (const QString& l : lignes)
            if (l.count(u'\t') != 12 || l.endsWith(u'\t')) std::abort();
    }
    return 0;
}
