#pragma once
// The words of one result of a date search: the name of an event code (chart point, sign or
// house entered, station and the other special events), the label of the points of a record,
// the date line at the precision of the command, the value with its motion mark, and the dates
// text of one event read by the scripts ("the 5 March 2024", "from ... to ..."). Texts come
// from the string tables. No hook; nothing here writes the results file.

#include "core/MiseEnFormeTypes.h"
#include "predictive/FichierDates.h"

#include <array>
#include <cstdint>

namespace DAT1 {

// True when b comes after a in the chart's order and is not the Moon (1): the aspectarians of a
// chart with itself then show the pair's angle turned over (360 - value).
bool EstAvant(int16_t a, int16_t b);
// Name of one event code; `glyphe` asks for the symbol font where one exists. `style` is the
// display flags of a point's or a sign's name (4 the name, 8 the glyph: see GestionOptions).
TypTexteCouleur NomCodeEvenement(bool glyphe, int16_t code, int16_t style = 4);
// The label of up to 8 stored codes (code + 48, ended by a code of 0 or less): names joined by
// "-" (or " " with the mapped symbol font) in front of every name longer than 2 characters.
TypTexteCouleur TexteNomEvenement(bool glyphe, const std::array<int16_t, 8>& codes, int16_t style = 4);
// The date and time (UT) of a result: hours only for the progressed and directed charts (minutes
// for the special searches of start code 317), seconds for an angle's moment outside the primary
// directions, minutes otherwise, and the precision 1 of the formatters under the rectification
// of the Ascendant (535); "..." for the undefined date. A sign ingress (`cible`) of a horary question is put in
// "[ ]"; under start code 236 the line is day, month, year, hour and minutes separated by tabs.
QString TexteLigneDate(int16_t commandeLigne, int16_t mobile, int16_t calendrier, double jour, int16_t cible = -1);
// The value column: the horary question's single dates "Horary", the lunar day's label of the thirty
// lunar days (522), or the aspect's angle "090°" (or the ingress's motion in lower case) followed
// by the motion mark of the kind ("~" separating, "+" applying, "/" passing) outside the list
// kinds 1 and 6; empty for stations.
QString TexteValeurEvenement(const EnregistrementDate& e, int16_t modeResultats);
// The same value in the glyph mode of the drawings (AvecFonteSymboles, not under start code 267):
// an aspect to a chart point is its glyph followed by the glyph of its motion mark (applying,
// separating, or "/" passing), the aspects of kinds 7 and 9 nothing, of kind 4 the glyph alone;
// any other value as in words.
TypTexteCouleur TexteValeurEvenementGlyphes(const EnregistrementDate& e, int16_t modeResultats);
// The colour of the value of a result: the aspect's colour for an aspect to a chart point, the
// special event's for the other targets, else the colour of the table's values (OptCouleur 245);
// the colour of the separating kinds (OptCouleur 238) when OptInt2(2) is 1. Sets AspectCourant to
// the aspect's code.
int32_t CouleurValeurEvenement(const EnregistrementDate& e);
// A position that stands for no position (-9999, 360000 or 360360).
bool EstSansPosition(double angle);
// The arc of a primary direction (radians) as a time "hh:mm" with its degrees in parentheses, the
// degrees alone under start code 103, the time alone under 344; "..." for no position.
TypTexteCouleur TexteDebutFin(double angle);
// The position (or the value) of one side of a result: the point's position in the chart slot
// `slot` for the angle in radians, or for the codes of the motion events the value of their
// kind; "" for point -1, ".." for no position. Sets AspectCourant to `evenement`.
TypTexteCouleur TexteOrbeEvenement(bool glyphe, int16_t commande, int16_t slot, int16_t point, int16_t evenement,
                                   double angle);
// "the <date>" for a single day, "from <date> to <date>" for a period; `dates` holds pairs of
// day numbers separated by "|" (a "," in a number is read as "."); entries joined by "\par ".
QString TexteDatesRtf(const QString& dates);

}  // namespace DAT1
