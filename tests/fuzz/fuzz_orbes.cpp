// The pair-orb file OrbesPlaPla.dat: read whole and record by record, as the orb look-up does.

#include "OutilsFuzz.h"
#include "options/Orbes.h"

#include <QDir>
#include <cmath>
#include <cstdlib>

// Plants the input as the options file, then aborts if a record reported as read, or a value from
// the whole-file read, is negative, infinite or NaN.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    QDir().mkpath(OutilsFuzz::Dossier() + QStringLiteral("Velmor_Options"));
    const QString nom = QStringLiteral("Velmor_Options/OrbesPlaPla.dat");
    OutilsFuzz::EcrireFichier(nom, data, size);
    // The fifth number works out to 101 + 2162 + 46 = 2309.
    for (int n : {1, 3, 7, 101, 101 + 47 * 46 + 46, GestionOptions::NombreEnregistrementsOrbesPlaPla}) {
        float v = 0;
        if (GestionOptions::LireEnregistrementOrbesPlaPla(n, v) && !(std::isfinite(v) && v >= 0)) std::abort();
    }
    // Written again so the whole-file read starts from the input's bytes, whatever the record
    // reads left on disk.
    OutilsFuzz::EcrireFichier(nom, data, size);
    for (float v : GestionOptions::LireFichierOrbesPlaPla())
        if (!(std::isfinite(v) && v >= 0)) std::abort();
    return 0;
}
