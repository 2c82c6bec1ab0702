#pragma once
// The rulership tables (form Maitrise, opened from the strengths tab of the techniques page):
// 1 the decans (OptStr(24), 36 entries), 2 the triplicities (OptStr(23), 12 entries, method
// OptInt(112)), 3 the domiciles (first rulers OptStr(27), second OptStr(28), exile method
// OptInt(149)), 4 the exaltations (OptStr(29)). An entry is two characters, the point code + 1
// ("00", "..", two blanks: no ruler; " 5" reads as "05"). Each list box shows a strengths column
// (0 none, 1..16 the points, 17 the extra point holding body 92, 18 point 47).
//
// The dialog edits a record: OK writes it, Cancel writes nothing. A preset of its menu rewrites the
// table's option strings at once and reads them into the record, so Cancel leaves the preset in
// place; the snapshot that the techniques page restores on its own Cancel is what undoes it. An
// entry whose code has no place in the lists is written back as it was stored.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Maitrises {

struct Table {
    int genre = 3;                   // 1..4
    int lignes = 12, colonnes = 2;
    // Per list box k = ligne + colonne * lignes: the strengths column chosen, -1 for a stored code
    // that the list cannot show.
    std::vector<int16_t> choix;
    std::array<QString, 2> chaines;  // the option strings as they stand (the first and, for the domiciles, the second)
    int16_t methode = 0;             // exile (3) or triplicity (2) method
    std::array<int16_t, 4> memoPresets{};   // OptInt(109), (110), (111), (148) as a preset leaves them
};

// The table of a kind from the options.
Table Ouvrir(int genre);
// The caption texts: the form's, the columns', the menu entries' (0 a fixed text, see LegendeMenu).
int32_t TexteTitre(int genre);
std::vector<int32_t> TextesColonnes(int genre);
int NombrePresets(int genre);
QString LegendeMenu(int genre, int entree);

// The lists' entries: 17 (0..16), or 19 with the school presets 897 to 899 and under start code 92.
int TailleListe();
// The caption of list entry i.
QString LegendeListe(int i);

// The strengths column of an entry's two characters (0 for no ruler), -1 when the list has no
// place for it; and the two digits written for a column.
int16_t ColonneDeTexte(const QString& deux);
QString TexteDeColonne(int16_t colonne);

// A preset of the menu applied to the options at once, then read into the record (the method
// chosen in the record is kept).
void Preset(Table& t, int entree);
// Writes the record into the options; returns the number of slots changed.
int Accepter(const Table& t);

}  // namespace Maitrises
