/*
 * Links each of the three entry levels to its chart file: the path is kept in the entry form,
 * shown as labels and turned into the current file when needed. A protected collection is kept
 * under its shown name, so SetFichierCourantNiveau converts it back to the real one.
 * DialogueAnnule carries the result to the caller. Two small helpers quote a path and load a text
 * list.
 */
#include "charts/FichierNiveau.h"

#include "charts/DialoguesFichiers.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/Saisie.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"

#include <QFileInfo>

namespace S0A {

QString GetCheminFichierNiveau(int16_t niveau)
{
    if (niveau < 0 || niveau > 2) return QString();
    return FormulaireSaisie.Niveaux[size_t(niveau)].CheminFichier.trimmed();
}

// The short folder starts at "Documents": "C:/Users/x/Documents/Velmor_Gam/" is shown as
// "Documents/Velmor_Gam/". The tooltip keeps the full folder.
EtiquettesFichier EtiquettesFichierNiveau(const QString& chemin)
{
    EtiquettesFichier e;
    QString nom, dossier;
    GestFichiers::SeparerChemin(chemin.trimmed(), nom, dossier);
    if (GAM::TypeFichierCartes(nom) == 2) nom = GAM::ConvertirNomGam(nom);
    e.nom = nom;
    e.bulleNom = Ressources::Texte(1807).toLower() + QStringLiteral(" : ") + nom;
    e.bulleDossier = Ressources::Texte(4006).toLower() + QStringLiteral(" : ") + dossier;
    const qsizetype p = dossier.toLower().indexOf(QStringLiteral("/documents/"));
    e.dossier = p >= 0 ? dossier.mid(p + 1) : dossier;
    return e;
}

// Stores the shown name of a type 2 file, not its real one. An empty name clears the level's path.
void AfficherFichierCarte(int16_t niveau, const QString& dossier, const QString& nom)
{
    if (niveau < 0 || niveau > 2) return;
    const QString montre = GAM::TypeFichierCartes(nom) == 2 ? GAM::ConvertirNomGam(nom) : nom;
    FormulaireSaisie.Niveaux[size_t(niveau)].CheminFichier =
        montre.isEmpty() ? QString() : GestFichiers::TerminerParBarre(dossier) + montre;
}

// Callers must test DialogueAnnule afterwards: it is true when the level's file is not found or
// the user cancels the dialog. The dialog opens only when the level has no file yet.
void SetFichierCourantNiveau()
{
    const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
    GestFichiers::SetFichierCourant(GetCheminFichierNiveau(niveau));
    if (!NomFichierCourant.isEmpty()) {
        if (NomFichierCourant.endsWith(QStringLiteral(".gam_"), Qt::CaseInsensitive)) {
            // The stored name is the shown one, so the real name and the program's folder must be
            // set before the file is looked for.
            NomFichierCourant = GAM::ConvertirNomGa(NomFichierCourant);
            DossierCourant = DossierProgramme;
        }
        DialogueAnnule = !QFileInfo(Dossiers::CheminSansCasse(DossierCourant, NomFichierCourant)).isFile();
        return;
    }
    // Cleared first, so that an earlier cancel is not taken for the answer to this dialog.
    DialogueAnnule = false;
    AS::DialogueFichier(false, 9, false, false);
    if (DialogueAnnule) return;
    ViderNotes();
    AfficherFichierCarte(niveau, DossierCourant, NomFichierCourant);
}

QString CheminEntreGuillemets(const QString& chemin)
{
    const QString c = chemin.trimmed();
    if (c.isEmpty() || !QFileInfo(c).isFile()) return QString();
    return u'"' + c + u'"';
}

// A missing or unreadable file gives an empty list, without a message from here. Lines that are
// blank or begin with an apostrophe are skipped; the others come back trimmed, in file order.
QStringList ChargerListeTexte(const QString& chemin)
{
    QStringList lignes;
    if (!QFileInfo(chemin).isFile() || !GestFichiers::LireLignes(chemin, lignes)) return {};
    QStringList r;
    for (const QString& l : lignes) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && !t.startsWith(u'\'')) r << t;
    }
    return r;
}

}  // namespace S0A
