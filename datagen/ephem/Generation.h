#pragma once
// The tables of the ephemeris files: apparent geocentric positions (light time and aberration)
// of the Sun, the Moon and the planets on each body's grid of dates. The longitudes of a body
// whose table starts on or after day -36865 (or exactly at Julian day 625649.5) also hold the
// nutation, as the program expects of such files; older starts hold longitudes of the mean
// equinox of date, to which the program adds the nutation itself.
#include "Ecriture.h"
#include "Theories.h"

#include <string>
#include <vector>

namespace EphemGen {

// Tabular step of a body (0-9), days: small enough that the five-point interpolation stays
// within 0.02" (0.05" for the Moon and Pluto); 2 days at most for tables that hold the nutation.
double PasCorps(int corps, bool avecNutation);
bool AvecNutationCorps(double debut);

// The tables of the ten bodies from Julian day jdDebut to jdFin (dynamical time), the series
// evaluated along each body's grid (SerieGrille.h) on `fils` threads; Pluto over the whole span
// when `eph` has a source beyond its series, else only where the series holds. False when a
// body was asked outside its theory.
bool CalculerTables(const Ephemeride& eph, double jdDebut, double jdFin, unsigned fils,
                    std::vector<TableCorps>& lon, std::vector<TableCorps>& lat, std::vector<TableCorps>& dis);

// EphLon.dat, EphLonHT.dat (the same longitudes), EphLat.dat, EphDis.dat and Pldat.dat in the
// folder `sortie` (ending with "/").
bool EcrireFichiers(const std::string& sortie, const std::vector<TableCorps>& lon, const std::vector<TableCorps>& lat,
                    const std::vector<TableCorps>& dis, const std::vector<ElementMoyen>& moyens,
                    const std::vector<ElementsOrbite>& osculateurs);

}  // namespace EphemGen
