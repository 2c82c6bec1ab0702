#include "shell/PremierDemarrage.h"

#include "core/Lanceurs.h"

#include "charts/SauvegardeDonnees.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/FichiersReglages.h"
#include "shell/GeometrieFenetre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace VERSION {

namespace {

constexpr int kMaxFichiers = 1000;

// The files of a folder matching a pattern (case ignored), at most 1,000, in name order.
QStringList Lister(const QString& dossier, const QString& motif)
{
    QDir d(dossier);
    d.setNameFilters({motif});
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList l = d.entryList();
    if (l.size() > kMaxFichiers) l = l.mid(0, kMaxFichiers);
    return l;
}

bool Copier(const QString& source, const QString& cible)
{
    return GestFichiers::CopierSiAbsent(source, cible);
}

}  // namespace

QStringList DossiersUtilisateur()
{
    return {QStringLiteral("Velmor_Gam/"),     QStringLiteral("Velmor_Gam/Back/"), QStringLiteral("Velmor_Options/"),
            QStringLiteral("Velmor_Geo/"),     QStringLiteral("Velmor_Dat/"),      QStringLiteral("Velmor_Symbols/"),
            QStringLiteral("Velmor_Rtf/"),     QStringLiteral("Velmor_MyRTF/")};
}

bool EstTexteAide(const QString& nom)
{
    const QString n = nom.toLower();
    if (n.contains(QStringLiteral("help"))) return true;
    for (const char* debut : {"howto", "aide ", "intro", "lecon", "email"})
        if (n.startsWith(QLatin1String(debut))) return true;
    return false;
}

void ReinitDossiers(bool copier, int16_t& nombreCartes)
{
    if (ModeTrace) Messages::Afficher(QStringLiteral("ReinitDossiers\r\n") + DossierProgramme);
    for (const QString& d : DossiersUtilisateur()) GestFichiers::CreerArborescence(DossierDocuments + d);
    nombreCartes = 0;
    const QString options = DossierDocuments + QStringLiteral("Velmor_Options/");
    Copier(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Options.bak")),
           Dossiers::CheminSansCasse(options, QStringLiteral("Options.dat")));
    if (!copier) return;
    const QString liste = QStringLiteral("ListFil") + CodeLangueTexte + QStringLiteral(".Lst");
    Copier(Dossiers::CheminSansCasse(DossierProgramme, liste), DossierLocal + liste);
    if (!LigneCommandeOutils::ContientCommutateur(QStringLiteral("/NGAM"))) {
        // The program folder holds the sample chart files of every interface language; the user
        // gets those of the language in use (their names are the language's sample names).
        for (const QString& f : Lister(DossierProgramme, QStringLiteral("*.gam")))
            if (PO::EstFichierExemple(f) && !QFileInfo::exists(Dossiers::CheminSansCasse(DossierCartes, f)) &&
                Copier(DossierProgramme + f, DossierCartes + f))
                ++nombreCartes;
    }
    Copier(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("ForcesU.dat")),
           options + QStringLiteral("ForcesU.dat"));
    if (!DossierScripts.isEmpty()) {
        QDir().mkpath(DossierScripts);
        for (const QString& f : Lister(DossierProgramme, QStringLiteral("*.int")))
            if (f.compare(QStringLiteral("options.int"), Qt::CaseInsensitive) != 0)
                Copier(DossierProgramme + f, DossierScripts + f);
    }
    // The shipped text modules (every language's, some 26 MB) are not copied into Velmor_Rtf: the
    // program reads them where they are installed, so that a later shipped version is read as soon
    // as it is installed. The user gets a copy of a module when editing it (the edit commands copy
    // it first), and that copy is then the one read; copies made by an earlier version stay the
    // user's and are read as before.
    const QString symboles = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Symboles")) + u'/';
    for (const char* motif : {"*.bmp", "*.jpg"})
        for (const QString& f : Lister(symboles, QLatin1String(motif)))
            Copier(symboles + f, DossierDocuments + QStringLiteral("Velmor_Symbols/") + f);
    // The chart backgrounds ("Fond*") are installed beside the program's own symbol pictures: the
    // background chooser, the graphic themes and the charts read them in the user's folder.
    const QString fonds = Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Velmor_Symbols")) + u'/';
    for (const char* motif : {"Fond*.bmp", "Fond*.jpg"})
        for (const QString& f : Lister(fonds, QLatin1String(motif)))
            Copier(fonds + f, DossierDocuments + QStringLiteral("Velmor_Symbols/") + f);
    Copier(Dossiers::CheminSansCasse(symboles, QStringLiteral("OvnMotsClefs.txt")),
           DossierDocuments + QStringLiteral("Velmor_Dat/OvnMotsClefs.txt"));
}

GestFichiers::DateFichier DateFichier(const QString& chemin)
{
    GestFichiers::DateFichier d;
    d.Calendrier = 0;
    const QFileInfo f(chemin);
    if (!f.isFile()) return d;
    const QDate date = f.lastModified().date();
    d.Annee = static_cast<int16_t>(date.year());
    d.Mois = static_cast<int16_t>(date.month());
    d.Jour = static_cast<int16_t>(date.day());
    return d;
}

QString NomManuelPdf()
{
    const QString base = LangueCourante == 1 ? QStringLiteral("Manuel11")
                         : LangueCourante == 3 ? QStringLiteral("Manuale11")
                                               : QStringLiteral("Manual11");
    return base + CodeLangueTexte + QStringLiteral(".pdf");
}

bool MessageAcrobat(int32_t code)
{
    if (code == 2 || code == 14 || code == 31 || (code < 32 && CheminAcrobat.isEmpty())) {
        Messages::Afficher(Ressources::Texte(4718));
        return true;
    }
    return false;
}

}  // namespace VERSION

