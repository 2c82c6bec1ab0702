#pragma once
// The personal strengths method (form FrmForces, opened from the strengths tab of the techniques
// page) and the grid of one of its six weight tables (form FrmGrille): 0 planets in signs,
// 1 planets in houses, 2 rulerships, 3 aspects, 4 angles, 5 other criteria. The weights are the
// record FORCES::PoidsForcesU of the strengths (techniques/ForcesUtilisateur.h), read from
// ForcesU.dat as the dialog opens and written back whole on OK through a temporary file; Cancel
// leaves the file as it was.

#include "techniques/ForcesUtilisateur.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace GrilleForces {

// The caption text of a table's check box (2311, 2304, 4161, 4162, 4163, 4164).
int32_t TexteTable(int table);

// The grid of a table: row 0 the column headings, column 0 the row labels; the value cells.
struct Grille {
    int table = 0;
    int lignes = 0, colonnes = 0;
    std::vector<std::vector<QString>> cellules;   // [ligne][colonne]
    const QString& Cellule(int l, int c) const { return cellules[size_t(l)][size_t(c)]; }
};
// The grid of table t filled from the weights.
Grille Remplir(const FORCES::PoidsForcesU& p, int table);
// The value cells read back into the weights (tables 0 to 4 the number each cell begins with,
// table 5 the texts as they are).
void Relire(const Grille& g, FORCES::PoidsForcesU& p);
// A cell may be typed into (a value cell with a heading); the condition and beneficiary of a
// criterion are chosen in the statistics dialogs, not typed.
bool CelluleSaisissable(const Grille& g, int ligne, int colonne);

// Add (table 0): the bonus added to the sign weights of the rulers of each sign by a dignity
// (0 domicile, 1 exaltation, 2 exile, 3 fall). A ruler without a column of the sign table (point
// 47) is passed over. Returns the number of weights changed.
int Ajouter(FORCES::PoidsForcesU& p, int dignite, int16_t bonus);
// Delete (table 5): the criterion of a data row (1..100) goes, those after move up and the last
// is emptied. False for the heading row or a row outside the table.
bool SupprimerCritere(FORCES::PoidsForcesU& p, int ligne);
// The menu: entry 0 "Remettre à zéro" (tables 0, 1 and 5), entry 1 the dignity scores of the ten
// planets (tables 0 and 1).
void Initialiser(FORCES::PoidsForcesU& p, int table, int entree);

// What the criteria grid asks of the statistics (installed by them; while empty the condition and
// beneficiary cells do nothing): the condition of a criterion chosen in the selection dialog (its
// query and its description), and its beneficiary in the condition editor's point list (the point
// number as text and its description). Each takes the prompt as the dialog's caption and returns
// false when the dialog was cancelled.
struct ServicesStatistiquesGrilleType {
    std::function<bool(const QString& invite, QString& requete, QString& texte)> ChoisirCondition;
    std::function<bool(const QString& invite, QString& point, QString& texte)> ChoisirBeneficiaire;
};
inline ServicesStatistiquesGrilleType ServicesStatistiquesGrille;

// The choice made for cell (ligne, colonne) of the criteria table (table 5): column 1 the condition
// (query and text), column 2 the beneficiary (point and name), stored in the criterion of that data
// row. False, with nothing changed, for any other cell, a cancelled dialog or a missing service.
bool ChoisirCelluleCritere(FORCES::PoidsForcesU& p, int ligne, int colonne, const QString& invite);

// The whole number a typed value gives (a leading "-" negative, no number 0), held to ±16999.
int16_t ValeurSaisie(const QString& texte);
// The bonus box of Add as it is left: its value (a point as decimal separator, no number 0) to
// the nearest whole number, halves to the even one, held to ±16999.
int16_t BonusArrondi(const QString& texte);

}  // namespace GrilleForces
