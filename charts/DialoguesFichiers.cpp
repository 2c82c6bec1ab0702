/*
 * Prepares, runs and checks the file dialogs, told apart by a kind number. PreparerDialogue builds
 * the request, the installed presenter shows it and returns paths, VerifierChoix judges them, and
 * DialogueFichier repeats this until the choice is settled. The outcome goes into shared state:
 * DialogueAnnule, DossierCourant and NomFichierCourant, which holds several names separated by
 * null characters after a multiple choice. An Excel sheet picked as a chart file is imported
 * before the call returns. A caller must test DialogueAnnule before using the name.
 */
#include "charts/DialoguesFichiers.h"

#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/ImportNaissances.h"
#include "charts/LigneCarte.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FenetreTexte.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "options/OptionsVoisins.h"

#include <QDir>
#include <QFileInfo>

namespace AS {

namespace {

PresentateurDialogue& Presentateur()
{
    // Built on the first call, so an installer that runs very early still finds it ready.
    static PresentateurDialogue p;
    return p;
}

// A filter of the dialog: its label and its patterns (";" between them, as the table gives them).
struct Filtre {
    QString libelle;
    QString motifs;
    QString extension;   // ".GAM": the extension that selects the filter
};

// "Label (*.gam *.GAM)": each pattern in its own case, in capitals and in small letters, since
// the file dialog compares names with their case.
QString FiltreDialogue(const Filtre& f)
{
    // "*.GAM;*.gam_" becomes "*.GAM *.gam *.gam_ *.GAM_": the spellings that repeat an earlier one
    // are left out.
    QStringList motifs;
    for (const QString& m : f.motifs.split(u';', Qt::SkipEmptyParts))
        for (const QString& v : {m, m.toLower(), m.toUpper()})
            if (!motifs.contains(v)) motifs << v;
    return f.libelle + QStringLiteral(" (") + motifs.join(u' ') + u')';
}

// Kinds 2, 9 and 12 deal with chart files: they share the block after the switch in
// PreparerDialogue, the name check in VerifierChoix and the Excel import.
bool EstGenreCartes(int16_t genre) { return genre == 2 || genre == 9 || genre == 12; }

// The folder holds a file of that extension.
bool DossierContient(const QString& dossier, const QString& extension)
{
    // The test for an empty folder matters because QDir takes an empty path as the current
    // directory. Its name filters ignore case by default, so ".GAM" also finds "natal.gam".
    return !dossier.isEmpty() && !QDir(dossier).entryList({u'*' + extension}, QDir::Files).isEmpty();
}

}  // namespace

// A later call replaces the presenter. While none is installed, DialogueFichier ends as cancelled.
void InstallerPresentateur(PresentateurDialogue presentateur) { Presentateur() = std::move(presentateur); }
bool PresentateurInstalle() { return static_cast<bool>(Presentateur()); }

// The folded capitals only decide whether a character may stay; the one copied comes from the name
// itself, so its case survives: "natal?.gam" becomes "natal.gam". When nothing is left, text 4630
// serves as the name.
QString NettoyerNomFichier(const QString& nom)
{
    const QString pliee = MiseEnForme::SansAccents(0, nom).toUpper();
    QString r;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = pliee[i];
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || QStringLiteral("_- '()[]").contains(c)) {
            r += nom[i];
        } else if (c == u'.') {
            // A dot with nothing kept before it gets text 4630 in front, so "?.gam" does not
            // shrink to a bare extension.
            if (r.isEmpty()) r = Ressources::Texte(4630);
            r += u'.';
        }
    }
    return r.isEmpty() ? Ressources::Texte(4630) : r;
}

