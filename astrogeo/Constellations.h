#pragma once
// The sky layers of the star map and the celestial map: the IAU constellation boundaries and the
// abbreviations read from Constel.000 (program folder), the constellation figures of TraceCon.000
// and the fixed stars of the chosen catalogue, each with its glyph and name.
//
// Constel.000 holds one record a line, read by character positions (counted from 1):
//   "#..."                       start of the next constellation (its pending abbreviation is written)
//   "X HH MM+DD.D Abb"           place of a constellation's abbreviation: hours at 3-4, minutes at
//                                6-7, declination in degrees at 8-12, the abbreviation from 14
//   "Y ..."                      the same for a zodiacal constellation (the sign's colour)
//   "N HH MM+DD.DD"              first corner of a boundary line (declination at 8-13)
//   "  HH MM+DD.DD"              next corner, joined to the previous one along the parallel and
//                                the hour circle
//   ""                           end of a group; any other line is ignored.

#include <QString>
#include <cstdint>

namespace ASTROGEO {

struct LigneConstellation {
    enum class Genre { Vide, Debut, Nom, NomZodiacal, Premier, Suivant, Autre };
    Genre genre = Genre::Autre;
    double heures = 0;        // right ascension, hours (minutes included)
    double declinaison = 0;   // degrees
    QString abreviation;
};
// Reads one record; a number that cannot be read counts 0 (as the general conversion reads it),
// hours are taken round the day into [0, 24) and declinations kept within the poles.
LigneConstellation LireLigneConstellation(const QString& ligne);

// The boundaries (frontieres) and the abbreviations (abreviations) of Constel.000; nothing when
// the file is missing.
void DessinerConstellations(bool abreviations, bool frontieres);
// Writes an abbreviation centred at the position, when visible.
void EcrireNomConstellation(bool visible, const QString& abreviation, float x, float y, int32_t couleur);
// The constellation figures of TraceCon.000 (figures) or the stars of the chosen catalogue whose
// class is shown (OptInt 121 + class), with their names when OptInt 128 is on.
void DessinerEtoilesFixes(bool figures);
// One star as a disc centred at (x, y), larger for the brighter classes, and its name below, in
// the colour of the class of the last star read (OptInt 99).
void DessinerSymbolePoint(float x, float y, const QString& nom);

}  // namespace ASTROGEO
