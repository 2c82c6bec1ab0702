#pragma once
// The sign ingresses of a date search written to text files, one file a moving planet, for the
// people who keep ephemerides of ingresses (the start code 830 asks for it in place of the list).
// Each line: the date (for the Moon the date and the hour, UT), blanks up to the next zone of 14
// columns (at least one), the name of the sign entered, CR LF. The files are named by the
// planet's abbreviation with ".txt", in a folder the caller chooses (the system's temporary folder
// for the start code); a file already there keeps its lines and gets the new ones after them,
// written whole through the checked writer so that a failure never cuts the old file. No hook.

#include "predictive/FichierDates.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace DAT1 {

// The sign (0 Aries .. 11 Pisces) entered by a sign-ingress record, -1 for any other record. An
// ingress made while retrograde (kind 3) names the sign before it, Pisces before Aries; the sign a
// point stands in at the start of a search (kind 0) is no ingress.
int16_t SigneEntree(const EnregistrementDate& e);

// The file name of a moving point's ingresses: its abbreviation (letters and digits only; "P"
// and the point's number when nothing is left) and ".txt".
QString NomFichierEntrees(int16_t point);

// The lines of the sign ingresses among `enregistrements`, in their order, by file name.
std::map<QString, QStringList> LignesEntreesSignes(const std::vector<EnregistrementDate>& enregistrements,
                                                   int16_t calendrier);

struct ResultatExportEntrees {
    QStringList ecrits;   // the paths written
    QString cheminEchec;  // the first file that could not be written, empty when all were
    QString raison;       // the system's reason for it
};

// Appends the ingress lines of `enregistrements` to their files in `dossier` (made when missing).
ResultatExportEntrees ExporterEntreesSignes(const std::vector<EnregistrementDate>& enregistrements,
                                           int16_t calendrier, const QString& dossier);

}  // namespace DAT1