// Reads the shared file name, folder and title as the caller left them and writes none of them
// itself; DialogueFichier does that afterwards.
DemandeDialogue PreparerDialogue(bool enregistrer, int16_t genre, bool plusieurs, bool tableur)
{
    DemandeDialogue d;
    d.enregistrer = enregistrer;
    d.plusieurs = plusieurs;
    d.genre = genre;
    d.sujetAide = plusieurs ? 7010 : 7201;
    auto texte = [](int32_t n) { return Ressources::Texte(n); };
    auto fichiers = [](int n) { return OptionsVoisins::Fichiers(n); };
    QList<Filtre> filtres;
    // Adds the filter, sets the default extension and hands back the label for the title: ".SIG"
    // gives the pattern "*.SIG" and the extension "sig".
    auto simple = [&](int32_t libelle, const QString& extension) {
        const QString motif = u'*' + extension.toUpper();
        filtres.append({texte(libelle), motif, extension.toUpper()});
        d.extension = extension.mid(1).toLower();
        return texte(libelle).trimmed();
    };
    const QString ouvrir = texte(2206);
    switch (genre) {
    case 1: {
        filtres.append({Ressources::TexteParametres(1917, {QStringLiteral("|1"), QStringLiteral("JPEG")}),
                        QStringLiteral("*.JPG"), QStringLiteral(".JPG")});
        filtres.append({QStringLiteral("BitMap"), QStringLiteral("*.BMP"), QStringLiteral(".BMP")});
        if (CodeDemarrage == 194) {
            // This filter has index 2, after JPG and BMP, which is the index chosen below; the
            // default extension stays "jpg".
            filtres.append({QStringLiteral("GIF"), QStringLiteral("*.GIF"), QStringLiteral(".GIF")});
            d.filtreChoisi = 2;
        }
        d.extension = QStringLiteral("jpg");
        const QString carte =
            ServicesDialoguesFichiers.NomFichierCarte ? ServicesDialoguesFichiers.NomFichierCarte() : QString();
        d.nom = carte.isEmpty() ? QString() : carte + QStringLiteral(".jpg");
        d.dossier = DossierDocuments;
        d.titre = texte(1882);
        d.sujetAide = 7901;
        d.confirmerEcrasement = true;
        break;
    }
    case 3: {
        // A command outside 1 to 255 counts as N. A command of 65 gives the prefix "SCRIPTA", so
        // the dialog lists "SCRIPTA.*".
        const QChar lettre = (CommandeCarte < 1 || CommandeCarte > 255) ? QChar(u'N') : QChar(CommandeCarte);
        const QString debut = QStringLiteral("SCRIPT") + lettre;
        filtres.append({texte(1921), debut + QStringLiteral(".*"), QString()});
        const QString nom = fichiers(8).toUpper();
        // The remembered script is proposed only when it has the prefix of the present command;
        // one kept from another command would not match the filter.
        d.nom = nom.startsWith(debut) ? nom : QString();
        d.dossier = fichiers(9);
        d.titre = ouvrir + QStringLiteral(": ") + texte(1921).trimmed();
        d.sujetAide = 7906;
        break;
    }
    case 4:
        d.titre = ouvrir + QStringLiteral(": ") + simple(1922, QStringLiteral(".SIG"));
        d.nom = enregistrer ? QString() : fichiers(3);
        d.dossier = fichiers(6);
        d.sujetAide = 0;
        break;
    case 5:
        d.titre = ouvrir + QStringLiteral(": ") + simple(1923, QStringLiteral(".OPW"));
        d.nom = fichiers(4);
        d.sujetAide = 7907;
        break;
    case 6: {
        simple(1924, QStringLiteral(".STA"));
        QString nom = NomFichierCourant;
        // After a multiple choice the shared name holds several names separated by null
        // characters; only the first gives the result file its name.
        const qsizetype nul = nom.indexOf(QChar(0));
        if (nul >= 0) nom.truncate(nul);
        d.nom = GestFichiers::OterExtension(nom) + QStringLiteral(".sta");
        d.dossier = DossierDocuments + QStringLiteral("Velmor_Gam/");
        d.titre = TitreDialogue;
        d.sujetAide = 7908;
        // A statistics result replaces a file of that name only once the user agrees.
        d.confirmerEcrasement = enregistrer;
        break;
    }
    case 7:
        d.titre = ouvrir + QStringLiteral(": ") + simple(1925, QStringLiteral(".QR1"));
        d.nom = fichiers(12);
        d.dossier = fichiers(11);
        d.sujetAide = 7909;
        break;
    case 10:
        d.titre = texte(2205) + QStringLiteral(" : ") + simple(3411, QStringLiteral(".OPT"));
        d.nom = fichiers(16);
        d.dossier = fichiers(17);
        d.sujetAide = 7909;
        break;
    case 11:
        d.titre = simple(1807, QStringLiteral(".RTF")) + QStringLiteral(" : ") + texte(2208);
        d.nom = fichiers(51);
        d.dossier = fichiers(52);
        d.sujetAide = 0;
        break;
    default:
        break;
    }

    // The chart kinds fall through the switch's default and are filled in here, since their
    // filters depend on opening or saving, on tableur and on the start code.
    if (EstGenreCartes(genre)) {
        d.extension = QStringLiteral("gam");
        d.nom = NomFichierCourant;
        d.dossier = DossierCourant;
        if (tableur && !enregistrer) {
            filtres.append({QStringLiteral("*.XLS"), QStringLiteral("*.XLS"), QStringLiteral(".XLS")});
            filtres.append({QStringLiteral("*.Gam"), QStringLiteral("*.GAM;*.gam_"), QStringLiteral(".GAM")});
        } else {
            filtres.append({texte(1918), QStringLiteral("*.GAM;*.gam_"), QStringLiteral(".GAM")});
        }
        if (!enregistrer && !tableur)
            filtres.append({QStringLiteral("*.AAF"), QStringLiteral("*.AAF"), QStringLiteral(".AAF")});
        const bool statistique =
            LigneCarteServices::EstStatistique && LigneCarteServices::EstStatistique(CommandePrecedente);
        if (!statistique && (CodeDemarrage == 140 || CodeDemarrage == 825))
            filtres.append({QStringLiteral("*.QCK"), QStringLiteral("*.QCK"), QStringLiteral(".QCK")});
        // The filter of the start name's extension, when the folder holds such files.
        for (int i = 0; i < filtres.size(); ++i)
            if (NomFichierCourant.toUpper().contains(filtres[i].extension) &&
                DossierContient(DossierCourant, filtres[i].extension))
                d.filtreChoisi = i;
        if (enregistrer) {
            d.titre = texte(1883);
            d.sujetAide = 7902;
        } else {
            // Among the chart kinds, a title set beforehand in TitreDialogue counts only when
            // opening several files of kind 9 or 12; kind 2 has its own text.
            if (!plusieurs || genre == 2)
                d.titre = genre == 2 ? texte(1920) : ouvrir + QStringLiteral(": ") + texte(1918);
            else d.titre = TitreDialogue.isEmpty() ? ouvrir + QStringLiteral(": ") + texte(1918) : TitreDialogue;
            d.sujetAide = genre == 2 ? 7904 : (plusieurs ? 7903 : 7905);
            d.collectionsProtegees = GAM::ListerCollectionsProtegees();
        }
        // The name goes with its folder: once the fallback replaces a folder that does not exist,
        // the old name has no meaning there and is dropped.
        if (!GestFichiers::EstDossier(d.dossier)) {
            d.dossier = DossierDocuments + QStringLiteral("Velmor_Gam/");
            d.nom.clear();
        }
        // The name is meant to stand inside d.dossier, so one that carries a path of its own is
        // not proposed for opening.
        if (!enregistrer && d.nom.contains(u'/')) d.nom.clear();
    }
    for (const Filtre& f : filtres) d.filtres << FiltreDialogue(f);
    return d;
}

