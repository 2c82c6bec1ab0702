/*
 * Settles where the program keeps its data and which desktop applications it can open, then starts
 * those applications on request. InitDossiers fills the shared folder and program paths, and it
 * reads the global DossierProgramme, so that variable must be set before it runs. The launchers,
 * the folder changes and CheminRelatif then work from these globals and report an empty path as a
 * failure or an empty result. The text editor is tracked as a child process, one at a time, while
 * other programs run detached.
 */
#include "shell/DossiersUtilisateur.h"

#include "atlas/Atlas.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/FichiersReglages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace {

// The order of the names is the order of preference: the first one found on the search path wins,
// and an empty string means none is installed.
QString Trouver(const QStringList& noms)
{
    for (const QString& n : noms) {
        const QString c = QStandardPaths::findExecutable(n);
        if (!c.isEmpty()) return c;
    }
    return QString();
}

// Destroying a QProcess kills its program if it still runs, so this pointer may be replaced only
// once ProgrammeLanceEnCours returns false.
std::unique_ptr<QProcess> g_programme;

}  // namespace

namespace AS {

QString DossierProgramme(const QString& ligneCommande, const QString& dossierExecutable)
{
    const QString installe = Dossiers::DossierDonneesInstalle(dossierExecutable);
    // A .gam file named anywhere on the line wins over a folder argument.
    if (ligneCommande.contains(QStringLiteral(".gam"), Qt::CaseInsensitive)) return installe;
    // A folder named on the command line: an absolute path that is a folder (switches such as
    // "/NGAM" are not folders).
    qsizetype p = -1;
    // A candidate starts at a slash that opens the line or follows a space, and runs to the end of
    // the line, so folder names may contain spaces. With "/NGAM /home/x/data", index 0 gives no
    // folder and index 6 gives "/home/x/data".
    for (qsizetype i = 0; i < ligneCommande.size(); ++i)
        if (ligneCommande.at(i) == u'/' && (i == 0 || ligneCommande.at(i - 1) == u' ')) {
            if (QFileInfo(ligneCommande.mid(i).trimmed()).isDir()) {
                p = i;
                break;
            }
        }
    if (p < 0) return installe;
    const QString dossier = Dossiers::TerminerParBarre(ligneCommande.mid(p).trimmed());
    // A folder holding no files is reported but still returned; subfolders alone do not count as
    // files.
    if (QDir(dossier).entryList(QDir::Files).isEmpty()) Messages::Afficher(QStringLiteral("Incorrect directory"));
    return dossier;
}

// A program still starting counts as running; before the first launch the pointer is null and the
// answer is false.
bool ProgrammeLanceEnCours() { return g_programme && g_programme->state() != QProcess::NotRunning; }

bool OuvrirDansWordPad(const QString& chemin)
{
    if (ProgrammeLanceEnCours()) {
        Messages::Afficher(Ressources::Texte(1899) + QStringLiteral(" \"") + ProgrammeLance.NomProgramme +
                           QStringLiteral("\"\r\n") + Ressources::Texte(3069));
        return false;
    }
    // Cleared before the attempt, so a failed start does not leave the previous process id behind.
    ProgrammeLance = {};
    if (CheminWordPad.isEmpty()) return false;
    ProgrammeLance.NomProgramme = QFileInfo(CheminWordPad).fileName();
    GestFichiers::SetFichierCourant(chemin);
    g_programme = std::make_unique<QProcess>();
    g_programme->setProgram(CheminWordPad);
    // If the file does not exist, the editor opens without a document.
    g_programme->setArguments(QFileInfo::exists(chemin) ? QStringList{chemin} : QStringList{});
    g_programme->setWorkingDirectory(DossierCourant);
    g_programme->start();
    if (!g_programme->waitForStarted(3000)) return false;
    ProgrammeLance.IdProgramme = g_programme->processId();
    return true;
}

bool DemarrerProgramme(const QString& programme, const QString& document)
{
    if (programme == QLatin1String("wordpad")) return OuvrirDansWordPad(document);
    // Any name other than the two tested here falls back to CheminWriter.
    const QString chemin = programme == QLatin1String("traitement-texte") ? CheminTraitementTexte
                           : programme == QLatin1String("peinture")       ? CheminPeinture
                                                                          : CheminWriter;
    if (chemin.isEmpty()) return false;
    const QStringList arguments = QFileInfo::exists(document) ? QStringList{document} : QStringList{};
    // Detached, so the program outlives this one and does not block a later editor launch.
    return QProcess::startDetached(chemin, arguments, DossierDocuments);
}

bool AllerDossierProgramme()
{
    // The :: is needed because the function AS::DossierProgramme hides the global variable here.
    return !::DossierProgramme.isEmpty() && QDir::setCurrent(::DossierProgramme);
}

bool AllerDossierDocuments()
{
    // A relative path would depend on the current folder, which these functions change; an empty
    // one is refused too.
    return QDir::isAbsolutePath(DossierDocuments) && QDir::setCurrent(DossierDocuments);
}

}  // namespace AS

