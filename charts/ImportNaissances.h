#pragma once
// Birth lists kept in tables (module GAM): one birth a row with name, first name, date, time,
// country and town in the columns of ColonnesImport. A row becomes a chart record (date and time
// read, the town found in the user's place file of the country or in the atlas, the UT offset of
// the place and moment); every unusable cell is one entry of ListeErreursImport. The spreadsheet
// import reads the rows of an .xls workbook (libfreexl) and writes them as a chart file in the
// backup folder.

#include "charts/LigneCarte.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace GAM {

// Appends " text dans la ligne n [cell]" (row number + 1) and CR LF to ListeErreursImport.
void AjouterErreurImport(const QString& texte, int16_t colonne, int32_t ligne, const QString& cellule);
// Hours of a time cell ("14:30", "2:30:00 PM"), -1 when it holds no time. The table window's
// reader when it is installed, else our own reading of h:m[:s] with AM/PM.
double LireHeureCellule(const QString& texte);
// Fills the record from one row: `cellules` indexed by column from 1 (entry 0 unused), the row
// having `colonnes` columns.
void AnalyserLigneImport(EnregLigneCarte& e, const QStringList& cellules, int colonnes);

struct ResultatImportXls {
    int32_t nombre = 0;     // chart lines written
    QString chemin;         // the chart file written
    QString erreur;         // why nothing was written
};
// Imports the first sheet of dossier + nom (kind 5) into DossierDocuments + "Velmor_Gam/Back/"
// + the name with ".gam"; NomFichierCourant takes the new name. Fewer than 3 columns: the
// three-line message, DialogueAnnule set, nothing written.
ResultatImportXls ImporterExcel(const QString& dossier, const QString& nom);

}  // namespace GAM
