#pragma once
// The results of a date search laid out as tables whose cells are placed at any row and column
// before the table is written out row by row through the table output (core/SortieTableau.h):
//  - the "Columns" kind: one column per moving point, one row per month (a second event of a
//    point in the same month opens a row without a month label), each cell "name value day";
//  - the "pla./pla." grid: the points reached as row blocks (as high as the largest number of
//    events of one moving point), the moving points as pairs of columns (value, dates);
//  - the cycle of two planets: one column per phase of the cycle (the chosen aspects by angle from
//    the conjunction, each but the conjunction, the opposition and aspect 80 twice: on the way out
//    and, as code + 50, on the way back), one row block per year, the date of each phase in it,
//    with the position of the second planet below it when asked.
// Empty cells are written as the empty-cell mark at the end. The callers pass what they read of
// the program's state (which points are chosen, the symbol fonts); nothing here reads the options
// but the display flags of the names. No hook.

#include "core/MiseEnFormeTypes.h"
#include "predictive/FichierDates.h"
#include "predictive/SuiviLignes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace DAT1 {

// Cells placed anywhere, grown on demand, then written out row by row.
class GrilleResultats {
public:
    TypCelluleTableau& Cellule(int ligne, int colonne);
    bool Vide(int ligne, int colonne) const;
    // Writes a cell, after `separateur` when the place already holds text (the new text is
    // appended; the cell keeps its colour and font).
    void Ecrire(int ligne, int colonne, const QString& separateur, const TypCelluleTableau& cellule);
    int NbLignes() const { return int(m_lignes.size()); }
    // Opens the table with `nbColonnes` columns (codes `codes` when given), writes the rows, fills
    // the empty cells with the empty-cell mark, and finishes the table; a table cut short (the
    // search reached its largest number of results, or the user stopped the rows) ends with a row
    // "...".
    void Sortir(const QString& titre, int nbColonnes, const std::vector<int16_t>& codes = {},
                bool coupee = false) const;

private:
    std::vector<std::vector<TypCelluleTableau>> m_lignes;
};

using FiltrePoint = std::function<bool(int16_t point)>;

struct OptionsTableaux {
    int16_t calendrier = 0;
    int16_t modeCibles = 1;                  // 1 exact dates only; 2..4 periods
    bool deuxColonnes = false;               // symbol fonts with the second one: name and dates apart
    FiltrePoint mobileChoisi;                // moving points shown (0..46); none: every one
    FiltrePoint cibleChoisie;                // points reached shown (0..46); none: every one
    double dateReference = 0;                // target mode 2: the start of the period
    bool couleursCibles = false;             // grid: each value in the colour of its point reached's name
    bool nomsCouleurValeur = true;           // columns: a point reached's name in its value's colour
    bool coupee = false;                     // the search reached its largest number of results
    SuiviLignes suivi;                       // the busy window's bar and the stop, row by row
};

// One column per moving point, rows by month ("Columns").
void TableauColonnes(std::vector<EnregistrementDate> enregistrements, const OptionsTableaux& o);
// Points reached against moving points ("in a list pla./pla.").
void GrillePointsPoints(std::vector<EnregistrementDate> enregistrements, const OptionsTableaux& o);

// The angle in degrees of an aspect code.
using FonctionAngleAspect = std::function<double(int16_t code)>;

// The cycle of two planets.
struct OptionsCycle {
    int16_t calendrier = 0;
    int16_t planete1 = 5, planete2 = 6;   // OptInt 84 and 85
    QString aspects;                      // "NN " items of the chosen aspects
    int16_t lignesPositions = 0;          // OptInt 88: 1 or 2, the position row(s) under the dates
    bool avecHeure = false;               // the dates with their time
    FonctionAngleAspect angle;
    bool coupee = false;                  // the search reached its largest number of results
    SuiviLignes suivi;                    // the busy window's bar and the stop, row by row
};
// The phases of the cycle, by increasing angle: (code, angle in degrees).
std::vector<std::pair<int16_t, double>> PhasesCycle(const OptionsCycle& o);
// The phase of a record: its aspect code, + 50 on the way back (the second planet behind the
// first by less than half a turn, or the reverse in the reversed order).
int16_t PhaseEnregistrement(const EnregistrementDate& e, bool ordreInverse);
void TableauCycle(std::vector<EnregistrementDate> enregistrements, const OptionsCycle& o);

}  // namespace DAT1
