#pragma once
// The method choice dialog (form Chx1): one column of methods, the chosen one kept in an integer
// option. Before command 597 (longitudes through the equivalent declination) it offers the
// methods of OptInt(279), four, or seven under start code 319, and the options file is saved
// when OK changed the method; from the chart parameters dialog of the solar return (chart
// command 83) it offers the methods of the periods table, OptInt(267).
//
// A stored method the dialog does not offer opens on the first method, in the dialog only: the
// option keeps its value until the user accepts a method.

#include <QString>
#include <cstdint>
#include <vector>

namespace ChoixMethode {

enum class Cas { Aucun, Equivalence, Periodes };

struct Methode {
    QString legende, info;
    bool souligne = false;
};

struct Etat {
    Cas cas = Cas::Aucun;
    QString titre;
    std::vector<Methode> methodes;
    int selection = 0;
};

Etat Ouvrir(int16_t commandeCourante, int16_t commandeCarte);
// OK with method `selection`: writes the option when it changes; true when it was written.
bool Accepter(const Etat& e, int selection);

}  // namespace ChoixMethode
