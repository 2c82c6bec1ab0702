// Writes the ephemeris files of the program (EphLon.dat, EphLonHT.dat, EphLat.dat, EphDis.dat)
// and the element file Pldat.dat from the theories of Theories.h.
//
//   genephem --donnees <data folder> --sortie <output folder> --debut <JD> --fin <JD> [--fils N]
//
// Dates are Julian days in dynamical time.
#include "Generation.h"
#include "OrbitePluton.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace EphemGen;

namespace {
void Usage()
{
    std::fprintf(stderr, "usage: genephem --donnees DIR --sortie DIR --debut JD --fin JD [--fils N]\n");
}
}  // namespace

int main(int argc, char** argv)
{
    std::string donnees, sortie;
    double jdDebut = 0, jdFin = 0;
    unsigned fils = EphemGen::FilsDisponibles();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--donnees") donnees = argv[i + 1];
        else if (a == "--sortie") sortie = argv[i + 1];
        else if (a == "--debut") jdDebut = std::atof(argv[i + 1]);
        else if (a == "--fin") jdFin = std::atof(argv[i + 1]);
        else if (a == "--fils") fils = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
        else { Usage(); return 2; }
    }
    if (donnees.empty() || sortie.empty() || jdFin <= jdDebut) { Usage(); return 2; }
    if (donnees.back() != '/') donnees += '/';
    if (sortie.back() != '/') sortie += '/';
    const auto debutChrono = std::chrono::steady_clock::now();

    Ephemeride eph;
    // Terms below 1e-9 (radians or AU) are left out of VSOP87: 0.015" at most in the
    // geocentric places, below the single precision of the files.
    if (!eph.Charger(donnees, 1e-9)) {
        std::fprintf(stderr, "genephem: cannot read the theories in %s\n", donnees.c_str());
        return 1;
    }
    // Pluto beyond its series: the orbit fitted to it and integrated under the planets (terms of
    // 1e-6 and above are enough for their attraction).
    Vsop87 vsopPlanetes;
    AsteroidesGen::PlutonIntegre pluton;
    std::string erreurPluton;
    if (!vsopPlanetes.Charger(donnees + "vsop87d.txt", 1e-6) ||
        !pluton.Construire(vsopPlanetes, eph.pluton(), jdDebut - 2451545.0 - 64, jdFin - 2451545.0 + 64, fils,
                           erreurPluton)) {
        std::fprintf(stderr, "genephem: %s\n", erreurPluton.empty() ? "cannot read vsop87d.txt" : erreurPluton.c_str());
        return 1;
    }
    eph.DefinirPlutonHorsSerie(pluton.Source());
    auto ecartSecondes = [&](const Vect& ecart, double t) {
        const Vect p = VersRectangulaire(eph.pluton().HeliocentriqueJ2000(t));
        return std::sqrt(ecart[0] * ecart[0] + ecart[1] * ecart[1] + ecart[2] * ecart[2]) /
               std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]) * 206264.806;
    };
    std::printf("genephem: Pluto's orbit fitted to its series within %.3f\" (heliocentric); it differs from "
                "the series by %.3f\" in 1886 and %.3f\" in 2100\n",
                pluton.orbite.ResiduMaximal() * 206264.806, ecartSecondes(pluton.orbite.EcartDebut(), Pluton::kDebut),
                ecartSecondes(pluton.orbite.EcartFin(), Pluton::kFin));

    std::vector<ElementMoyen> moyens;
    std::vector<ElementsOrbite> osculateurs;
    std::string erreur;
    if (!LireElementsMoyens(donnees + "elements_moyens.txt", moyens, osculateurs, erreur)) {
        std::fprintf(stderr, "genephem: elements_moyens.txt: %s\n", erreur.c_str());
        return 1;
    }

    std::vector<TableCorps> lon, lat, dis;
    if (!CalculerTables(eph, jdDebut, jdFin, fils, lon, lat, dis)) {
        std::fprintf(stderr, "genephem: a body was asked outside its theory\n");
        return 1;
    }
    const bool ok = EcrireFichiers(sortie, lon, lat, dis, moyens, osculateurs);
    if (!ok) {
        std::fprintf(stderr, "genephem: cannot write the files in %s\n", sortie.c_str());
        return 1;
    }
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debutChrono).count();
    std::printf("genephem: JD %.1f to %.1f written in %.1f s (%u threads)\n", jdDebut, jdFin, secondes, fils);
    return 0;
}
