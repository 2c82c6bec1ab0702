#pragma once
// Fillers of the point lists with computed bodies and points: a point given by a definition text
// (a label, a comma, an element text), the eight hypothetical planets, and the catalogue of other
// astronomical points of a chart (galactic points, vernal point, nodes, Black Moons, east points,
// local-sphere points, bodies from orbital elements; in a heliocentric chart the planets'
// heliocentric nodes).
//
// The bodies are computed in point 23 of the slot, the scratch point: the chart's own point 23
// is given back afterwards.

#include "techniques/ListePointsCarte.h"

#include <QString>
#include <cstdint>

namespace GestionListe {

// Adds the point of `texte` ("label,definition") computed in `slot`: label the text before the
// comma, Valeur1 the longitude, Valeur4 the daily motion, kind `genre`, first code point + 48.
// Nothing is added when the comma is not after the third character (false) or the list is full.
bool AjouterPointDefini(ListePoints& liste, int16_t slot, int16_t genre, int16_t point, const QString& texte,
                        int32_t couleur);

// Empties the list and fills it with the hypothetical planets (points 39..46) of `slot`.
void AjouterPointsSupplementaires(ListePoints& liste, int16_t slot);

// Empties the list and fills it with the other points of `slot` (kind -2, colour OptCouleur 271);
// `commande` 189 labels them with their full names only. Under start codes 313 and 314 the list
// holds instead Mercury's heliocentric node passages of the last quarter of the prepared file
// PeriBary.dat, the ascending ones first ("Helio Nod+", the date, "Mercure"; Valeur1 the
// heliocentric longitude); a missing file leaves the list empty.
void AjouterAutresPointsListe(ListePoints& liste, int16_t slot, int16_t commande);

}  // namespace GestionListe
