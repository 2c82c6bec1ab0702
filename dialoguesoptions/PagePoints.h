#pragma once
// The planets and points page of the options loop (dialog 260, form frmOpt2): which points each
// chart level shows, and which of them it draws with aspects. The record holds one row a listed
// point with its "show" and "with aspects" boxes on the three levels; the rules that chain the
// boxes, the shift-click ranges and the copy of level 1 work on the record, so that the window
// (dialoguesoptions/forms/FrmOpt2.h) only copies it to and from its check boxes.
//
// The level strings OptStr(10), OptStr(11), OptStr(20) hold a digit a point: "0" not shown, "1"
// shown, "2" shown with aspects, "9" not offered. Accepting writes only the digits of listed
// points whose boxes the user changed: a point the page does not list keeps its digit (its level
// choices survive a page that does not offer it for the time being), and an untouched page writes
// nothing.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace PagePoints {

struct Ligne {
    int16_t point = 0;
    std::array<bool, 3> montrer{};   // levels 1, 2, 3
    std::array<bool, 3> aspects{};
};

struct Etat {
    bool etendu = false;   // the extended choice: the three levels shown
    std::vector<Ligne> lignes;
};

// The listed points in row order: the offered points in display order, then 24, 25 and 17.
std::vector<int16_t> PointsListes();
// The record of the stored options. The page opens in the extended choice when OptInt(186) is 1,
// or when one of MC, Ascendant, IC, Descendant is hidden on level 2 but not on level 1, which
// sets OptInt(186) to 1 (the loop's snapshot undoes it on Cancel).
Etat Ouvrir();
// Rows per column for n listed points (at most three columns).
int LignesParColonne(int n);

// A click on a box of row `ligne` (level 0..2; `aspects` for the "with aspects" box) that gives
// it `valeur`, with the rules it sets off: unticking "show" unticks its aspects, ticking aspects
// ticks "show"; in the simplified choice a level-1 box carries its value to levels 2 and 3.
void Cocher(Etat& e, size_t ligne, int niveau, bool aspects, bool valeur);
// The copy of level 1 to levels 2 and 3.
void CopierNiveau1(Etat& e);

// The shift-click range of the level-1 boxes.
struct Plage {
    int ancre = -1;
    bool montrer = false, aspects = false;
};
// A click on a level-1 box with Shift held or not: the range from the anchor is given the values
// (a range started on a "with aspects" box gives both boxes its new value); the clicked row
// becomes the anchor.
void CliquerNiveau1(Etat& e, Plage& p, size_t ligne, bool aspects, bool shift);

// Five characters: "1" at position n + 1 when both points of axis n are drawn with aspects on
// one same level.
QString AxesAvecAspects(const Etat& e);

// The three level strings the record gives over the stored ones.
std::array<QString, 3> Chaines(const Etat& e, const std::array<QString, 3>& stockees);
// Writes what differs between the opening and the current record; the number of changes.
int Accepter(const Etat& ouverture, const Etat& courant);

}  // namespace PagePoints