namespace AS1632 {

void InitDossiers(const QString& documents, const QString& donnees, const QString& local, const QString& dossierTemp,
                  const QString& commun)
{
    DossierAppData = Dossiers::TerminerParBarre(donnees);
    DossierLocal = Dossiers::TerminerParBarre(local);
    // The emptiness test on DossierProgramme below matters: every path starts with an empty
    // string, so without it the documents folder would always be rejected.
    QString docs = Dossiers::TerminerParBarre(documents);
    // No documents folder, or one inside the program's data: the data folder holds the user's files.
    if (docs.isEmpty() || docs == QLatin1String("/") ||
        (!DossierProgramme.isEmpty() && docs.startsWith(DossierProgramme, Qt::CaseInsensitive))) {
        DossierDocuments = DossierAppData;
        DossierDocumentsRelatif = QFileInfo(DossierAppData.chopped(1)).fileName() + u'/';
    } else {
        // The final slash is cut so that fileName gives the last folder: "/home/u/Documents/"
        // becomes "Documents/Velmor11/".
        DossierDocumentsRelatif = QFileInfo(docs.chopped(1)).fileName() + QStringLiteral("/Velmor11/");
        DossierDocuments = docs + QStringLiteral("Velmor11/");
    }
    // The short form shown in the messages that name a user folder.
    DossierDocumentsCourt = DossierDocumentsRelatif;
    DossierTemp = Dossiers::TerminerParBarre(dossierTemp);
    DossierCommun = Dossiers::TerminerParBarre(commun);
    for (const QString& d : {DossierCommun, DossierAppData, DossierLocal, DossierDocuments, DossierTemp})
        if (!d.isEmpty()) QDir().mkpath(d);
    const bool perso = LigneCommandeOutils::ContientCommutateur(QStringLiteral("PERSO"));
    // The system data folder by the switches, PERSO first.
    DossierSysteme = DossierAppData;
    if (perso) {
        DossierSysteme = DossierDocuments + QStringLiteral("Velmor_Dat/");
    } else if (LigneCommandeOutils::ContientCommutateur(QStringLiteral("ALLUSER")) && !DossierCommun.isEmpty()) {
        QDir().mkpath(DossierCommun);
        DossierSysteme = DossierCommun;
    }
    DossierTextes = DossierProgramme;
    // PERSO moves the personal files beside the user's documents; otherwise they stay in the data
    // folder.
    DossierTextesPerso = DossierDonneesPerso = DossierFichiersPerso =
        perso ? DossierDocuments + QStringLiteral("Velmor_Dat/") : DossierAppData;
    DossierScripts = perso ? DossierDocuments + QStringLiteral("Velmor_Dat/") : DossierAppData;
    DossierGeo = DossierDocuments + QStringLiteral("Velmor_Geo/");
    DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
    CheminWordPad =
        Trouver({QStringLiteral("gedit"), QStringLiteral("gnome-text-editor"), QStringLiteral("kate"),
                 QStringLiteral("kwrite"), QStringLiteral("mousepad"), QStringLiteral("pluma"), QStringLiteral("xed")});
    CheminWriter = Trouver({QStringLiteral("lowriter")});
    // When only abiword is found, CheminWriter stays empty while the word processor path is set.
    CheminTraitementTexte = CheminWriter.isEmpty() ? Trouver({QStringLiteral("abiword")}) : CheminWriter;
    NomTraitementTexte = CheminTraitementTexte.isEmpty() ? QString() : QFileInfo(CheminTraitementTexte).fileName();
    CheminAcrobat = Trouver(
        {QStringLiteral("evince"), QStringLiteral("okular"), QStringLiteral("atril"), QStringLiteral("qpdfview")});
    CheminTableur = Trouver({QStringLiteral("localc"), QStringLiteral("gnumeric")});
    CheminPeinture = Trouver({QStringLiteral("pinta"), QStringLiteral("kolourpaint"), QStringLiteral("mtpaint"),
                              QStringLiteral("gimp")});
    NomTableur = CheminTableur.isEmpty() ? QString() : QFileInfo(CheminTableur).fileName();
    // The separate city database names its folder in its own settings key.
    DossierAtlas = AjouterBackslash(
        RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleVilles, QStringLiteral("App Path"))
            .trimmed());
}

QString AjouterBackslash(const QString& texte)
{
    // Empty stays empty, so an unset folder does not turn into the root "/".
    return texte.isEmpty() || texte.endsWith(u'/') ? texte : texte + u'/';
}

QString CheminRelatif(const QString& chemin)
{
    if (DossierDocumentsRelatif.isEmpty()) return QString();
    // With "Documents/Velmor11/" as the relative folder, "/home/u/Documents/Velmor11/a.gam" gives
    // "Documents/Velmor11/a.gam"; a path outside it gives an empty string.
    const qsizetype p = chemin.indexOf(DossierDocumentsRelatif, 0, Qt::CaseInsensitive);
    return p < 0 ? QString() : chemin.mid(p);
}

}  // namespace AS1632
