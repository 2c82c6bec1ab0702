/*
 * Finds the current chart file, steps through its charts, sorts it and takes single lines out of
 * it. A step rereads the file from the start and compares name keys or running counts, so the
 * place reached lives only in globals such as the slot's name, RangCarteSuivante and
 * PositionStatistique. Stepping by name relies on key order, which is why it can call the sort and
 * then start over. Line removal uses another path, DossierCourant followed by NomFichierCourant,
 * the pair that ChoisirFichierEchange() sets. Both rewrites read the whole file first, then
 * replace it through the same backup routine.
 */
#include "charts/OrdreCartes.h"

#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "core/Mapi.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/OptionsVoisins.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace SA {

QString CheminFichierCartesCourant()
{
    if (ModeStatistique) return DossierCartes + QStringLiteral("Stat.gam");
    QString c = FichierCartesActifSlot[std::clamp<int>(SlotCourant, 0, 3)].trimmed();
    // A slot whose path doesn't start with a slash falls back once: to slot 1 for a nonzero
    // SlotCourant, to slot 0 otherwise. With SlotCourant 3 and no path there, slot 1's file is
    // used.
    if (!c.startsWith(u'/')) c = FichierCartesActifSlot[SlotCourant != 0 ? 1 : 0].trimmed();
    if (c.isEmpty() || c.contains(u'*') || c.contains(u'?')) return QString();
    return c;
}

bool ChargerCarteSuivante(bool suivante)
{
    int16_t type = 0;
    const QString chemin = GAM::CheminSelonType(CheminFichierCartesCourant(), type);
    if (type == 4) {
        Messages::Afficher(QStringLiteral("Commande non disponible pour les fichiers QCK"));
        return false;
    }
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) {
        Messages::Afficher(MESSAGE::TexteMenuCommande(0, 1081) + QStringLiteral(", ...\r\n\r\n") +
                           Ressources::Texte(1546));
        return false;
    }
    const int16_t slot = std::clamp<int16_t>(SlotCourant, 0, 3);
    // Statistics runs and type 3 files are stepped by count, so their order doesn't matter and no
    // key is built.
    const bool parPosition = ModeStatistique || type == 3;
    const int32_t position = ModeStatistique ? PositionStatistique : RangCarteSuivante;
    QString cle;
    if (!parPosition) {
        cle = NomSlot[slot].trimmed();
        // The key must have the form that CleNom gives for a line: name ABC with first name DEF
        // becomes "ABC*DEF".
        if (!PrenomSlot[slot].trimmed().isEmpty()) cle += u'*' + PrenomSlot[slot].trimmed();
        cle = cle.toUpper();
        // With no name in the slot, stepping goes on from the last chart loaded here, provided it
        // came from the same file.
        if (cle.isEmpty() && DerniereCarteSuivante.Fichier == chemin)
            cle = DerniereCarteSuivante.Nom.toUpper().trimmed();
        // A blank sorts before ordinary names, so a step without a starting point begins at the
        // head of the file.
        if (cle.isEmpty()) cle = QStringLiteral(" ");
    }
    const QString kFin(QChar(255));
    // Under start code 322 the busy window counts the charts read, every 50 lines.
    const bool attente = CodeDemarrage == 322 && ServicesDialogues.AfficherAttente;
    if (attente) ServicesDialogues.AfficherAttente(Ressources::Texte(2444), QString(), -1.0);
    // The guard closes the busy window on every way out, including the early returns inside the
    // loop.
    const auto fermer = qScopeGuard([attente] {
        if (attente && ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    });

    // A second pass happens only after a sort, since the rewritten file has to be read again from
    // its first line.
    for (;;) {
        GAM::LecteurCartes lecteur;
        if (!lecteur.ouvrir(chemin)) {
            Messages::Afficher(lecteur.erreur());
            return false;
        }
        NombreCartesLues = 0;
        QString premiere, candidate, trouvee, precedente, derniereCle;
        bool trouve = false, retrier = false;
        while (!trouve && lecteur.lireSuivante()) {
            const QString l = LigneCarteCourante;
            // Lines without a comma are not charts and are not counted, so positions refer to
            // charts rather than file lines.
            if (!l.contains(u',')) continue;
            if (premiere.isEmpty()) premiere = l;
            ++NombreCartesLues;
            if (attente && NombreCartesLues % 50 == 0)
                ServicesDialogues.AfficherAttente(Ressources::Texte(2444), QString::number(NombreCartesLues), -1.0);
            const QString k = LigneCarte::CleNom(l);
            if (!parPosition) {
                // A key lower than the one before means the file is out of order. Answering No
                // continues the scan, and the question comes again at the next such place; type 2
                // files are never asked about.
                if (!precedente.isEmpty() && k < LigneCarte::CleNom(precedente) && type != 2) {
                    if (Messages::Afficher(Ressources::Texte(1446), chemin, Messages::Boutons::OuiNon) ==
                        Messages::Reponse::Oui) {
                        retrier = true;
                        break;
                    }
                }
                // Going back from the first chart wraps to the last: with kFin as the key, each
                // line read becomes the candidate and the scan runs to the end.
                if (!suivante && NombreCartesLues == 1 && cle == k) cle = kFin;
                derniereCle = k;
                if (suivante) {
                    // The comparison is strict, so charts that share the current key are stepped
                    // over.
                    if (k > cle) {
                        trouvee = l;
                        trouve = true;
                    }
                } else if (cle == kFin) {
                    // Example of a step back from E among A, C, E: A and then C become the
                    // candidate, E stops the scan and C is loaded.
                    candidate = l;
                } else if (k >= cle) {
                    trouve = true;
                    trouvee = candidate;
                } else {
                    candidate = l;
                }
            } else if (suivante) {
                // From position 3, next stops at the 4th chart and previous at the 2nd. Previous
                // from position 1 looks for 0, never matches and ends with the last chart as
                // candidate.
                if (NombreCartesLues == position + 1) {
                    trouvee = l;
                    trouve = true;
                }
            } else {
                if (NombreCartesLues == position - 1) {
                    trouvee = l;
                    trouve = true;
                }
                candidate = l;
            }
            precedente = l;
        }
        if (retrier) {
            if (!TrierFichierCartes(chemin)) return false;
            continue;
        }
        if (premiere.isEmpty()) return false;
        if (!trouve) {
            if (suivante) {
                // From the last chart the first one comes next.
                trouvee = premiere;
                NombreCartesLues = 1;
            } else {
                trouvee = candidate;
            }
        } else if (!suivante && trouvee.isEmpty()) {
            trouvee = candidate.isEmpty() ? premiere : candidate;
        }
        if (trouvee.isEmpty()) return false;
        RangCarteSuivante = NombreCartesLues;
        // The selected charts are walked from the chart shown, whichever command moved last.
        if (ModeStatistique) PositionStatistique = RangCarteSuivante;
        // The reader leaves its latest line in this global, which may lie beyond the chart chosen,
        // so the chosen line is put back.
        LigneCarteCourante = trouvee;
        bool erreur = false;
        ChargerLigneCarte(false, slot, trouvee, erreur);
        // The name is taken after loading, when the slot holds the new chart; the next call uses
        // it if the slot's name is empty.
        DerniereCarteSuivante.Nom = NomSlot[slot];
        DerniereCarteSuivante.Fichier = chemin;
        return true;
    }
}

