#pragma once
// The vocabulary of paragraph keys: the three-letter abbreviations of signs and points in the
// language of the texts ("SOL BEL" the Sun in Aries in French), the key prefixes, the house and
// ruler letters of each language, and the house code of a key ("M05").
//
// TableAbreviations is indexed by chart code from -13 to 55: the signs -12 (Aries) to -1
// (Pisces), the points 0 to 46; -13 and 47 to 55 stay empty. Filled for the interface language at
// start-up and switched to the text language while a text is made.
//
// Owns TableAbreviations, PrefixesClefs, LettreMaison, LettreMaitre, CodesPointsAnglais.
// Installs (GestionShowTextes::InstallerServices, called from Programme::InstallerServices):
// OptionsVoisins::Services.Abreviation and .InitAbreviationsSiVides.

#include <QString>
#include <array>
#include <cstdint>

struct TableAbreviationsType {
    std::array<QString, 69> entrees;   // code -13 .. 55
    QString& operator[](int code) { return entrees[static_cast<size_t>(code + 13)]; }
    const QString& operator[](int code) const { return entrees[static_cast<size_t>(code + 13)]; }
};
inline TableAbreviationsType TableAbreviations;
// PrefixesClefs[1..7]: aspect, sign, house, retrograde, direct, fixed "AAA", introduction.
inline std::array<QString, 8> PrefixesClefs;
inline QString LettreMaison = QStringLiteral("M");
inline QString LettreMaitre = QStringLiteral("G");
inline bool CodesPointsAnglais = false;

namespace GestionShowTextes {

// Fills TableAbreviations, the prefixes and letters for a text language (1 French, 2 English,
// 3 Italian, 4 Spanish, 5 German, 6 the French set); other languages leave the language's entries
// empty and set the fixed ones. The classical asteroid set decides points 26 to 29.
void InitAbreviations(int16_t langue, bool asteroidesClassiques);
void InitAbreviations(int16_t langue);   // with the chart points' asteroid set
void InitPrefixesClefs(int16_t langue);

// The house code of keys: LettreMaison and the house on two digits.
QString CodeMaisonTexte(int16_t maison);

// Installs the services that the options store asks of the text modules.
void InstallerServices();

}  // namespace GestionShowTextes
