/*
 * Copies, moves and deletes charts between two chart files, called sides 0 and 1. Opening a pair
 * keeps the bytes of both files and lists their charts; after that each transfer or deletion acts
 * on the disk at once and reloads the lists it changed. Cancelling therefore means writing the
 * kept bytes back. Selections are positions in the current lists, so they must be taken again
 * after each operation.
 */
#include "charts/EchangeCartes.h"

#include "charts/EcritureCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/MiseEnForme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace EchangeCartes {

namespace {

QByteArray LireOctets(const QString& chemin, bool& existe)
{
    QFile f(chemin);
    existe = f.exists() && f.open(QIODevice::ReadOnly);
    return existe ? f.readAll() : QByteArray();
}

}  // namespace

QString LegendeEchange(const QString& fichier0, const QString& fichier1)
{
    // "Fichiers 'A.gam' & 'B.gam'", a protected collection marked as such after its name.
    const auto nom = [](const QString& chemin) {
        QString t = QStringLiteral("'") + GestFichiers::DernierElementChemin(chemin) + QStringLiteral("'");
        if (GAM::TypeFichierCartes(chemin) == 2) t += u' ' + Ressources::Texte(4907);
        return t;
    };
    return Ressources::Texte(3555) + u' ' + nom(fichier0) + QStringLiteral(" & ") + nom(fichier1);
}

bool Echange::ouvrir(const QString& fichier0, const QString& fichier1)
{
    // The same file on both sides is refused before any member changes, so a pair opened earlier
    // stays in use.
    if (QFileInfo(fichier0).absoluteFilePath() == QFileInfo(fichier1).absoluteFilePath()) return false;
    m_fichiers = {fichier0, fichier1};
    for (int k = 0; k < 2; ++k) {
        // The copy must be taken before any operation, as annuler has no other source for the
        // former content.
        m_copies[k] = LireOctets(m_fichiers[k], m_existait[k]);
        recharger(k);
    }
    return true;
}

bool Echange::protege(int cote) const { return GAM::TypeFichierCartes(m_fichiers[cote]) == 2; }

void Echange::recharger(int cote)
{
    // Clearing comes first so that a side without a file ends with an empty list instead of its
    // former charts.
    m_listes[cote].clear();
    int16_t type = 0;
    // A side whose file was transferred whole (or never existed) lists nothing, silently.
    if (GestFichiers::FichierExiste(GAM::CheminSelonType(m_fichiers[cote], type)))
        S0A::ChargerListeCartes(m_fichiers[cote], false, m_listes[cote]);
}

int Echange::transferer(Mode mode, const QList<int>& selection)
{
    // The three modes named 0To1 read from side 0 and the others from side 1: Copier1To0 gives
    // source 1 and cible 0.
    const int source = (mode == Deplacer0To1 || mode == Copier0To1 || mode == Tout0To1) ? 0 : 1;
    const int cible = 1 - source;
    const bool tout = mode == Tout0To1 || mode == Tout1To0;
    const bool deplacer = mode == Deplacer0To1 || mode == Deplacer1To0;
    // Protected collections are never emptied nor transferred whole.
    if ((tout && (protege(0) || protege(1))) || (deplacer && protege(source))) return 0;
    // A protected collection takes no chart (nothing is written beside it in the user's folder).
    if (protege(cible)) {
        Messages::Afficher(S0A::RefusCibleEnregistrement(m_fichiers[cible]));
        return 0;
    }

    QString nomCible, dossierCible;
    GestFichiers::SeparerChemin(m_fichiers[cible], nomCible, dossierCible);
    const QList<S0A::ElementCarte> elements = m_listes[source];
    QList<int> prises;
    // Walking the list rather than the selection ignores positions out of range and takes a
    // repeated one once. Charts are handled from the last to the first.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
        if (tout || selection.contains(i)) prises.append(i);

    int ecrites = 0;
    QList<S0A::ElementCarte> aRetirer;
    for (int i : prises) {
        const S0A::ElementCarte& e = elements[i];
        const S0A::ResultatEnregistrement r =
            S0A::EnregistrerLigneCarte(true, false, dossierCible, nomCible, e.contenu);
        // A chart reported as identical is not counted and, in a move, stays in the source file.
        if (r.identique) {
            if (bip) bip();
            continue;
        }
        if (!r.enregistre) continue;
        ++ecrites;
        if (deplacer) aRetirer.append(e);
    }
    // Charts leave the source only after the saving loop, and only those reported as saved, so a
    // refused chart is not lost by a move.
    if (deplacer && !aRetirer.isEmpty()) S0A::SupprimerCartes(m_fichiers[source], aRetirer);
    if (tout) {
        const QString nom = GestFichiers::DernierElementChemin(m_fichiers[source]);
        // The folder has to exist before the file can be moved into it.
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam/Back"));
        GestFichiers::DeplacerFichier(m_fichiers[source], DossierDocuments + QStringLiteral("Velmor_Gam/Back/") + nom);
        // Emptied by hand, because the source is reloaded below only for a move of selected
        // charts.
        m_listes[source].clear();
    }
    if (deplacer) recharger(source);
    recharger(cible);
    return ecrites;
}

QString Echange::questionSuppression(int cote, const QList<int>& selection) const
{
    QString t = Ressources::Texte(1585) + SeparateurDeuxPoints + QStringLiteral("\r\n\r\n");
    // The charts appear in list order, whatever the order of the selection.
    for (int i = 0; i < m_listes[cote].size(); ++i)
        if (selection.contains(i)) t += m_listes[cote][i].texte + QStringLiteral("\r\n");
    return t;
}

bool Echange::supprimer(int cote, const QList<int>& selection)
{
    if (protege(cote)) return false;
    QList<S0A::ElementCarte> choisis;
    for (int i = 0; i < m_listes[cote].size(); ++i)
        if (selection.contains(i)) choisis.append(m_listes[cote][i]);
    // An empty choice also returns false, but without a message, unlike a failed deletion.
    if (choisis.isEmpty()) return false;
    QString erreur;
    const bool ok = S0A::SupprimerCartes(m_fichiers[cote], choisis, &erreur);
    if (!ok) {
        // The list pairs each mark with its replacement: "|1" becomes the error text and "|2" the
        // file's name.
        Messages::Afficher(Ressources::TexteParametres(5263, {QStringLiteral("|1"), erreur, QStringLiteral("|2"),
                                                              GestFichiers::DernierElementChemin(m_fichiers[cote])}));
    }
    // Reloaded even after a failure, so the list shows what the file really holds.
    recharger(cote);
    return ok;
}

bool Echange::annuler()
{
    bool ok = true;
    for (int k = 0; k < 2; ++k) {
        if (m_existait[k]) {
            // The write stands before "&& ok" so that it still runs when the other side has
            // failed; the reverse order would skip it. The bytes date from ouvrir, so every
            // operation since then is undone, not just the last.
            ok = FichierUtilisateur::EcrireOuSignaler(m_fichiers[k], m_copies[k], true) && ok;
        } else if (QFile::exists(m_fichiers[k])) {
            // A file that was absent at opening was created since, so going back means removing
            // it.
            ok = QFile::remove(m_fichiers[k]) && ok;
        }
        recharger(k);
    }
    return ok;
}

}  // namespace EchangeCartes
