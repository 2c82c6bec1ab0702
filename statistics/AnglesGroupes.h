#pragma once
// The planets on the angles by group of charts: the file Chien12.Txt that the distribution of the
// planets on the angles writes in the documents folder, next to its table, when the program was
// started with code 191.
//
// A group is a two-letter code that the user writes in the free code fields of a chart (fields 1
// to 3 of the chart line: each field trimmed, followed by ".." and cut to two characters, the same
// reading as the entry criteria @1 to @3), compared without regard to case. The six groups are EA,
// ED, ER, NA, NN and NS; a chart belongs to each group one of its fields names, and a chart that
// names none is not counted.
//
// A point (the Sun to Pluto) is on an angle when its longitude lies within the conjunction orb
// (the orb of aspect 1 of the options) of the MC, the Ascendant, the IC or the Descendant of the
// same chart.
//
// The table has a row for each of the ten points and a "Total" row; its columns go by pairs, one
// pair a group: "X=1" counts the charts of group X with the point on an angle, "X=0" those with the
// point away from the angles; the thirteenth column is the sum of the row's twelve counts and the
// "Total" row the sum of each column.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace GENSTT {

inline constexpr int kGroupesAngles = 6;
inline constexpr int kPointsAngles = 10;
// The group codes in the order of the file's columns.
const std::array<QString, kGroupesAngles>& CodesGroupesAngles();

// The two characters a code field compares by.
QString CodeGroupeChamp(const QString& champ);

class TableAnglesGroupes {
public:
    // A chart: its three code fields and, for each point 0 to 9, whether it stands on an angle.
    // False (nothing counted) when the chart belongs to no group.
    bool Ajouter(const std::array<QString, 3>& champs, const std::array<bool, kPointsAngles>& surAngle);
    // The chart of a slot as it was computed (its code fields and its longitudes), the orb in degrees.
    bool AjouterSlot(int16_t slot, double orbe);
    // Row 0 to 9 a point, 10 the totals; column 0 to 11 a group's pair, 12 the row's total.
    int32_t Valeur(int rangee, int colonne) const;
    int32_t Cartes() const { return cartes_; }
    // The text of the file: the orb line, the heading and the eleven rows, each value preceded by a
    // tab, CR LF line ends, in the Windows code page. The row labels are the points' abbreviations
    // of the text language.
    QByteArray Texte(float orbe) const;
    void Vider();

private:
    std::array<std::array<int32_t, 13>, kPointsAngles> comptes_{};
    int32_t cartes_ = 0;
};

// Whether point `p` of a slot stands within `orbe` degrees of one of the four angles (19 to 22).
bool PointSurAngle(int16_t slot, int16_t p, double orbe);

// Where the file goes: the documents folder + "Chien12.Txt".
QString CheminTableAngles();

}  // namespace GENSTT
