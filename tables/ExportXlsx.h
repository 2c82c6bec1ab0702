#pragma once
// Export of a table grid as a spreadsheet workbook (.xlsx, written with libxlsxwriter): the
// visible columns in grid order, grid row r on sheet row r + 1, each column at its grid width
// (twips / 100 characters) and alignment, each cell with its colour, bold, italic and underline;
// glyph cells as Unicode astrological symbols (ExportTableau::TexteExport) in a font that has
// them. The workbook is written beside the target and renamed over it at the end, so a failure
// leaves an existing file as it was.
//
// Owns nothing global; the table windows export the current window through it.

#include "tables/ExportTableau.h"

#include <QString>

#include <optional>

namespace ExportXlsx {

// The font given to glyph cells.
inline const QString kPoliceSymboles = QStringLiteral("DejaVu Sans");

// Writes the workbook; false and the message (text 8201) when it cannot be written. The sheet is
// named `feuille` (cleaned as a sheet's name must be; the library's default when empty). The data
// rows of a column whose every written cell reads as one kind are typed: numbers as numbers, the
// dates of a date column as dates (in the order of the interface's dates), angles ("15°03'", with
// a sign glyph the zodiacal longitude) as numbers of degrees with their text kept in a column
// beside. Everything else is text.
bool Ecrire(const ExportTableau::Source& source, const QString& chemin, QString& message);
bool Ecrire(const ExportTableau::Source& source, const QString& chemin, QString& message, const QString& feuille);

// The name a sheet may take: no []:*?/\ nor control characters, no apostrophe at its ends, at
// most 31 characters.
QString NomFeuille(const QString& titre);
// A number written as such ("12", "-3.5", "2,75"); none otherwise.
std::optional<double> Nombre(const QString& texte);
// The degrees of an angle text ("15°03'", "15°03'27\"", a sign glyph U+2648..U+2653 beside it
// adding 30 degrees a sign); none otherwise.
std::optional<double> Degres(const QString& texte);
// The spreadsheet day (days from 30 December 1899) of a Gregorian date text from 1 March 1900 on,
// read as the interface reads dates; `heure` tells whether it holds a time of day.
std::optional<double> JourSerie(const QString& texte, bool& heure);

}  // namespace ExportXlsx
