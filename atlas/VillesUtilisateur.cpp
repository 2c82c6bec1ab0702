/*
 * Adds, replaces and removes "name,coordinates" lines in a country's text file of user towns. Both
 * operations load the whole file with Lire, build a new list of lines and hand it to Ecrire, which
 * replaces the file. A failed read therefore has to stop the operation before the write, or the
 * towns already stored would be lost. The outcome reaches the user through message boxes and the
 * entry form's message function.
 */
#include "atlas/VillesUtilisateur.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/ServicesSaisie.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The key of a .geo line: the text before its first comma, upper case, accents folded.
QString CleLigne(const QString& ligne)
{
    const int virgule = ligne.indexOf(u',');
    return Atlas::Cle(virgule >= 0 ? ligne.left(virgule) : ligne);
}

bool Lire(const QString& chemin, QStringList& lignes, QString& erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        erreur = f.errorString();
        return false;
    }
    // "\r\n" comes first in the pattern so that it counts as one line end; otherwise each such
    // pair would add an empty line.
    lignes = Cp1252::Decoder(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return true;
}

// Writes the lines to a new copy and renames it over the file; the file is left as it was on
// any error.
bool Ecrire(const QString& chemin, const QStringList& lignes, QString& erreur)
{
    QByteArray octets;
    for (const QString& l : lignes) octets += Cp1252::Encoder(l) + "\r\n";
    // Any result other than Echec counts as written.
    return FichierUtilisateur::Ecrire(chemin, octets, &erreur) != FichierUtilisateur::Resultat::Echec;
}

void ErreurFichier(const QString& chemin, const QString& erreur)
{
    Messages::Afficher(QStringLiteral("Geo : ") + chemin + u'\n' + erreur);
}

}  // namespace

namespace Geo {

int16_t EnregistrerVille(const QString& paysDonne, const QString& ville, const QString& coordonnees)
{
    const QString pays = S0A::NettoyerNom(paysDonne);
    const QString chemin = FichierGeoPays(pays);
    const QString nouvelle = ville + u',' + coordonnees;
    // Towns are compared by key, so a name that differs only in case or accents is the same town.
    const QString cle = Atlas::Cle(ville);
    QStringList sortie;
    bool placee = false, ecrite = true;
    if (QFile::exists(chemin)) {
        QStringList lignes;
        QString erreur;
        if (!Lire(chemin, lignes, erreur)) {
            ErreurFichier(chemin, erreur);
            return 0;
        }
        for (const QString& ligne : lignes) {
            if (!ligne.contains(u',')) continue;   // a broken line is dropped
            const QString c = CleLigne(ligne);
            if (c == cle) {
                QString q = Ressources::Texte(4467);
                q.replace(QStringLiteral("|1"), DossierGeo + pays + QStringLiteral(".geo"))
                    .replace(QStringLiteral("|2"), ligne)
                    .replace(QStringLiteral("|3"), nouvelle);
                if (Messages::Afficher(q, QString(), Messages::Boutons::OuiNon) == Messages::Reponse::Oui) {
                    sortie << nouvelle;
                } else {
                    // A refused replacement keeps the old line and still counts as placed, so the
                    // new line is not added elsewhere. The file is rewritten all the same; only
                    // the success message is left out.
                    sortie << ligne;
                    ecrite = false;
                }
                placee = true;
                continue;
            }
            // The new line goes before the first greater key, which relies on the file being
            // sorted: NICE goes between LYON and PARIS.
            if (!placee && c > cle) {
                sortie << nouvelle;
                placee = true;
            }
            sortie << ligne;
        }
    }
    // Reached with a new file, or when the name sorts after all the lines present.
    if (!placee) sortie << nouvelle;
    QString erreur;
    if (!Ecrire(chemin, sortie, erreur)) {
        ErreurFichier(chemin, erreur);
        return 0;
    }
    if (ecrite && servicesSaisie.AfficherMessageSaisie) {
        servicesSaisie.AfficherMessageSaisie(Ressources::Texte(2231) + u' ' + u'"' + ville + u'"' + u' ' +
                                                 Ressources::Texte(2236) + u' ' + Ressources::Texte(2237) +
                                                 QStringLiteral(" '") + DossierGeo + pays + QStringLiteral(".Geo'"),
                                             kCouleurMagenta);
    }
    return 0;
}

// Rebuilds the file's form of the line from the chooser's form: "Nice - 43n42 [geo]" becomes
// "Nice,43n42". Only the first " - " is turned into the comma.
bool SupprimerVille(const QString& pays, const QString& ligneDonnee)
{
    const QString chemin = FichierGeoPays(pays);
    QString cherchee = ligneDonnee;
    const int tiret = cherchee.indexOf(QStringLiteral(" - "));
    if (tiret >= 0) cherchee = cherchee.left(tiret) + u',' + cherchee.mid(tiret + 3);
    const int geo = cherchee.indexOf(QStringLiteral(" [geo]"));
    if (geo >= 0) cherchee = cherchee.left(geo);
    QStringList lignes;
    QString erreur;
    bool trouvee = false;
    // A missing or unreadable file is treated as a town not found, and nothing is written.
    if (QFile::exists(chemin) && Lire(chemin, lignes, erreur)) {
        // The comparison is exact, case and blanks included, unlike the key comparison used when a
        // town is added.
        for (const QString& l : lignes) trouvee = trouvee || (l.contains(u',') && l == cherchee);
    }
    if (!trouvee) {
        Messages::Afficher(Ressources::Texte(1465) + u'\n' + Ressources::Texte(3003));
        return false;
    }
    QStringList sortie;
    // All lines equal to the one sought are removed. Lines without a comma are kept here, whereas
    // EnregistrerVille drops them.
    for (const QString& l : lignes)
        if (!(l.contains(u',') && l == cherchee)) sortie << l;
    if (!Ecrire(chemin, sortie, erreur)) {
        ErreurFichier(chemin, erreur);
        return false;
    }
    // The search is run again only after the write, so that it meets the shortened file.
    // DialogueAnnule is reset afterwards, so no value left by the search survives.
    ChercherVilleSource(false, false, false, QStringLiteral("AZ"));
    DialogueAnnule = false;
    if (servicesSaisie.AfficherMessageSaisie)
        servicesSaisie.AfficherMessageSaisie(QStringLiteral("Ok"), kCouleurMagenta);
    return true;
}

}  // namespace Geo