// Redemander shows the dialog again, while Refuse ends it with a message. When a chart file is
// saved, chemin itself is completed here, and the caller must go on with the changed path.
Verdict VerifierChoix(const DemandeDialogue& d, QString& chemin, QString* message)
{
    auto refuser = [&](const QString& texte) {
        if (message) *message = texte;
        return Verdict::Refuse;
    };
    if (chemin.size() <= 2) return refuser(Ressources::Texte(1928));
    const QString majuscules = chemin.toUpper();
    switch (d.genre) {
    case 1:
        if (majuscules.contains(QStringLiteral(".JPG")) || majuscules.contains(QStringLiteral(".BMP")) ||
            (CodeDemarrage == 194 && majuscules.contains(QStringLiteral(".GIF"))))
            return Verdict::Accepte;
        return Verdict::Redemander;
    case 4:
    case 10:
        return majuscules.contains(u'.' + d.extension.toUpper()) ? Verdict::Accepte : Verdict::Redemander;
    default:
        break;
    }
    if (!EstGenreCartes(d.genre)) return Verdict::Accepte;
    QString nom, dossier;
    GestFichiers::SeparerChemin(chemin, nom, dossier);
    if (d.enregistrer) {
        // "Natal.gam_" is saved as "Natal.gam" when the folder holds no such plain file; when it
        // does, the underscore stays.
        if (GAM::PositionSuffixe(nom, QStringLiteral(".gam_")) > 0 && !QFileInfo::exists(dossier + nom.chopped(1)))
            nom.chop(1);
        // "Natal" becomes "Natal.gam". A name with another extension is left as it is for the
        // check below to judge.
        if (!nom.contains(u'.')) nom += QStringLiteral(".gam");
        chemin = dossier + nom;
    }
    if (!GAM::EstFichierCartes(nom))
        return refuser(Ressources::Texte(1564) + u' ' + Ressources::Texte(3004));
    return Verdict::Accepte;
}

