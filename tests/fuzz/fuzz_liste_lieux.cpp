// The user's place list: any bytes as World.geo, read line by line with the one place-line reader;
// a place read has finite coordinates within range.

#include "OutilsFuzz.h"
#include "atlas/ListeLieux.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    OutilsFuzz::EcrireFichier(QStringLiteral("World.geo"), data, size);
    for (const QString& ligne : Geo::LireLignesLieux(OutilsFuzz::Dossier() + QStringLiteral("World.geo"))) {
        Geo::LieuListe l;
        const bool lu = Geo::DecouperLigneLieux(ligne, l);
        if (!lu && (l.coordonnees || !l.nom.isEmpty())) std::abort();
        if (l.coordonnees && (!std::isfinite(l.latitude) || !std::isfinite(l.longitude) || std::fabs(l.latitude) > 90 ||
                              std::fabs(l.longitude) > 360))
            std::abort();
    }
    return 0;
}
