#pragma once
// Export of a table window: its grid as the window shows it (visible columns, the caption and
// the heading labels) written as RTF to a file, or put on the clipboard whole (every row and
// column, whatever the scrolling) as tab-separated text, HTML, RTF and the grid's picture in one
// QMimeData. The window itself is never changed by an export. The busy pointer is shown while a
// table is written (FC::services.SetPointeurSouris 11, then 0).
//
// A file is written with QSaveFile (a temporary file renamed over the target at the end): a
// failure leaves an existing file as it was and is reported with text 8201. A name typed by the
// user is checked first (VerifierNomFichier): empty, "..", or a folder separator are refused with
// text 8202; the extension asked for is added when missing.
//
// Used by windows/InstallationTableaux (grid menu items, the rich-text file of the grid menu)
// and windows/ImpressionCarteForms (the main menu's copy and save on a table window).

#include "tables/ExportTableau.h"

#include <QString>
#include <QStringList>

class FrmDonne;

namespace ExportTableauFenetre {

// The grid of a window as the exports take it, with the window's caption lines (TitresTableau)
// and the text's footer: the horary question when the chart is a horary chart (command 339), else
// the options caption of the window's command when OptInt(225) = 1.
ExportTableau::Source SourceDeFenetre(const FrmDonne& fenetre);

// The caption lines of a table window: the date line when OptInt(67) = 1, then the names line,
// the technique name and the four data lines above the grid, each only when not empty.
QStringList TitresTableau(const FrmDonne& fenetre);

// The file name part of `chemin` checked: "" and the message (text 8202) when it is refused,
// else the path with `extension` (".rtf") added when the name lacks it.
QString VerifierNomFichier(const QString& chemin, const QString& extension, QString& message);

// Writes bytes to a file safely; false and the message (text 8201) when it cannot be written.
bool EcrireFichier(const QString& chemin, const QByteArray& octets, QString& message);

// The window's table as an RTF file (the name checked, ".rtf" forced); false with the message.
bool EnregistrerRtf(const FrmDonne& fenetre, const QString& chemin, QString& message);

// The whole table on the clipboard: text (with the captions), HTML, RTF and the grid's picture.
void Copier(const FrmDonne& fenetre);
// The table as text only (grid menu's text copy).
void CopierTexte(const FrmDonne& fenetre);

}  // namespace ExportTableauFenetre
