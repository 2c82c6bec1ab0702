#pragma once
// Writers of the ephemeris files in the layout the program reads (astro/FichiersEphemerides.h):
// 4-byte little-endian singles, N and a file number, six header records per body, the values;
// longitude files scrambled with the program's byte transform.

#include <cstdint>
#include <string>
#include <vector>

namespace EphemGen {

struct TableCorps {
    int code = 0;          // body code (0 Sun .. 9 Pluto; an asteroid code in the asteroid files)
    double debut = 0;      // day number of the first value
    double pas = 1;        // days
    std::vector<double> valeurs;
};

// Writes the file safely (temporary file, then rename). False on a write error.
bool EcrireFichierEphemeride(const std::string& chemin, const std::vector<TableCorps>& corps, bool brouille,
                             int32_t numero);

// Pldat.dat: 30 mean elements (value at day 0 in radians, rate in 1e-8 radians a day) and 15
// osculating sets (a in AU, e, i in radians).
struct ElementMoyen {
    double valeur = 0;   // radians at day 0
    double taux = 0;     // radians a day
};
struct ElementsOrbite {
    double a = 0, e = 0, i = 0;
};
bool EcrirePldat(const std::string& chemin, const std::vector<ElementMoyen>& moyens,
                 const std::vector<ElementsOrbite>& osculateurs);

// Reads the mean-element table of data/elements_moyens.txt into the two tables of Pldat.dat.
bool LireElementsMoyens(const std::string& fichier, std::vector<ElementMoyen>& moyens,
                        std::vector<ElementsOrbite>& osculateurs, std::string& erreur);

}  // namespace EphemGen