namespace CDNewReg {

namespace {

// The items of a comma-separated list as a sequential read gives them: blanks around an item
// are dropped, a quoted item runs to its closing quote, line ends separate items too.
QStringList Items(const QString& texte)
{
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n) {
        while (i < n && (texte[i] == u' ' || texte[i] == u'\t' || texte[i] == u'\r' || texte[i] == u'\n')) ++i;
        if (i >= n) break;
        QString item;
        if (texte[i] == u'"') {
            const qsizetype fin = texte.indexOf(u'"', i + 1);
            item = texte.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
            i = fin < 0 ? n : fin + 1;
            while (i < n && texte[i] != u',' && texte[i] != u'\n') ++i;
        } else {
            qsizetype fin = i;
            while (fin < n && texte[fin] != u',' && texte[fin] != u'\n' && texte[fin] != u'\r') ++fin;
            item = texte.mid(i, fin - i).trimmed();
            i = fin;
        }
        if (i < n && (texte[i] == u',' || texte[i] == u'\r' || texte[i] == u'\n')) ++i;
        items.append(item);
    }
    return items;
}

// A plain file name: no folder part, not "." or "..", no NUL.
bool NomSimple(const QString& nom)
{
    return !nom.trimmed().isEmpty() && !nom.contains(u'/') && !nom.contains(u'\\') && !nom.contains(QChar(0)) &&
           !nom.contains(u':') && nom != QLatin1String(".") && nom != QLatin1String("..");
}

}  // namespace

std::vector<std::pair<QString, QString>> LireListeInstallation(const QString& texte, int* refusees)
{
    std::vector<std::pair<QString, QString>> paires;
    int refus = 0;
    const QStringList items = Items(texte);
    for (qsizetype i = 0; i < items.size(); i += 2) {
        if (items[i].startsWith(QLatin1String("OK "))) break;
        if (i + 1 >= items.size() || items[i + 1].startsWith(QLatin1String("OK "))) break;
        if (!NomSimple(items[i]) || !NomSimple(items[i + 1])) {
            ++refus;
            continue;
        }
        paires.emplace_back(items[i], items[i + 1]);
    }
    if (refusees) *refusees = refus;
    return paires;
}

QString CibleInstallation(const QString& nom)
{
    const QString fin = nom.right(4).toLower();
    if (fin == QLatin1String(".gam")) return DossierDocuments + QStringLiteral("Velmor_Gam/") + nom;
    if (fin == QLatin1String(".int")) return DossierScripts + nom;
    if (fin == QLatin1String(".rtf")) return DossierDocuments + QStringLiteral("Velmor_Rtf/") + nom;
    return DossierDocuments + nom;
}

int InstallerFichiersListe()
{
    int16_t copiees = 0;
    VERSION::ReinitDossiers(true, copiees);
    int nombre = copiees;
    const QString liste = DossierLocal + QStringLiteral("ListFil") + CodeLangueTexte + QStringLiteral(".Lst");
    if (ModeTrace) Messages::Afficher(QStringLiteral("I1 ") + liste);
    QStringList lignes;
    if (QFileInfo(liste).isFile() && GestFichiers::LireLignes(liste, lignes)) {
        std::vector<std::pair<QString, QString>> retenues;
        for (const auto& [source, cible] : LireListeInstallation(lignes.join(u'\n'))) {
            const QString s = Dossiers::CheminSansCasse(DossierProgramme, source);
            const QString c = CibleInstallation(cible);
            if (!QFileInfo(s).isFile() || QFileInfo::exists(c)) continue;
            retenues.emplace_back(s, c);
        }
        if (ModeTrace) Messages::Afficher(QStringLiteral("I1a"));
        const size_t total = retenues.size() + 1;
        for (size_t j = 0; j < retenues.size(); ++j) {
            const double part = static_cast<double>(j + 1) / static_cast<double>(total);
            // The whole percent of the files done, counted in whole numbers (29 of 50 is 58 %).
            const auto pourcent = static_cast<qulonglong>((j + 1) * 100 / total);
            if (ServicesInstall.Progression)
                ServicesInstall.Progression(Ressources::Texte(3218) + QStringLiteral(" (%1%)").arg(pourcent),
                                            QFileInfo(retenues[j].second).fileName(), part);
            if (GestFichiers::CopierSiAbsent(retenues[j].first, retenues[j].second) &&
                retenues[j].second.contains(QStringLiteral(".gam"), Qt::CaseInsensitive))
                ++nombre;
        }
        // The product's module is read where it is installed; F7 of the product's window copies it
        // into Velmor_Rtf when the user first edits it.
        if (nombre > 0 && ServicesInstall.VerifierDossierCartes) ServicesInstall.VerifierDossierCartes();
        if (ServicesInstall.Fin) ServicesInstall.Fin();
    }
    if (ModeTrace) Messages::Afficher(QStringLiteral("I1f"));
    if (CodeDemarrageInitial != 3) CreerRaccourciOutils(ProgrammeOutils);
    return nombre;
}

bool CreerRaccourciOutils(const QString& programme)
{
    return Lanceurs::EcrireLanceur(DossierDocuments + QStringLiteral("Revaru Velmor v11.desktop"),
                                   QStringLiteral("Revaru Velmor v11"), programme, DossierProgramme);
}

bool PremierLancementVersion()
{
    const QString version = A2::VersionProgramme(false);
    if (RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Version")) ==
        version)
        return false;
    RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Version"),
                            version);
    return true;
}

}  // namespace CDNewReg
