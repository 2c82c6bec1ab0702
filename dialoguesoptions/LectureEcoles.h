#pragma once
// The reading of the school presets: the presets file (Ecoles.tsv) checked whole, and the orb
// sections of Config2.dat. Plain text in, records out; nothing else is touched, so that the
// readers can be tried on any input.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Ecoles {

// ---- The presets file ----
struct Instruction {
    QString verbe;
    QStringList arguments;
    int ligne = 0;
};
struct Regle {
    bool toutes = false;                 // "*": every school ...
    std::vector<int16_t> ecoles;         // ... but these (with "*"), or only these
    Instruction instruction;
    bool Concerne(int16_t ecole) const;
};
struct Table {
    std::vector<int16_t> liste;          // offered schools, in menu order
    std::vector<std::pair<int32_t, int16_t>> perso;   // (start code, school) offered under that code only
    std::map<int16_t, int16_t> styles;   // orb method by school (0 when absent)
    std::map<int16_t, std::pair<int16_t, int16_t>> limites;   // m and m2 by school
    std::vector<int16_t> sansSection;    // schools whose orbs are not read from the section
    std::vector<Regle> regles;           // in file order
};

// Reads the presets file's lines; false with the line number and the reason in `erreur` (the
// table is then left empty). Every verb, index, value and point is checked here, so that applying
// a preset cannot fail half-way on its own data.
bool LireTable(const QStringList& lignes, Table& table, QString* erreur = nullptr);
// ---- The orb sections of Config2.dat ----
// The values of section `nom`: the line beginning with the name and ":" (whole key, case kept),
// then decimal integers separated by commas or line ends, up to 80 values or the next line holding
// ":". `trouvee` tells whether the section exists; false with the bad field in `erreur` when a
// value is not a number.
bool LireSection(const QStringList& lignes, const QString& nom, std::vector<int16_t>& valeurs, bool& trouvee,
                 QString* erreur = nullptr);

namespace Lecture {

// The fields of an instruction, as the reader checked them.
bool Entier(const QString& t, int& v);
// "a" or "a-b" (a negative start is a plain number); false outside [bas, haut].
bool Plage(const QString& t, int bas, int haut, int& de, int& a);
// A decimal number or a fraction "a/b".
bool Reel(const QString& t, double& v);
// A colour: a number, RGB(r,g,b), or "=n" (`copie` = n, the colour of OptCouleur(n)).
bool Couleur(const QString& t, int32_t& v, int& copie);
// The strings named by a field: "niveaux" (10, 11, 20) or a list of numbers.
bool Chaines(const QString& t, std::vector<int>& s);
// Points of a list "a,b-c" (0..46).
bool Points(const QString& t, std::vector<int>& p);
// A point-choice rule: points, ranges with the limits "M" and "M2", "~p" a point taken out.
bool Choix(const QString& t, int m, int m2, std::vector<bool>& choisi);

}  // namespace Lecture

}  // namespace Ecoles