void DialogueFichier(bool enregistrer, int16_t genre, bool plusieurs, bool tableur)
{
    // The request must be built before the lines that follow, because it reads the title and the
    // file name that they overwrite or clear.
    const DemandeDialogue d = PreparerDialogue(enregistrer, genre, plusieurs, tableur);
    TitreDialogue = d.titre;
    SujetAide = d.sujetAide;
    DialogueAnnule = false;
    NomFichierCourant.clear();
    if (!Presentateur()) {
        DialogueAnnule = true;
        return;
    }
    for (;;) {
        QStringList choix = Presentateur()(d);
        if (choix.isEmpty()) {
            DialogueAnnule = true;
            return;
        }
        bool redemander = false;
        for (QString& c : choix) {
            QString message;
            const Verdict v = VerifierChoix(d, c, &message);
            if (v == Verdict::Refuse) {
                Messages::Afficher(message);
                // The refused path still becomes the current file, so a filled NomFichierCourant
                // does not mean success; only DialogueAnnule tells.
                GestFichiers::SetFichierCourant(c);
                DialogueAnnule = true;
                return;
            }
            // The loop goes on, so a refusal further down the list still ends the dialog.
            // Otherwise one unsuitable file is enough to ask for the whole choice again.
            if (v == Verdict::Redemander) redemander = true;
        }
        if (redemander) continue;
        // The first path sets the current folder and name. After a multiple choice the bare names
        // joined below replace that name, so they are all taken to lie in the first one's folder.
        GestFichiers::SetFichierCourant(choix.first());
        if (plusieurs && choix.size() > 1) {
            QStringList noms;
            for (const QString& c : choix) noms << GestFichiers::DernierElementChemin(c);
            NomFichierCourant = noms.join(QChar(0));
        } else if (!plusieurs) {
            // Only a single-choice dialog cleans the name; with plusieurs it stays as picked, even
            // when just one file was chosen.
            NomFichierCourant = NettoyerNomFichier(NomFichierCourant);
        }
        break;
    }
    // Type 5 sends the file to the Excel import. When several names were picked, only the one
    // before the first null character is imported.
    if (EstGenreCartes(genre) && GAM::TypeFichierCartes(NomFichierCourant) == 5) {
        QString nom = NomFichierCourant;
        const qsizetype nul = nom.indexOf(QChar(0));
        if (nul >= 0) nom.truncate(nul);
        // Emptied first, so that the report below does not show errors left from an earlier
        // import.
        ListeErreursImport.clear();
        const GAM::ResultatImportXls r = GAM::ImporterExcel(DossierCourant, nom);
        if (!r.chemin.isEmpty()) GestFichiers::SetFichierCourant(r.chemin);
        // With tableur the last four characters give way to ".xls", so "Natal.gam" is handed back
        // as "Natal.xls"; the length test keeps the cut within the name.
        if (tableur && NomFichierCourant.size() >= 4)
            NomFichierCourant = NomFichierCourant.chopped(4) + QStringLiteral(".xls");
        // Nothing is shown when the import brought neither charts nor errors, or while the text
        // window's hook is empty.
        if ((!ListeErreursImport.isEmpty() || r.nombre > 0) && ServicesFenetreTexte.AfficherPopUpTexte)
            ServicesFenetreTexte.AfficherPopUpTexte(QStringLiteral(" -> ") + Ressources::Texte(1918),
                                                    QString::number(r.nombre) + u' ' + Ressources::Texte(5218) +
                                                        QStringLiteral("\r\n") + ListeErreursImport);
    }
}

// Kind 1 opens for saving and the others for reading; kind 2 alone allows several files. A
// cancelled dialog gives an empty text. When several files of kind 2 are picked, the result is the
// folder followed by names joined with null characters, which the caller must split before opening
// anything.
QString CheminDialogueFichier(int16_t genre)
{
    DialogueFichier(genre == 1, genre, genre == 2, false);
    if (DialogueAnnule || NomFichierCourant.isEmpty()) return QString();
    return DossierCourant + NomFichierCourant;
}

}  // namespace AS
