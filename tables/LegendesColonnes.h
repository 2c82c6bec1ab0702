#pragma once
// The vocabulary of column codes: the caption of each code, read from the data file
// tables/donnees/LegendesColonnes.tsv (embedded as ":/tableaux/LegendesColonnes.tsv") by one
// reader, and composed in the current language through the string tables. The rules a row can
// name are listed at the top of the file; the captions that depend on the chart context (the
// slots of the aspect pair, the command, the harmonic) are composed here by code.
//
// Owns nothing global but the parsed file (read once). ProducteursTableaux::EcrireLigneUser and
// the column-choice lists ask TexteColonne.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

// The chart slot of the points aspected by midpoints (the third slot of a midpoint table's
// heading); set by the midpoint tables.
inline int16_t SlotAspecte = 0;

namespace LegendesColonnes {

struct Regle {
    QChar genre = u'-'; // '-', 'T', 'P', 'C', 'L', 'F' or 'X' (see the data file)
    QString valeur;     // the text, coordinate or method number, or the literal
};

// Reads the rows of a captions file; a malformed row is left out and described in `erreurs`
// ("line n: ...").
std::map<int16_t, Regle> Lire(const QString& texte, QStringList& erreurs);
// The shipped file's rules (read once).
const std::map<int16_t, Regle>& Regles();

// Caption style: -2 the long description, 2 the short part, 0 the table's own form (short with
// glyphs), any other value the first part.
// The caption of column code `code` in the table of command `commande`; "@" for an unknown code.
QString TexteColonne(int16_t commande, int16_t code, int16_t style);

} // namespace LegendesColonnes
