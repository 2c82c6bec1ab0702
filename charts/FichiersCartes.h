#pragma once

#include "charts/GestFichiers.h"

#include <QFile>
#include <memory>
// Chart-file kinds and the reading of chart files (module GAM): the kind of a file from its name,
// the place where a protected collection is really stored, and the reader that delivers every
// chart, whatever its file's kind, as a chart line in LigneCarteCourante.
//
//   kind 1 ".gam", ".do0".."do3"   plain chart lines          kind 4 ".qck"  fixed columns
//   kind 2 ".gam_", ".ga_"          protected chart lines      kind 5 ".xls"  spreadsheet
//   kind 3 ".aaf"                   AAF records                kind 0 anything else
//
// Protected collections are stored in the program folder as name.ga_; the user sees them in the
// chart folder as name.gam_. No file is created for them in the user's folders: the file dialogs
// list them through ListerCollectionsProtegees.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace GAM {

// Saving the statistics file before a statistics command replaces it belongs to the statistics;
// until they install their own, the copy of an existing Stat.gam of the chart folder into the
// backup folder is done here (nothing when there is none).
void InstallerSauvegardeStatistiques(std::function<void()> sauver);
void SauverStatGam();

int16_t TypeFichierCartes(const QString& nom);
bool EstFichierCartes(const QString& nom);
// Position (from 1) of the suffix when it ends the name (case ignored), else 0.
int PositionSuffixe(const QString& nom, const QString& suffixe);
// ".ga_" ending to ".gam_", and back.
QString ConvertirNomGam(const QString& nom);
QString ConvertirNomGa(const QString& nom);
// The protected collections as the user sees them: DossierCartes + name.gam_ for each name.ga_
// of the program folder (at most 1000). Nothing is created on disk.
QStringList ListerCollectionsProtegees();
// The path actually read: for kind 2 the program folder's name.ga_, else the path itself.
QString CheminSelonType(const QString& chemin, int16_t& type);

// Normalises a path to open for reading: an empty path or one beginning with "." gives an empty
// text; a leading "+" is dropped and the presence test skipped. The file name is used as given.
// A missing file (without "+") shows text 1574 with the path as title and gives an empty text.
QString CheminAOuvrir(const QString& chemin);

// Reads the charts of one file one after another, by kind.
class LecteurCartes {
public:
    // Opens the path (mapped by CheminSelonType). False, with a message in erreur(), when the
    // file cannot be read or is not text (a binary file).
    bool ouvrir(const QString& chemin);
    // The next chart into LigneCarteCourante (empty at the end); false at the end of the file.
    // Kind 2 lines are deciphered; kind 3 records become chart lines (without notes); kind 4
    // records that fail the column test are passed over.
    bool lireSuivante();
    bool fin() const;
    int16_t type() const { return m_type; }
    QString erreur() const { return m_erreur; }
    QString chemin() const { return m_chemin; }

private:
    // Plain and protected files (kinds 1 and 2) are read as a stream, a block at a time: the
    // memory a run holds does not grow with the file. The lines are cut as
    // GestFichiers::DecouperLignes cuts them (CR, LF or CR LF; a last line without its end), in
    // the character set the first pass found (UTF-8 or Windows-1252).
    bool remplirTampon();
    bool lireLigneFlux(QString& ligne);
    QString m_chemin;
    QString m_erreur;
    int16_t m_type = 0;
    GestFichiers::Codage m_codage = GestFichiers::Codage::Cp1252;
    std::unique_ptr<QFile> m_flux;
    QByteArray m_tampon;
    qsizetype m_debutTampon = 0;
    QStringList m_lignes;
    qsizetype m_index = 0;
    QByteArray m_octets;        // QCK
    qsizetype m_position = 0;   // QCK bytes consumed
    QString m_ligneA93;         // AAF: the record line read ahead
};

// Chart number n (from 0) of a file of any kind into LigneCarteCourante. Past the end, n becomes
// the number of the last chart read (-1 when none) and the line holds that chart.
void LireCarteNumero(const QString& chemin, int32_t& n);

// Takes the first name off a list of names separated by NUL characters into NomFichierCourant;
// true when it names a chart file. The statistics file "STAT.GAM" (any case) is saved first
// (SauverStatGam) and counts as a chart file.
bool ExtraireFichierCartes(QString& liste);

}  // namespace GAM
