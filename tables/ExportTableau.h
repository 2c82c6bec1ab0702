#pragma once
// Export of a table grid as tab-separated text, as an RTF document and as an HTML table, read
// from the grid cell by cell (text, colour, size, bold, italic, underline; per column its width
// and alignment). Only visible columns are exported.
//
// Glyphs: the symbol fonts are registered inside this program only, so an exported glyph cell is
// written as Unicode astrological symbols (U+2609 Sun ... U+2647 Pluto, U+2648 Aries ... U+2653
// Pisces, U+211E the retrograde mark) when every glyph of the cell has one, otherwise as the cell
// read in words (the names the cell describes); any other program then shows it.
//
// RTF: every cell's colour is in the colour table (no cap, first-seen order); characters outside
// ASCII are written as \'hh in Windows-1252 and as \uN? beyond it; "\", "{" and "}" as \'5c,
// \'7b and \'7d, with no space after them (a space there would be text). HTML: "<", ">", "&" and quotes escaped (names
// typed by users reach other programs and mail).
//
// Owns nothing global; the table windows (tables/forms) export the current window through it.

#include "tables/GrilleTableau.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace ExportTableau {

struct Source {
    const GrilleTableau* grille = nullptr;
    std::vector<int> largeurs;   // twips per column; 0 for a hidden column
    QString policeTexte = QStringLiteral("Arial");
    double tailleTexte = 8.25;   // points, the grid's text size
    QStringList legendes;        // caption lines (date line, labels) written above the rows
    int legendeGrasse = -1;      // the caption line of the names, written bold in RTF (-1 none)
    int legendesEnTete = 0;      // the leading caption lines (date, names) before RTF's plain reset
    QString pied;                // a footer line of the text form ("" for none)
};

// The text an export writes for a cell ("" for the placeholder "."), glyphs as above.
QString TexteExport(const GrilleTableau& grille, int ligne, int colonne);

// Tab-separated text, CR LF line ends; the captions first when `avecLegendes`.
QString Tsv(const Source& s, bool avecLegendes);
// The RTF document (bytes, Windows-1252 and \uN escapes).
QByteArray Rtf(const Source& s);
// The HTML table fragment.
QString Html(const Source& s);

// The RTF form of a text (escapes and encoding as above).
QByteArray EchapperRtf(const QString& texte);
// The HTML form of a text.
QString EchapperHtml(const QString& texte);

// The listing dump of the table last written (the memory table, which records every table shown
// in a window) to the current listing output (ModeAffichage, and for a file CheminListe and
// ModeOuvertureListe): the table's title block, each row as one line with a tab after every cell
// of a column whose code is not -1, the page footer unless the user stopped the output, then the
// closing line, which closes a listing file (the file is replaced only then). Nothing at all in
// output mode 4.
void ExporterTableauTexte();

}  // namespace ExportTableau
