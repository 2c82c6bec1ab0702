#pragma once
// The user-defined data grids: the astronomical positions table (command 57, grid 1) and the
// general astrology table (command 625, grid 3). Each offers a list of column codes; the user's
// choice of columns, in order, is kept in the file settings (slot 201 + grid, written
// "068,019," with three digits and a comma per code) and replaces the offered columns when the
// grid is shown. A stored choice that holds an item which is not a known column code is damaged:
// the user is told which file and which item, and the grid shows its offered columns.
//
// The file settings are the options layer's (OptionsVoisins::Fichiers, saved by its
// SauverFichiers, which writes the file safely). Owns no state.

#include <QString>
#include <cstdint>
#include <vector>

namespace GrillesUtilisateur {

// The grid of a command: 1 for 57, 3 for 625, 0 for any other.
int16_t NumeroGrille(int16_t commande);
// The columns a grid offers (for command 57 the house and local-frame columns only when the
// current slot has the ordinary axis rule).
std::vector<int16_t> ColonnesOffertes(int16_t commande);
// Declares the offered columns as the table's columns; returns the grid number.
int16_t DefinirColonnesUser(int16_t commande);

// A stored choice read: the codes before each comma (text after the last comma is ignored), and
// the first item that is not a known column code (empty when none).
struct Choix {
    std::vector<int16_t> codes;
    QString elementEndommage;
};
Choix LireChoix(const QString& texte);
// The stored form of a choice: "068,019,".
QString EcrireChoix(const std::vector<int16_t>& codes);

// Reads the stored choice of grid `grille` into the table's columns. A damaged choice leaves the
// columns as they are (the offered ones), tells the user once and returns false.
bool LireColonnesUser(int16_t grille);
// Stores the choice of a grid and saves the file settings.
void EnregistrerColonnesUser(int16_t grille, const std::vector<int16_t>& codes);

// The table's column count from its codes: one past the last code that is not 0.
void CompterColonnes();
// The code is one of the table's columns.
bool EstColonneChoisie(int16_t code);

} // namespace GrillesUtilisateur
