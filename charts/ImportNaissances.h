#pragma once
// Birth lists kept in tables (module GAM): one birth a row with name, first name, date, time,
// country and town in the columns of ColonnesImport. A row becomes a chart record (date and time
// read, the town found in the user's place file of the country or in the atlas, the UT offset of
// the place and moment); every unusable cell is one entry of ListeErreursImport. The spreadsheet
// import reads the rows of an .xls workbook and writes them as a chart file in the backup folder.
// The workbook is read by the small program Qor11Xls in a process of its own, under a time and a
// memory limit: a damaged or crafted file then cannot crash the program nor reach its memory.

#include "charts/LigneCarte.h"

#include <QByteArray>
#include <QHash>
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

// The cells of a workbook's first sheet as the reader program writes them (its format is
// described in lecteurxls/LecteurXls.cpp).
struct CelluleXls {
    char genre = 0;      // 'I' whole number, 'D' number, 'T' text
    int32_t entier = 0;
    double nombre = 0;
    QString texte;
};
struct ClasseurXls {
    uint32_t lignes = 0;
    int colonnes = 0;                      // at most 12
    QHash<quint64, CelluleXls> cellules;   // key: row << 8 | column
    const CelluleXls* cellule(uint32_t ligne, int colonne) const;
};
// Reads the reader program's output; false (and `c` empty) unless it is whole and well formed.
bool LireSortieLecteurXls(const QByteArray& sortie, ClasseurXls& c);

// The reader program: empty for Qor11Xls in the running program's folder.
inline QString ProgrammeLecteurXls;
// Its limits: wall-clock time, address space, and the size of what it writes.
inline int DelaiLecteurXlsMs = 30000;
inline qint64 MemoireLecteurXls = qint64(1) << 30;
inline qint64 SortieMaxLecteurXls = qint64(64) << 20;

struct ResultatImportXls {
    int32_t nombre = 0;     // chart lines written
    QString chemin;         // the chart file written
    QString erreur;         // why nothing was written
};
// Imports the first sheet of dossier + nom (kind 5) into DossierDocuments + "Velmor_Gam/Back/"
// + the name with ".gam"; NomFichierCourant takes the new name. Fewer than 3 columns: the
// three-line message, DialogueAnnule set, nothing written. Not a workbook: text 4908. A reader
// that crashes, passes a limit or writes anything but its format: text 7870; nothing is written
// then either, and a chart file of that name keeps its content.
ResultatImportXls ImporterExcel(const QString& dossier, const QString& nom);

}  // namespace GAM
