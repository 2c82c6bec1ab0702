#pragma once
// The Indian chart table of command 90 (namespace HI): the lords of the year, month, day and hour
// of birth, the first six house cusps, every planet with its position, its sign in each of the
// twenty divisional charts and its nakshatra with the nakshatra's lord, and the compound friendship
// of the seven planets (natural friendship from the classical table plus the temporary one of
// their places).
//
// The table runs on the chart of slot 0 in the chart's own zodiac, with no divisional factor; the
// chart state, the options and the divisional factor (to its exact value) are given back after.

#include "core/MiseEnFormeTypes.h"

#include <QChar>
#include <array>
#include <cstdint>

namespace HI {

// The lords of the year, month, day and hour of a birth, as Indian indexes (= weekdays, 0 Sunday),
// from the local mean date (calendar flag, year, month, day) and the hours since sunrise h (0 at
// sunrise; in the last six hours before sunrise the day is still the previous weekday's). With
// `premiersJours` (the strengths' method 6) the year and month lords are the weekdays of the first
// of January and of the first of the month; otherwise they come from the count of days.
std::array<int16_t, 4> SeigneursDuTemps(int16_t calendrier, int annee, int mois, int jour, double heuresDepuisLever,
                                        bool premiersJours);

// The natural relation of Indian planet j (0..8) to planet i (0..8): -1 enemy, 0 neutral, 1 friend.
int16_t RelationNaturelle(int16_t i, int16_t j);
// The temporary relation of a planet in sign `signeJ` to one in `signeI` (0..11): a friend (+1)
// in the 2nd, 3rd, 4th, 10th, 11th and 12th signs from it, an enemy (-1) elsewhere.
int16_t RelationTemporaire(int16_t signeI, int16_t signeJ);
// The letter of a compound relation -2..2: E great enemy, e enemy, n neutral, a friend, A great friend.
QChar LettreRelation(int16_t relation);
// The benefic mark of Indian planet 0..6: "+" benefic, "-" malefic, "." undecided; the Moon is
// benefic from 97.5 degrees of elongation from the Sun to 207.2 (`elongation`, degrees).
QChar MarqueBienfaisant(int16_t planete, double elongation);

// The plain name of a chart point as a table cell (its colour, no glyph), and the report cursor
// placed at a row and a column.
TypCelluleTableau CelluleNomPoint(int16_t point);
void PlacerCurseur(int16_t ligne, int16_t colonne);

// The table of command 90, written through the report frame (techniques/CadreRapport.h).
void TableauIndien();

}  // namespace HI
