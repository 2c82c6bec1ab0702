#pragma once
// What a programmable chart point (24 to 46) stands for, as the point-choice dialog edits it
// (dialoguesoptions/forms/ChoixPoints.h): its own default point, a special point, a midpoint, a
// fixed star, an Arabic part, the echo of a point, an external point or an asteroid, with its
// abbreviation and whether charts show the abbreviation in place of the glyph.
//
// The dialog works on its own choice and touches neither the point's record nor the name tables
// until OK: a Cancel, or an OK refused, leaves the point exactly as it was. OK builds the point
// line of the choice (the line OptPointsDef keeps) and applies it to the record; it is refused
// while no entry is chosen, and an abbreviation is at most 15 characters without "," or '"',
// which would break the fields of the line.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace PointProgrammable {

// The kinds of the eight options, in option order: the default point, a special point, a
// midpoint, a star, a part, an echo point, an external point, an asteroid.
inline constexpr std::array<int16_t, 8> kGenres{-12, -17, -7, 1, -1, -18, -19, -5};
// The option of a kind; 0 (the default point) for a kind without option.
int OptionDeGenre(int16_t genre);

// The eight popular choices: the point code of each label.
inline constexpr std::array<int16_t, 8> kPopulaires{285, 338, 306, 57, 87, 88, 89, 103};
// The name of a popular choice: a special point's, or the asteroid's of the loaded asteroid names
// (a code from 220); empty when the asteroid's name is not loaded.
QString NomPopulaire(int16_t code);
// The special points offered, in list order (point 159 only under start code 140).
std::vector<int16_t> CodesPointsSpeciaux();

// One candidate of a list: its text and its identity (a star's 0-based entry, a point code, an
// asteroid index); `code`, the three-character code that the line carries for it.
struct Candidat {
    QString texte;
    int16_t donnee = 0;
    QString code;
};
struct Liste {
    std::vector<Candidat> items;
    int selection = -1;   // -1 none
    bool trie = false;    // shown in alphabetical order
};

// The lists of each kind; `courant` is the record's entry (a star's or part's entry number from
// 1, a point code, an asteroid index, an external point's number 0 to 9).
// Stars: the star lines of a catalogue (more than 20 characters), the name before the first
// comma without its quotes. A missing file gives an empty list.
Liste ListeEtoiles(const QString& chemin, int16_t courant);
// Parts: the data lines of a parts file, the name before the first comma without a leading "!";
// a name's last digit dropped when the file is the program's own.
Liste ListeParts(const QString& chemin, bool fichierProgramme, int16_t courant);
Liste ListePointsSpeciaux(int16_t courant);
// Midpoints: the points 0 to 20 and 39 to 46 (every point under start codes 177 and 825),
// without the edited point and without a programmable point that is not its own default.
Liste ListeMiPoints(int16_t pointEdite, int16_t courant);
Liste ListeEchos(int16_t courant);
Liste ListeExternes(int16_t courant);
Liste ListeAsteroides(int16_t courant);

// The full name and abbreviation of a point code (the name tables are left as they were).
struct Noms {
    QString nom, abreviation;
};
Noms NomsDuCode(int16_t code);

// The abbreviation proposed when the user chooses entry `index` (text `texte`) of option
// `option`; nullopt when that option proposes none (the typed text stays).
std::optional<QString> AbreviationProposee(int option, int16_t point, int index, const QString& texte);
// The abbreviation the dialog shows at opening for a record of kind `genre`.
QString AbreviationInitiale(int16_t genre, int16_t point, const QString& abreviationRecord);
// Whether a typed abbreviation may go into a point line.
bool AbreviationValide(const QString& a);

// The choice the dialog makes.
struct Choix {
    int16_t genre = -12;
    int16_t point = 24;
    int16_t code = -1;    // the chosen entry (see the lists); -1 none
    int16_t code2 = -1;   // the second point of a midpoint
    QString texte;        // the chosen entry's text
    QString abreviation;
    bool abreviationAuLieuDuSymbole = false;
};
// Whether the choice names an entry (the default point always does).
bool Complet(const Choix& c);
// The point line of a complete choice; empty otherwise.
QString Ligne(const Choix& c);
// Applies a line to the point's record and the name tables; false when it changed nothing.
bool Appliquer(const QString& ligne);

// Under start code 512 the whole catalogue line of a chosen star or part is kept with the point:
// line `entree` (from 1) of the star catalogue of OptInt(141) (its lines over 20 characters, at most
// 1150) or of the parts file (its data lines); empty for another kind, a missing file or line.
QString LigneCatalogue(int16_t genre, int16_t entree);

// The point's choice as its record holds it.
Choix ChoixDuRecord(int16_t point);

}  // namespace PointProgrammable
