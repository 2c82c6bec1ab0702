#pragma once
// The Uranian lists of midpoints and distances, measured on a dial: every midpoint of the Uranian
// points sorted by its dial position (413), the folded distances (412), half distances (414), both
// ordered from the directing arc (451), and the dial positions of two charts (491). The entries are
// computed here from the chart slots; the table layer (tables/ProducteursUraniens.h) writes them.
//
// A list holds, per entry: the sort key, the position reduced into the dial arc, the value (the
// midpoint's longitude, or the signed distance or half distance, degrees), the two point codes (the
// same code twice for a point alone) and the sign ("/" midpoint of the first chart or half
// distance, "\" midpoint of the second chart, "=" distance).

#include <QString>
#include <cstdint>
#include <vector>

namespace Uranian {

struct EntreeMiPoint {
    float cle = 0;
    float position = 0;
    float valeur = 0;
    int16_t point1 = 0;
    int16_t point2 = 0;
    QString signe;
};

// The dial quantities of a list: arc A = 360 / harmonic, half arc, and for the lists after the
// directing arc (426, 451) the arc folded into the dial (`decalage`) and whether the folded arc
// moves backward (`inverse`).
struct DialMiPoints {
    double arc = 22.5;
    double demiArc = 11.25;
    double decalage = 0;
    bool inverse = false;
};

// The dial of a command for a harmonic; `arcDirection` (radians) is the directing arc of the
// directed chart, read for 426 and 451 only.
DialMiPoints DialDeCommande(int16_t commande, float harmonique, double arcDirection);

// The codes of a Uranian point list as written by ListePointsUraniens with the format "00" and the
// separator "-1" (the separators are kept as -1).
std::vector<int16_t> CodesListe(const QString& liste);

// The entries of the list of a command (413, 412, 414, 451, 426, 491) over the codes, for the
// longitudes of `slot` (command 491 adds a second pass over slot 1); unsorted.
std::vector<EntreeMiPoint> ConstruireMiPoints(int16_t commande, const std::vector<int16_t>& codes, int16_t slot,
                                              const DialMiPoints& dial);

// Ascending by key (descending when the folded arc moves backward), by exchanges: equal keys are
// never exchanged with each other.
void TrierMiPoints(std::vector<EntreeMiPoint>& entrees, bool inverse);

// One entry of the year list (426): the entry (a distance, a half distance, a month marker with
// point1 -1 and the month as point2, or the separator with both points -1) and its distance from
// the directing arc, degrees (0 to 1: a quarter of a degree is three months).
struct EntreeAnnee {
    EntreeMiPoint entree;
    float distance = 0;
};

// The year list of command 426: the distances and half distances (unsorted, from
// ConstruireMiPoints) that the directing arc meets in the degree that follows it, with a month
// marker for the first day of each of the twelve months after the directed date `jourDirige`
// (calendar `calendrier`); `annee` is the length of a year of arc, days.
std::vector<EntreeAnnee> ListeAnnees(std::vector<EntreeMiPoint> entrees, const DialMiPoints& dial, double jourDirige,
                                     int16_t calendrier, double annee);

// Whether a command's table is a midpoint or distance table.
bool EstTableauMiPoints(int16_t commande);

}  // namespace Uranian
