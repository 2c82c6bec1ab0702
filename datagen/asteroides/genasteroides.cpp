// Writes the asteroid files of the program (AstHLon11.dat, AstHLat11.dat, AstHDis11.dat and the
// names AstHNam11.dat) from the osculating elements of elements.tsv, integrated under the
// attraction of the Sun and the eight planets of VSOP87D.
//
//   genasteroides --elements FILE --donnees DIR --sortie DIR --debut JD --fin JD [--fils N]
//                 [--tolerance ARCSEC] [--detail]
//
// Dates are Julian days in dynamical time; the files cover the whole years between them.
// --tolerance: the largest interpolation error of the tables (0.02" unless given; the long span
// needs 0.04" to keep the record numbers of a file below 2^24).
#include "Tables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace AsteroidesGen;

namespace {
void Usage()
{
    std::fprintf(stderr,
                 "usage: genasteroides --elements FILE --donnees DIR --sortie DIR --debut JD --fin JD [--fils N] "
                 "[--tolerance ARCSEC (below 0.05)] [--detail]\n");
}
}  // namespace

int main(int argc, char** argv)
{
    std::string fichierElements, donnees, sortie;
    double jdDebut = 0, jdFin = 0;
    bool detail = false;
    double tolerance = kTolerance;
    unsigned fils = EphemGen::FilsDisponibles();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--detail") { detail = true; continue; }
        if (i + 1 >= argc) { Usage(); return 2; }
        const char* v = argv[++i];
        if (a == "--elements") fichierElements = v;
        else if (a == "--donnees") donnees = v;
        else if (a == "--sortie") sortie = v;
        else if (a == "--debut") jdDebut = std::atof(v);
        else if (a == "--fin") jdFin = std::atof(v);
        else if (a == "--fils") fils = static_cast<unsigned>(std::max(1, std::atoi(v)));
        else if (a == "--tolerance") tolerance = std::atof(v) / 206264.806;
        else { Usage(); return 2; }
    }
    if (fichierElements.empty() || donnees.empty() || sortie.empty() || jdFin - jdDebut < 3 * kJoursAnnee ||
        !(tolerance > 0 && tolerance < 2.5e-7)) {
        Usage();
        return 2;
    }
    if (donnees.back() != '/') donnees += '/';
    if (sortie.back() != '/') sortie += '/';
    const auto debutChrono = std::chrono::steady_clock::now();

    std::vector<Elements> elements;
    std::string erreur;
    if (!LireElements(fichierElements, elements, erreur)) {
        std::fprintf(stderr, "genasteroides: %s\n", erreur.c_str());
        return 1;
    }
    EphemGen::Vsop87 vsop;
    // Terms below 1e-6 are left out: a few 1e-6 AU in the planets, far below what the
    // perturbations need.
    if (!vsop.Charger(donnees + "vsop87d.txt", 1e-6)) {
        std::fprintf(stderr, "genasteroides: cannot read %svsop87d.txt\n", donnees.c_str());
        return 1;
    }
    const Couverture c = CouvertureAnnees(jdDebut - 2451545.0, jdFin - 2451545.0);
    double debutPlanetes = 0, finPlanetes = 0;
    PlagePerturbateurs(elements, c, debutPlanetes, finPlanetes);
    Perturbateurs planetes;
    planetes.Tabuler(vsop, debutPlanetes, finPlanetes, fils);
    const Modele modele{&planetes};

    std::vector<TableAsteroide> tables;
    if (!TabulerTout(elements, modele, c, fils, tables, erreur, tolerance) ||
        !EcrireFichiersAsteroides(sortie, tables, erreur)) {
        std::fprintf(stderr, "genasteroides: %s\n", erreur.c_str());
        return 1;
    }
    double pire = 0;
    std::size_t valeurs = 0;
    for (const TableAsteroide& t : tables) {
        pire = std::max(pire, t.erreurAngle);
        valeurs += t.lon.size();
        if (detail)
            std::printf("%d %-12s step %6.2f d (integration %.2f d), %zu values, interpolation %.4f\" %.1e\n",
                        t.elements.code, t.elements.nom.c_str(), t.pas, t.pasIntegration, t.lon.size(),
                        t.erreurAngle * 206264.806, t.erreurDistance);
    }
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debutChrono).count();
    std::printf("genasteroides: %zu asteroids, years %d to %d, %zu values a file, interpolation within %.3f\", "
                "%.1f s (%u threads)\n",
                tables.size(), c.anneeMin, c.anneeMax, valeurs, pire * 206264.806, secondes, fils);
    return 0;
}
