#pragma once
// Ephemeris files of the benchmarks: written once by the generator, into a temporary folder, for
// the days around a chart date.
#include "Generation.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

namespace bench_elements {

// The folder of files covering `jour` (day number) +- `demiLargeur` days; made at the first call,
// removed with its files when the process ends.
inline QTemporaryDir* EphemeridesAutour(double jour, double demiLargeur)
{
    static QTemporaryDir dossier;
    static const bool ecrits = [&] {
        EphemGen::Ephemeride eph;
        std::vector<EphemGen::ElementMoyen> moyens;
        std::vector<EphemGen::ElementsOrbite> osculateurs;
        std::string erreur;
        std::vector<EphemGen::TableCorps> lon, lat, dis;
        if (!dossier.isValid() || !eph.Charger(VELMOR_EPHEM_DONNEES, 1e-9)
            || !EphemGen::LireElementsMoyens(std::string(VELMOR_EPHEM_DONNEES) + "elements_moyens.txt", moyens,
                                             osculateurs, erreur)
            || !EphemGen::CalculerTables(eph, 2451545 + jour - demiLargeur, 2451545 + jour + demiLargeur, 2, lon, lat,
                                         dis)
            || !EphemGen::EcrireFichiers(dossier.path().toStdString() + "/", lon, lat, dis, moyens, osculateurs))
            std::abort();
        return true;
    }();
    (void)ecrits;
    return &dossier;
}

}  // namespace bench_elements
