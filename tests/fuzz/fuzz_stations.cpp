// The station list Station.tmp: its records read whole, and the station test by date and by
// longitude over them, as the marks of the wheel read it.

#include "OutilsFuzz.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "drawing/EtatDessin.h"
#include "drawing/Transits.h"
#include "options/Options.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    DossierTemp = OutilsFuzz::Dossier();
    const auto stations =
        GRP::LireStations(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (stations.size() > size / 64 + 1) std::abort();
    OutilsFuzz::EcrireFichier(QStringLiteral("Station.tmp"), data, size);
    CommandeCarteFenetre = 78;
    OptReel[71] = 3;
    for (int16_t critere : {1, 2})
        for (int16_t slot = 0; slot < 4; ++slot)
            for (int16_t p = 0; p <= 10; ++p) {
                OptInt[250] = critere;
                if (GRP::EstEnStation(p, slot) && (p < 2 || p > 9)) std::abort();
            }
    return 0;
}
