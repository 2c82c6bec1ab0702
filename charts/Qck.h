#pragma once
// The QCK fixed-column chart format (module GAM): one chart a line of at most 150 columns, read
// as chart files of kind 4, converted into chart lines, built when a chart is saved into a
// ".qck" file, and written by the export of a chart file.
//
//   1-23 name ("Doe, John")   24-26 month JAN..DEC   28-29 day   30 ","   31-35 year
//   36-43 hh:mm:ss (12-hour clock)   45-46 AM/PM   48-50 zone abbreviation   51 "-" east
//   52-56 zone hh:mm   57-65 longitude 000E00'00   67-74 latitude 00N00'00   76-150 town, country

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace GAM {

// The seven fields of a QCK line as chart-line texts.
struct ChampsQck {
    QString Nom, DateHeure, Longitude, Latitude, Decalage, Ville, Pays;
    int16_t Mois = 1;
};

// The moment and place a QCK line is built from (hours of the local day, offset east positive).
struct MomentQck {
    double Annee = 0, Mois = 1, Jour = 1, Heure = 0;
    float Decalage = 0;
    double Longitude = 0, Latitude = 0;
};

// True when the line has the QCK separators; with `convertir`, the line becomes the seven-field
// chart line (name, date-time, longitude ".", latitude, country, town, offset ".").
bool VerifierLigneQck(QString& ligne, bool convertir);
// The same on LigneCarteCourante.
bool VerifierLigneQck(bool convertir);
// The fields of a QCK line (a month not in the list shows an empty box and gives January).
ChampsQck LireChampsQck(const QString& ligne);
// The moment and place of the texts of a chart line: its compact date-time (read in its own
// calendar; the date globals of GestionDate are left set to it), longitude, latitude and offset.
MomentQck MomentDeTextes(const QString& dateHeure, const QString& longitude, const QString& latitude,
                         const QString& decalage);
// A QCK line (trailing blanks removed).
QString ConstruireLigneQck(const QString& nom, const QString& pays, const QString& ville, const MomentQck& m);
// Reads the next line after `position` (at most 111 characters; CR, LF or both end it) into
// `ligne`, converted when it passes the test. False for a line that fails it.
bool LireLigneQck(const QByteArray& octets, qsizetype& position, QString& ligne);
// A record can still start: fewer than 76 bytes left cannot hold one.
inline bool ResteEnregistrementQck(const QByteArray& octets, qsizetype position)
{
    return position < octets.size() - 75;
}

struct ResultatExportQck {
    bool ok = false;
    int32_t nombre = 0;
    QString cible;
    QString erreur;
};
// Writes a chart file as name.qck in DossierCartes (NomFichierCourant and DossierCourant take the
// target). Refused, with nothing written, when the target is the source itself.
ResultatExportQck ExporterFichierQck(const QString& source);

}  // namespace GAM
