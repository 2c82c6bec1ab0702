#pragma once
// The vocabulary of paragraph keys: the three-letter abbreviations of signs and points in the
// language of the texts ("SOL BEL" the Sun in Aries in French), the key prefixes, the house and
// ruler letters of each language, and the house code of a key ("M05").
//
// TableAbreviations is indexed by chart code from -13 to 55: the signs -12 (Aries) to -1
// (Pisces), the points 0 to 46; -13 and 47 to 55 stay empty. Filled for the interface language at
// start-up and switched to the text language while a text is made.
//
// The two-letter point codes ("SO" the Sun), the labels of points by kind and the script code of
// a point: the chart points -12..46 are the language table's, the Moon's for 48..55; the other
// numbers are the script engine's (ServicesCodes.CodeDePoint, empty until it is installed).
//
// Owns TableAbreviations, PrefixesClefs, LettreMaison, LettreMaitre, CodesPointsAnglais,
// LangueTextesChoisie and the hook table ServicesCodes (declared by Crochets::DeclarerTexts).
// Installs (GestionShowTextes::InstallerServices, called from the start-up): OptionsVoisins::
// Services.Abreviation, .InitAbreviationsSiVides and Voisins.AbrevPointTexte.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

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
// Counts the refills of the tables above; those who keep what a code reads as forget it when it moves.
inline uint32_t GenerationAbreviations = 0;
// The text language chosen in a text window (0: the interface language's).
inline int16_t LangueTextesChoisie = 0;

namespace GestionShowTextes {

struct ServicesCodesType {
    // Script engine: the code of a point number outside the chart points (57 "SN-", 122 "EX0" ...).
    // Default: "".
    std::function<QString(int16_t point)> CodeDePoint;
};
inline ServicesCodesType ServicesCodes;

// Fills TableAbreviations, the prefixes and letters for a text language (1 French, 2 English,
// 3 Italian, 4 Spanish, 5 German, 6 the French set); other languages leave the language's entries
// empty and set the fixed ones. The classical asteroid set decides points 26 to 29.
void InitAbreviations(int16_t langue, bool asteroidesClassiques);
void InitAbreviations(int16_t langue);   // with the chart points' asteroid set
void InitPrefixesClefs(int16_t langue);

// The house code of keys: LettreMaison and the house on two digits.
QString CodeMaisonTexte(int16_t maison);

// The three-character script code of a point: TableAbreviations for -12..46, the Moon's entry
// for 48..55, the script engine's fixed codes for the other numbers.
QString CodeDePoint(int16_t point);
// The two-letter code of a point in text keys: a configurable point's own abbreviation (24..46,
// not of the standard kind), "JN" and "VS" for 27 and 28, the English and German exceptions of
// LangueTextesChoisie, else the first two characters of its script code.
QString AbrevPoint(int16_t point);
// Kind 0 the point's name ("" for -1), 2 AbrevPoint, 1 and 3 the script code (three blanks for
// -1 with kinds 1 to 3), any other kind "".
QString LibellePointParType(int16_t genre, int16_t point);

// The title of a chart-level mark in a key: "°" the technique of chart level 0, "^" that of level
// 2, as " (description)"; an empty level, a command 0, an empty description or any other mark give "".
QString TitreSymbolesDegres(QChar marque);
// The readable label of a key of the Uranian modules: for each group of four characters whose code
// is the abbreviation of a sign or point (-12..46), the point's two-letter code followed by its
// mark (kept when a blank or a control character, else its level title). The key itself when no
// group names one.
QString LibelleClefUranienne(const QString& clef);

// Installs the services that the options store asks of the text modules.
void InstallerServices();

}  // namespace GestionShowTextes
