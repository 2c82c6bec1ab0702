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

namespace ExportXlsx {

// The font given to glyph cells.
inline const QString kPoliceSymboles = QStringLiteral("DejaVu Sans");

// Writes the workbook; false and the message (text 8201) when it cannot be written.
bool Ecrire(const ExportTableau::Source& source, const QString& chemin, QString& message);

}  // namespace ExportXlsx
