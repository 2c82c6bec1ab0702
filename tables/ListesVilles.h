#pragma once
// The town list: the towns of the town file whose MC or Ascendant (their geodetic MC and Ascendant,
// see datagen/villes) meets a reference longitude on the dial of the harmonic in force, as
// point-list entries (kind -22: Valeur1 the MC and Valeur2 the Ascendant in degrees, Valeur3 the
// signed distance of the MC and Valeur4 the distance of the Ascendant to the reference, degrees;
// Code1 "M" (161 + 48) and Code2 "A" (160 + 48) when within orb, else "/"), their countries kept
// beside the list; and the table of those towns with their orbs.
//
// The town file: one town a line, tab-separated: name, country, MC and Ascendant as position
// texts ("12.3000CE": degrees, minutes and seconds as DD.MMSS then the sign's two letters).

#include "techniques/ListePointsCarte.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace GestionListe {

// Longitude in degrees of a position text; -9999 when its last two letters name no sign.
double LirePositionSigne(const QString& texte);

// Empties the list and fills it with the towns that meet `reference` (radians); the countries of
// the entries, in the same order and whole, go to PaysVilles(). A missing town file leaves the list empty.
// The position texts that could not be read are shown once, in one message, at the end.
void ListerVillesDastrel(ListePoints& liste, double reference);
// Every town of the file (up to the list's limit), each with its codes of the two angles within
// orb of `reference`: the towns of the aspect table of their MC with the chart's angles.
void ListerToutesVilles(ListePoints& liste, double reference);
const std::vector<QString>& PaysVilles();

// Writes the towns of the tables' list as a table (kind 22) titled `titre`: town, country, "M" and
// the MC's orb, "A" and the Ascendant's orb.
void TableauPaysOrbe(const QString& titre);

}  // namespace GestionListe