bool TrierFichierCartes(const QString& chemin)
{
    QStringList lignes;
    QString erreur;
    GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
    // For type 2 no encoding pointer is passed, so the rewrite below uses the initial Cp1252. For
    // other types the variable given to the reader also serves the rewrite.
    if (!GestFichiers::LireLignes(chemin, lignes, &erreur, GAM::TypeFichierCartes(chemin) == 2 ? nullptr : &codage)) {
        Messages::Afficher(Ressources::Texte(1447) + QStringLiteral("\r\n") + erreur, chemin);
        return false;
    }
    struct Entree {
        QString cle;
        QString ligne;
    };
    std::vector<Entree> entrees;
    entrees.reserve(static_cast<size_t>(lignes.size()));
    // Keys are worked out once per line, before sorting, instead of at each comparison.
    for (const QString& l : lignes)
        if (l.contains(u',')) entrees.push_back({LigneCarte::CleNom(l), l});
    // Keys compare by character codes; lines of equal keys keep no guaranteed order.
    std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return a.cle < b.cle; });
    QStringList triees;
    triees.reserve(static_cast<qsizetype>(entrees.size()));
    for (const Entree& e : entrees) triees << e.ligne;
    if (!S0A::RemplacerAvecSauvegarde(chemin, triees, &erreur, codage)) {
        Messages::Afficher(Ressources::Texte(1447), chemin);
        return false;
    }
    return true;
}

void ChoisirFichierEchange(int16_t lequel)
{
    switch (lequel) {
    case 0:
        NomFichierCourant = OptionsVoisins::Fichiers(0);
        DossierCourant = OptionsVoisins::Fichiers(10);
        break;
    case 1:
        NomFichierCourant = OptionsVoisins::Fichiers(1);
        DossierCourant = OptionsVoisins::Fichiers(13);
        break;
    case 2:
        NomFichierCourant = OptionsVoisins::Fichiers(2);
        DossierCourant = OptionsVoisins::Fichiers(14);
        break;
    default: NomFichierCourant = DossierCourant = OptionsVoisins::Fichiers(0); break;
    }
}

QString ExtraireLigneCarte(int32_t n)
{
    const QString chemin = DossierCourant + NomFichierCourant;
    QStringList lignes;
    QString erreur;
    GestFichiers::Codage codage = GestFichiers::Codage::Cp1252;
    if (!GestFichiers::LireLignes(chemin, lignes, &erreur, GAM::TypeFichierCartes(chemin) == 2 ? nullptr : &codage)) {
        Messages::Afficher(chemin + QStringLiteral("\r\n") + Ressources::Texte(1572));
        return QString();
    }
    QStringList reste;
    QString extraite;
    int32_t compte = 0;
    for (const QString& l : lignes) {
        if (l.isEmpty()) continue;
        // Empty lines are neither counted nor written back: from a, an empty line, b and c, n = 2
        // returns b and leaves a and c.
        if (++compte == n)
            extraite = l;
        else
            reste << l;
    }
    // When n is below 1 or past the last line nothing was taken out, so the file is not rewritten.
    if (extraite.isEmpty()) return QString();
    // The line is returned only once the file without it is in place, so a caller never receives a
    // line that is still in the file.
    if (!S0A::RemplacerAvecSauvegarde(chemin, reste, nullptr, codage)) return QString();
    return extraite;
}

}  // namespace SA
