#pragma once
// Arabic parts and Uranian figures (namespace I2): a line of a parts or figures file names a point
// and gives its operands; the point's longitude is the signed sum of the operands' longitudes.
//
// Two line formats:
// - numeric (the program's own parts file, Parts<LL>.dat): "name[count],op,op,...". A last digit
//   1-9 of the name is the operand count (else 3) and must equal the number of operand fields, else
//   the line is an operand-count error (360360). Operands: 0..46 a point in the numbering of the
//   interpretation scripts (0..9 the ten planets, the same in both numberings; the other numbers go
//   through the script engine's conversion, Voisin::ConvertirIndexPoint), 101..112 the beginning of
//   house 1..12, 200 Asc + Sun - Moon by day and Asc - Sun + Moon by night (the Part of Spirit),
//   201 the reverse (the Part of Fortune); any other number 0 degrees. Operands 3, 5, 7 and 9 are
//   subtracted.
// - text (the user's files and the figures files): up to five operands by their point
//   abbreviations, "GHO" the ruler of the planetary hour, "PNL" the prenatal syzygy, "ESP" the Part
//   of Spirit; added unless marked. A name that starts with "!" gives no value unless allowed.
// Marks in an operand field: a leading "-" subtracts it; "$" reverses its sign in a night chart;
// "^" takes the first ruler of the sign the operand stands in; "#n" a constant of n degrees.
// A chart point hidden in the slot makes the line give no value (360000), except the vernal point
// and the Part of Fortune. "In Mundo " before the first operand computes the part in mundo: every
// operand must have a place among the slot's houses, and a part whose first operand is the
// Ascendant (or no chart point) and whose second and third operands are chart points, none taken
// by its ruler, stands at the mundane-equatorial position of those two (SphereLocale).
// In the text form a house code of the text language gives the beginning of that house, and the
// script codes of the lunations before the chart ("NL-", "1Q-", "PL-", "3Q-"; "SYZ" read as the new
// moon) the Moon's place at that lunation.
//
// Techniques::InstallerPartiesArabes installs CalculerPointFichierParts as
// ASTHEME::ServicesPoints.CalculerPartieArabe (start-up, from Techniques::Installer).

#include "techniques/ListePointsCarte.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace I2 {

inline constexpr double kSansValeurPart = 360000.0;
inline constexpr double kErreurOperandes = 360360.0;
// Data lines read from a parts file at most.
inline constexpr int32_t kMaxLignesParts = 1150;

struct Evaluation {
    bool autoriserExclamation = false;   // a "!" line gives its value
    bool fichierProgramme = false;       // numeric format
    bool jourNuitConnu = true;           // false: a "$" last operand gives no value
    bool diurne = true;                  // the slot's chart is a day chart
    bool parts = true;                   // false for the figures
};

// Evaluates a line for a slot: Nom (the name), Codes 1..3 and Valeur1 (radians, not reduced;
// 360000 no value, 360360 operand-count error).
GestionListe::PointListe EvaluerLignePart(const QString& ligne, int16_t slot, const Evaluation& e);

// A point the parts editor offers as an operand in a slot (-1 none): every point but the
// configurable points 25..46 not defined as kind -12, which are offered with no slot only under
// start code 303, and in a slot only when they have a position there.
bool PointOffertPart(int16_t slot, int16_t point);

// A data line: not empty, not a comment ("'"), with a "," after its first character.
bool EstLigneDonnees(const QString& ligne);

// The data lines of a parts or figures file, in order (at most kMaxLignesParts). A file that cannot
// be read gives none; `erreur` (when given) receives the message for the user then. A line cut or
// damaged (a NUL byte, a line of more than 255 characters) ends the reading: the lines before it
// are kept and `erreur` names the line.
QStringList LireLignesParts(const QString& chemin, QString* erreur = nullptr);

// Point `point` (24..46) of SlotCourant from data line `n` (from 1) of the parts file (under start
// code 512 a part's line may stand in string option point + 42 instead) (genre -1) or
// the figures file (genre -21): its longitude, tropical longitude and full name; without a value
// its longitude becomes 360000. Nothing happens without the file or the line.
void CalculerPointFichierParts(int16_t point, int16_t n, int16_t genre);

// The source line of configurable point `point` (24..46) when it is a part (type -1) or a figure
// (type -21) of the files: data line `Code` of its file; empty for any other point, without the
// file or the line.
QString LigneFichierPoint(int16_t point);

}  // namespace I2

namespace Techniques {
void InstallerPartiesArabes();
}  // namespace Techniques
