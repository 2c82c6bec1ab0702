// The readers of the date searches' binary files: the results file (81-byte records up to the
// "FIN " record) and the station table EpAsp2B.dat (10-byte records in fixed ranges), read from
// any bytes: neither reads past the end of what it was given.

#include "predictive/FichierDates.h"
#include "predictive/Stations.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto l = DAT1::LireOctetsDates(octets, QStringLiteral("Dat11001 .Tmp"));
    if (l.enregistrements.size() > size / 81) std::abort();
    // A file shorter than one record has no end record: it must be reported.
    if (size < 81 && l.Reussie()) std::abort();
    const D2::TableStations table(octets);
    for (int planete = 0; planete <= 10; ++planete)
        for (double jour : {-40000.0, -36574.5, -20000.0, 0.0, 8800.0, 18263.5, 30000.0}) {
            const auto s = table.Suivante(planete, jour);
            if (s && (planete < 2 || planete > 9)) std::abort();
            if (s && !(s->jour + 2451545.0 > jour + 2451545.0)) std::abort();
        }
    return 0;
}
