#pragma once
// The ephemeris files that the build ships (share/velmor11 beside the benchmark's bin folder),
// opened once for the whole run. What was found is kept as it was at that opening, so that a
// benchmark that closes the files later still knows whether the build has them.
#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"

#include <filesystem>

namespace bench_fichiers {

struct FichiersOuverts {
    bool longitudes = false;   // EphLon.dat
    bool latitudes = false;    // EphLat.dat
};

inline const FichiersOuverts& OuvrirFichiersLivres()
{
    static const FichiersOuverts ouverts = [] {
        const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        DossierProgramme = Dossiers::DossierDonneesInstalle(QString::fromStdString(exe.string()));
        FichiersOuverts f;
        if (CANEW::OuvrirFichiersEphemerides()) {
            f.longitudes = FichiersEphemerides[0] != 0;
            f.latitudes = FichiersEphemerides[2] != 0;
        }
        return f;
    }();
    return ouverts;
}

}  // namespace bench_fichiers
