/*
 * Turns the sign-ingress records of a date search into text lines and adds them to files.
 * SigneEntree filters and decodes a record, LigneEntree lays out its line, LignesEntreesSignes
 * groups the lines by file name, and ExporterEntreesSignes joins each group to the file's old
 * bytes and writes the whole. A file that fails does not stop the others.
 */
#include "predictive/ExportEntreesSignes.h"

#include "core/FichierUtilisateur.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "options/GestionOptionsNoms.h"

#include <QDir>
#include <QFile>

namespace DAT1 {

namespace {

// Sign ingresses: sign n (1 to 12) is the event code n - 35.
constexpr int16_t kPremiereEntreeSigne = -34;
constexpr int16_t kDerniereEntreeSigne = -23;
// The print zones of an ingress line.
constexpr int kLargeurZone = 14;

QString LigneEntree(const EnregistrementDate& e, int16_t signe, int16_t calendrier)
{
    QString texte;
    if (e.Mobile() == 1) {
        texte = MiseEnForme::FormatDate(3, 1, calendrier, e.date1);
        texte += u' ' + MiseEnForme::FormatHeure(true, 3, HeureDat);
    } else {
        texte = MiseEnForme::FormatDate(12, 1, calendrier, e.date1);
    }
    // A text of 10 characters is padded to 14 and one of exactly 14 to 28: the 1 added after the
    // division guarantees a blank before the sign's name.
    const int colonne = (int(texte.size()) / kLargeurZone + 1) * kLargeurZone;
    texte = texte.leftJustified(colonne, u' ');
    int16_t glyphe = 0;
    texte += GestionOptions::NomSigneCouleur(glyphe, int16_t(signe + 1), 4).Texte;
    return texte;
}

}  // namespace

int16_t SigneEntree(const EnregistrementDate& e)
{
    if (e.evenement < kPremiereEntreeSigne || e.evenement > kDerniereEntreeSigne) return -1;
    // The sign a point stands in at the start of the search (kind 0) is no ingress.
    if (e.Genre() != 3 && e.Genre() != 4) return -1;
    // Code -30 gives sign 4 in kind 4 but 3 in kind 3; code -34 in kind 3 gives -1, which wraps to
    // 11 below.
    int16_t signe = e.Genre() == 3 ? int16_t(e.evenement + 33) : int16_t(e.evenement + 34);
    if (signe < 0) signe = 11;
    return signe;
}

QString NomFichierEntrees(int16_t point)
{
    QString nom;
    for (const QChar c : GestionOptions::AbreviationPoint(point))
        if (c.isLetterOrNumber()) nom += c;
    if (nom.isEmpty()) nom = QStringLiteral("P%1").arg(point);
    return nom + QStringLiteral(".txt");
}

std::map<QString, QStringList> LignesEntreesSignes(const std::vector<EnregistrementDate>& enregistrements,
                                                   int16_t calendrier)
{
    // The file name is the key, so points whose abbreviations reduce to the same name share one
    // list and one file.
    std::map<QString, QStringList> lignes;
    for (const EnregistrementDate& e : enregistrements) {
        const int16_t signe = SigneEntree(e);
        if (signe < 0 || e.Mobile() < 0) continue;
        lignes[NomFichierEntrees(e.Mobile())] << LigneEntree(e, signe, calendrier);
    }
    return lignes;
}

ResultatExportEntrees ExporterEntreesSignes(const std::vector<EnregistrementDate>& enregistrements,
                                           int16_t calendrier, const QString& dossier)
{
    ResultatExportEntrees r;
    const QDir d(dossier);
    for (const auto& [nom, lignes] : LignesEntreesSignes(enregistrements, calendrier)) {
        const QString chemin = d.filePath(nom);
        QByteArray octets;
        QFile ancien(chemin);
        if (ancien.exists()) {
            if (!ancien.open(QIODevice::ReadOnly)) {
                if (r.cheminEchec.isEmpty()) {
                    r.cheminEchec = chemin;
                    r.raison = ancien.errorString();
                }
                // Writing without the old content would lose its lines, so the file is left as it
                // is and the next one is tried.
                continue;
            }
            octets = ancien.readAll();
            ancien.close();
            // An old last line without a line end is closed first, or the first new line would be
            // glued to it.
            if (!octets.isEmpty() && !octets.endsWith('\n')) octets += "\r\n";
        }
        for (const QString& l : lignes) octets += l.toUtf8() + "\r\n";
        QString erreur;
        if (FichierUtilisateur::Ecrire(chemin, octets, &erreur) == FichierUtilisateur::Resultat::Echec) {
            // Only the first failure is kept for the report; later files can still be added to
            // ecrits.
            if (r.cheminEchec.isEmpty()) {
                r.cheminEchec = chemin;
                r.raison = erreur;
            }
            continue;
        }
        r.ecrits << chemin;
    }
    return r;
}

}  // namespace DAT1
