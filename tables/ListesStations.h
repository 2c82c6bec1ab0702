#pragma once
// The stations of the planets Mercury to Pluto around a chart's moment, from the prepared stations
// file of the date searches (DR.dat): the station before and the station after the moment of
// each planet, as point-list entries (kind -10, the date, the station letter and the planet's
// name; Valeur1 the station's longitude, Valeur3 its day number; codes planet + 48 and "r" for a
// station to retrograde motion, "d" to direct motion). Under start code 105 the station of a
// directed chart is dated in the life it stands for (the chart technique's time key).
//
// They fill the chart background's stations row and the station list Station.tmp that the chart
// drawing reads to mark the stationary planets.
//
// The cycle starts: the places where the planetary cycles began in the twelve months before a
// chart, the latest exact conjunction of each pair of planets in that year (kind -11, the date,
// the abbreviations of the two points; Valeur1 the longitude of the conjunction, Valeur3 its day
// number; codes the two points + 48).

#include "predictive/FichierDates.h"
#include "techniques/ListePointsCarte.h"

#include <cstdint>
#include <vector>

namespace GestionListe {

// Empties the list and fills it with the stations around the moment of `slot`. False, and the
// list left empty, when the moment lies outside the span of the ephemeris files.
bool AjouterStationsListe(ListePoints& liste, int16_t slot);

// The station list Station.tmp: emptied first when `reinitialiser` (the first slot of a
// computation), then given the stations around the moment of `slot`.
void AjouterStationsFichier(bool reinitialiser, int16_t slot);

// Empties the list and fills it with the cycle starts among `conjonctions` (records of the date
// searches): read from the last, a record is taken when both its points are chart points (0 to
// 46), its pair (in either order) is not taken yet and its date lies strictly inside the year
// before `reference`. `slot` is written in the entries.
void AjouterDebutsCycles(ListePoints& liste, double reference, const std::vector<EnregistrementDate>& conjonctions,
                         int16_t slot);

// The cycle starts of the chart background: the reference is the moment of slot 1 when the first
// slot of the aspects is not 0, else that of slot 0; the conjunctions of its year are found by
// the date searches (and written to their general aspectarian file). The number of entries.
int32_t AjouterDebutsCyclesListe(ListePoints& liste);

}  // namespace GestionListe
