// The readers of the date searches' binary files: the results file (81-byte records up to the
// "FIN " record), the station table EpAsp2B.dat (10-byte records in fixed ranges) and the look-up
// of the prepared stations file DR.dat, read from any bytes: none reads past the end of what it
// was given, and a look-up only answers with dates of the records read.

#include "predictive/DatesPreparees.h"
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
    const DX::DatesPreparees dr = DX::DatesPreparees::DeOctets(octets, QStringLiteral("DR.dat"));
    const auto lue = [&dr](double d) {
        for (int32_t k = 1; k <= dr.Nombre(); ++k)
            if (dr.Enregistrement(k).date1 == d) return true;
        return false;
    };
    for (int mode : {0, -1, 2, 3})
        for (int16_t point : {1, 2, 4, 6, 9})
            for (double jour : {-1e9, -36574.5, 0.0, 8800.0, 18263.5}) {
                const DX::DatesAutour a = dr.Chercher(mode, jour, point, 1.0, point == 1, 100);
                if (a.trouve && (!lue(a.date1) || !lue(a.date2))) std::abort();
            }
    for (int pas : {-1, 1})
        for (int32_t premier : {-5, 0, 1, 2, 1000000}) {
            const int32_t r = dr.EnregistrementPoint(premier, pas, 4, 1000);
            if (r < 0 || r > dr.Nombre() + 1) std::abort();
        }
    return 0;
}
