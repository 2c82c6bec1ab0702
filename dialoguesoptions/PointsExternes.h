#pragma once
// The external points (form FrmPointExterne, command 42 and the "Pts Ext" button of the chart
// parameters dialog): positions typed by the user that the chart calculation takes as they are.
// Two modes: the external points (points 24 and 25 of kind -12, a value per chart level, and the
// programmable external points of kind -19, codes A to J, one value for every level), and the
// external chart (the eighteen main points of the level-3 chart typed whole, when the third
// chart is the external chart 573).
//
// Values are typed as packed degrees DDD.MMSS, "R" or a leading "-" marking a retrograde point.
// OK checks every box before it stores anything, and stores only what the user changed.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace PointsExternes {

struct Ligne {
    int16_t point = 0;
    int16_t slot = 0;             // OptReel slot of the value
    bool valeurVisible = true;    // points 13, 21 and 22 of the external chart have no box
    QString legende;              // the caption of the row's last box
    int colonnes = 1;             // 1, or 3 for a programmable external point
    int colonne = 0;              // the column of a one-box row (rows 0..5: the chart level)
    QString texte;                // the value as typed
    std::array<bool, 3> coches{};
};

struct Etat {
    bool carteExterne = false;
    std::vector<Ligne> lignes;
};

// The record from the options; `carteExterne` chooses the mode.
Etat Ouvrir(bool carteExterne);
// The text a value shows: DDD.MMSS of its absolute value (to the whole second, modulo 360),
// " R" after a negative one.
QString TexteValeur(double valeur);

// A typed value: its degrees (negative for a retrograde point), or refused when it is beyond
// 9999 (text 1551).
struct Valeur {
    bool refus = false;
    double degres = 0;
};
Valeur LireValeur(const QString& texte);

// OK: -1 when stored (the number of slots written in `ecrits`), else the row whose value was
// refused; then nothing at all is stored.
int Accepter(const Etat& ouverture, const Etat& courant, int* ecrits = nullptr);

}  // namespace PointsExternes
