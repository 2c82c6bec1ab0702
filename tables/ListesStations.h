#pragma once
// The stations of the planets Mercury to Pluto around a chart's moment, from the prepared stations
// file of the date searches (DR.dat): the station before and the station after the moment of
// each planet, as point-list entries (kind -10, the date, the station letter and the planet's
// name; Valeur1 the station's longitude, Valeur3 its day number; codes planet + 48 and "r" for a
// station to retrograde motion, "d" to direct motion).
//
// They fill the chart background's stations row and the station list Station.tmp that the chart
// drawing reads to mark the stationary planets.

#include "techniques/ListePointsCarte.h"

#include <cstdint>

namespace GestionListe {

// Empties the list and fills it with the stations around the moment of `slot`. False, and the
// list left empty, when the moment lies outside the span of the ephemeris files.
bool AjouterStationsListe(ListePoints& liste, int16_t slot);

// The station list Station.tmp: emptied first when `reinitialiser` (the first slot of a
// computation), then given the stations around the moment of `slot`.
void AjouterStationsFichier(bool reinitialiser, int16_t slot);

}  // namespace GestionListe
