#pragma once
// The user's Arabic parts and Uranian figures files (PartsU.dat, UrFigU.dat in the options
// folder) as the parts editor reads and writes them: one part a line, an optional "!" (listed but
// not shown), the name, then "," and each factor that is set. A factor is, in this order, an
// optional "In Mundo " (first factor only), "-" (subtracted), "$" (day/night swap, never on the
// first factor), "^" (the ruler of its sign), then a three-character code (a chart point by its
// abbreviation in the text language, a house cusp by the house letter and two digits, "GHO",
// "PNL", "ESP") or a literal holding "#".
//
// The program's default parts file uses an older numeric form: the factors are numbers (0..46 a
// point in the scripts' numbering, 101..112 the cusps, 200 the Part of Spirit, 201 the Part of
// Fortune), the third and fifth factors are
// subtracted unless marked "-", and a last digit 1..9 of the name is dropped. Whatever is read is
// written back in the code form.
//
// The editor keeps the comment lines ("'") of the user's file with the part they stand before (a
// remark after a part's factors becomes a comment line before the part),
// reads every line (no limit on the count), and writes the file through a temporary file that
// replaces it only once complete.

#include <QString>
#include <QStringList>
#include <vector>

namespace FichierParts {

struct Facteur {
    bool inMundo = false, inverse = false, diurne = false, maitre = false;
    QString code;       // three characters; empty for a literal
    QString litteral;   // a text holding "#"
    bool vide() const { return code.isEmpty() && litteral.isEmpty(); }
    bool operator==(const Facteur&) const = default;
};

struct Part {
    bool affichee = true;
    QString nom;
    std::vector<Facteur> facteurs;
    bool operator==(const Part&) const = default;
};

// How codes and numbers name the points and houses (the text language's abbreviations): plain
// functions, the program's or a test's.
struct Dictionnaire {
    QString (*codePoint)(int16_t point) = nullptr;          // chart point 0..46
    QString (*codeMaison)(int16_t maison) = nullptr;        // house 1..12
    int16_t (*convertirIndexPoint)(int16_t n) = nullptr;    // scripts' numbering to the program's
};
Dictionnaire DictionnaireProgramme();

// One data line (not a comment; a "," after its first character).
Part LirePart(const QString& ligne, bool ancienFormat, const Dictionnaire& d);
QString EcrireLigne(const Part& p);

struct Fichier {
    std::vector<Part> parts;
    // The comment lines before each part; the last entry those after the last part.
    std::vector<QStringList> commentaires{QStringList()};
    bool operator==(const Fichier&) const = default;
};
Fichier Lire(const QStringList& lignes, bool ancienFormat, const Dictionnaire& d);
// A part added after the last one (before the comments that end the file), and one removed (the
// comments before it then stand before the next part).
void Ajouter(Fichier& f, const Part& p);
void Supprimer(Fichier& f, size_t i);
QStringList Ecrire(const Fichier& f);

// The user's file and the program's default file of a kind.
QString CheminUtilisateur(bool figures);
QString CheminDefaut(bool figures);
// Reads the user's file when it exists, else the default one (the default parts in the older
// form); `ancien` tells which was read.
Fichier Charger(bool figures, const Dictionnaire& d, bool* defaut = nullptr);
// Writes the user's file (a temporary file renamed over it once complete); false with the reason
// when it cannot be written, the old file then left as it was.
bool Enregistrer(bool figures, const Fichier& f, QString* erreur = nullptr);

}  // namespace FichierParts
