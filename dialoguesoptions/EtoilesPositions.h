#pragma once
// The settings of the fixed-star positions table (form FrmEtoilesPos, before the table of
// command 53): the catalogue read (OptInt(141)), the levels of stars listed (OptInt(121..124))
// and the house system of the stars' domitude (OptInt(272)). OK writes them and saves the
// options; Cancel changes nothing and no table is built.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace EtoilesPositions {

struct Catalogue {
    int16_t valeur = 0;   // the OptInt(141) value
    QString legende;
    bool present = true;  // its file exists (a missing one is offered disabled)
};
// The catalogues offered, in order (three more under start codes 991 and 105).
std::vector<Catalogue> Catalogues();
// The domitude systems of the buttons 0..4 (OptInt(272) values 2, 1, 0, 7, 8).
const std::array<int16_t, 5>& Domitudes();

struct Etat {
    int catalogue = 1;                // index into Catalogues()
    std::array<bool, 4> niveaux{};
    int domitude = 0;                 // button 0..4
};
// The record from the options: a catalogue value without a present file opens on the current
// star file (button 1); a domitude value without a button on Placidus.
Etat Ouvrir(const std::vector<Catalogue>& catalogues);
// Writes the record and saves the options.
void Accepter(const Etat& e, const std::vector<Catalogue>& catalogues);

}  // namespace EtoilesPositions
