// The biorhythm curve file read from any bytes: a file taken is exactly what the curves and the
// periods read (codes 0 to 2, texts of one width), and the curve and periods of a span are built
// from it without a fault.
#include "OutilsFuzz.h"
#include "speciaux/Biorythmes.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    QString erreur;
    const auto c = Biorythmes::LireCourbe(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), erreur);
    if (!c) {
        if (erreur.isEmpty()) std::abort();
        return 0;
    }
    const qsizetype w = c->textes[0][1].size();
    for (int cycle = 0; cycle < 3; ++cycle)
        for (int p = 1; p <= 33; ++p)
            if (c->codes[size_t(cycle)][size_t(p)] < 0 || c->codes[size_t(cycle)][size_t(p)] > 2 ||
                c->textes[size_t(cycle)][size_t(p)].size() != w)
                std::abort();
    const QStringList lignes = Biorythmes::LignesCourbe(*c, 0, 100, 40);
    if (lignes.size() != 41) std::abort();
    const auto periodes = Biorythmes::Periodes(*c, 0, 100, 40);
    if (periodes.empty() || int(periodes.size()) > Biorythmes::kMaxPeriodes) std::abort();
    return 0;
}
