#include "shell/FichiersReglages.h"

#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/VersionsPrecedentes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "options/ValidationOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString kSaut = QStringLiteral("\u00A4\u00A4");

enum class Forme { Guillemets, Brute, Lieux };

Forme FormeDe(int n)
{
    if (n >= 20 && n <= 40) return Forme::Brute;
    if (n >= 90 && n <= 109) return Forme::Lieux;
    return Forme::Guillemets;
}

bool EstDossierSlot(int n)
{
    return n == 6 || n == 7 || n == 9 || n == 10 || n == 11 || n == 13 || n == 14 || n == 17 || n == 19 || n == 54;
}

QString DossierOptions() { return DossierDocuments + QStringLiteral("Velmor_Options/"); }

// A grid's column list as it is stored: each code with three digits, followed by a comma (the
// reader takes the codes before each comma).
QString CodesGrille(const std::initializer_list<int>& codes)
{
    QString r;
    for (int c : codes) r += QString::number(c).rightJustified(3, u'0') + u',';
    return r;
}

QString EcrireSlot(int n)
{
    QString v = Fichiers[n];
    if (EstDossierSlot(n) && !v.isEmpty() && !v.endsWith(u'/')) v += u'/';
    switch (FormeDe(n)) {
    case Forme::Brute:
        v.replace(QStringLiteral("\r\n"), kSaut);
        v.replace(u'\r', kSaut);
        v.replace(u'\n', kSaut);
        return v;
    default: {
        // A double quote would end the value early: it is not stored.
        v.remove(u'"');
        return u'"' + v + u'"';
    }
    }
}

QString LireSlot(int n, const QString& ligne)
{
    switch (FormeDe(n)) {
    case Forme::Brute: return ligne;
    case Forme::Lieux: {
        QString v = ligne;
        if (v.startsWith(u'"')) v.remove(0, 1);
        if (v.endsWith(u'"')) v.chop(1);
        return v;
    }
    default:
        if (ligne.startsWith(u'"')) {
            const qsizetype fin = ligne.indexOf(u'"', 1);
            return fin < 0 ? ligne.mid(1) : ligne.mid(1, fin - 1);
        }
        return ligne.section(u',', 0, 0).trimmed();
    }
}

// Repairs of one slot read back.
void RepererLecture(int n)
{
    QString& v = Fichiers[n];
    if (n == 0 || n == 1 || n == 2 || n == 18) {
        if (v.isEmpty()) v = A2::NomFichierCartesDefaut();
    } else if (n == 6 || n == 7 || n == 10 || n == 11 || n == 13 || n == 14 || n == 19) {
        // A folder inside the program's own data folder is not the user's.
        if (!DossierProgramme.isEmpty() && v.startsWith(DossierProgramme, Qt::CaseInsensitive)) v = DossierCartes;
    } else if (n == 9) {
        if (!DossierProgramme.isEmpty() && v.startsWith(DossierProgramme, Qt::CaseInsensitive))
            v = DossierScripts + v.mid(DossierProgramme.size());
    } else if (n == 17) {
        v = DossierOptions();
    } else if (n == 54) {
        if (v.isEmpty()) v = DossierSauvegardeDefaut;
    } else if (n >= 20 && n <= 29) {
        int16_t type = 0;
        if (!v.isEmpty() && !QFileInfo(GAM::CheminSelonType(v, type)).isFile()) v.clear();
    } else if (n >= 30 && n <= 39) {
        if (!v.contains(u','))
            v.clear();
        else
            v.replace(kSaut, QStringLiteral("\r\n"));
    } else if (n == 52) {
        if (v.isEmpty()) v = DossierDocuments + QStringLiteral("Velmor_MyRTF/");
    } else if (n == 86) {
        if (v.isEmpty()) v = QStringLiteral("True");
    } else if (n == 87) {
        if (v.isEmpty()) v = QStringLiteral("False");
    }
}

void Reparer()
{
    // The options file named with its folder.
    QString nom, dossier;
    GestFichiers::SeparerChemin(Fichiers[16], nom, dossier);
    if (!dossier.isEmpty()) {
        Fichiers[17] = dossier;
        Fichiers[16] = nom;
    }
    // A newer copy of the options file in the local folder replaces the one of the options folder.
    if (!Fichiers[16].isEmpty() && !DossierLocal.isEmpty()) {
        const QFileInfo local(DossierLocal + Fichiers[16]);
        const QFileInfo options(DossierOptions() + Fichiers[16]);
        if (local.isFile() && options.isFile() && local.lastModified() > options.lastModified()) {
            QFile f(local.filePath());
            if (f.open(QIODevice::ReadOnly)) GestFichiers::EcrireFichierSur(options.filePath(), f.readAll());
        }
    }
    if (Fichiers[17].isEmpty()) Fichiers[17] = DossierOptions();
    // Default chart files: a folder without chart files, or a file that is gone, falls back.
    const std::pair<int, int> defauts[] = {{0, 10}, {1, 13}, {2, 14}};
    for (const auto& [fichier, dossierSlot] : defauts) {
        const QDir d(Fichiers[dossierSlot]);
        const QStringList motifs{QStringLiteral("*.do?"), QStringLiteral("*.gam"), QStringLiteral("*.qck"),
                                 QStringLiteral("*.aaf"), QStringLiteral("*.xls")};
        if (Fichiers[dossierSlot].isEmpty() || !d.exists() || d.entryList(motifs, QDir::Files).isEmpty())
            Fichiers[dossierSlot] = DossierCartes;
        int16_t type = 0;
        if (!QFileInfo(GAM::CheminSelonType(Fichiers[dossierSlot] + Fichiers[fichier], type)).isFile()) {
            Fichiers[dossierSlot] = DossierCartes;
            Fichiers[fichier].clear();
        }
    }
    if (Fichiers[63].isEmpty()) Fichiers[63] = QStringLiteral("s");
    // Column lists of the three user grids.
    for (int g = 1; g <= 3; ++g) {
        QString& v = Fichiers[201 + g];
        if (v.isEmpty()) {
            v = g < 3 ? CodesGrille({68, 19, 20}) : CodesGrille({68, 85, 82, 78, 79, 80, 81, 101, 116});
        } else if (v.indexOf(u',') != 3) {
            QString r;
            for (const QString& c : v.split(u',', Qt::SkipEmptyParts))
                r += QString::number(c.trimmed().toInt()).rightJustified(3, u'0') + u',';
            v = r;
        }
    }
    if (!QFileInfo(Fichiers[17] + Fichiers[16]).isFile()) {
        Fichiers[17] = DossierOptions();
        Fichiers[16].clear();
    }
    // The factory options ship as Options.Bak: found whatever the case of its name.
    if (!QFileInfo::exists(Fichiers[17] + QStringLiteral("Options.dat")))
        GestFichiers::CopierSiAbsent(Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("Options.bak")),
                                     Fichiers[17] + QStringLiteral("Options.dat"));
    if (Fichiers[82].isEmpty()) Fichiers[82] = QStringLiteral("1");
}

// The first earlier version whose chart folder holds the sample chart file and whose options
// folder holds its file settings: slot 0 takes that file's first line (without its enclosing
// double quotes). Returns the version's options folder, empty when none was found.
QString ReprendreVersionPrecedente()
{
    const QString exemple = Ressources::Texte(7944) + QStringLiteral(".gam");
    for (int index = PO::kNombreVersionsPrecedentes - 1; index >= 0; --index) {
        const QString cartes = PO::DossierVersionPrecedente(1, index);
        const QString options = PO::DossierVersionPrecedente(2, index);
        if (!QFileInfo(Dossiers::CheminSansCasse(cartes, exemple)).isFile()) continue;
        const QString reglages = Dossiers::CheminSansCasse(options, QStringLiteral("Fichiers.dat"));
        if (!QFileInfo(reglages).isFile()) continue;
        QStringList lignes;
        if (GestFichiers::LireLignes(reglages, lignes) && !lignes.isEmpty()) {
            QString premiere = lignes.first();
            if (premiere.startsWith(u'"')) premiere.remove(0, 1);
            if (premiere.endsWith(u'"')) premiere.chop(1);
            Fichiers[0] = premiere;
        }
        return options;
    }
    return {};
}

// The options file of an earlier version read whole, validated and completed, and written as
// Options.dat into the options folder of slot 17. An unreadable file changes nothing.
void ReprendreOptionsVersionPrecedente(const QString& dossierOptions)
{
    const QString source = Dossiers::CheminSansCasse(dossierOptions, QStringLiteral("Options.dat"));
    if (!QFileInfo(source).isFile()) return;
    if (!OPNEW::LireEcrireFichierOptions(0, source, false)) return;
    OPNEW::ValiderOptions();
    OPNEW::LireEcrireFichierOptions(0, Dossiers::TerminerParBarre(Fichiers[17]) + QStringLiteral("Options.dat"), true);
}

// A file of settings never holds a NUL byte: one that does was damaged on the disk (a crash often
// leaves a file of the right size filled with zeros), and its lines are not settings.
bool FichierEndommage(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) && GestFichiers::EstBinaire(f.readAll());
}

// The damaged file is kept beside the new one as Fichiers.dat.old (the first one kept stays), so
// that nothing the user had is lost; the user is told that the settings were made again.
void GarderFichierEndommage(const QString& chemin)
{
    GestFichiers::CopierSiAbsent(chemin, chemin + QStringLiteral(".old"));
}

void SignalerFichierEndommage(const QString& chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    Messages::Afficher(Ressources::TexteParametres(8249, {QStringLiteral("|1"), nom}) + u'\n' + chemin, nom);
}

}  // namespace

namespace A2 {

QString NomFichierCartesDefaut() { return Ressources::Texte(7942) + QStringLiteral(".gam"); }

bool LireEcrireFichiers(bool ecrire)
{
    if (DossierSauvegardeDefaut.isEmpty()) {
        QString d = DossierDocuments;
        if (d.endsWith(u'/')) d.chop(1);
        const qsizetype p = d.lastIndexOf(u'/');
        if (p > 0) DossierSauvegardeDefaut = d.left(p + 1) + QStringLiteral("Velmor11_copy");
    }
    const QString chemin = DossierOptions() + QStringLiteral("Fichiers.dat");
    const bool premier = !QFileInfo::exists(chemin);
    // A damaged file is read as none: it is kept aside and a new one made with the defaults.
    const bool endommage = !premier && !ecrire && FichierEndommage(chemin);
    if (premier || endommage) {
        if (!QFileInfo(DossierOptions()).isDir()) return !ecrire;
        // The first run's defaults. The first write of that run keeps what the user chose since
        // the start (the start-up's read set the defaults already): it fills only the slots still
        // empty, and does not take the earlier version's chart file and options again; nor does
        // the new file that replaces a damaged one.
        const bool garder = ecrire || endommage;
        const auto defaut = [garder](int n, const QString& valeur) {
            if (!garder || Fichiers[n].isEmpty()) Fichiers[n] = valeur;
        };
        defaut(10, DossierCartes);
        defaut(0, NomFichierCartesDefaut());
        // An earlier version of the program, newest first, gives its last chart file.
        const QString versionOptions = garder ? QString() : ReprendreVersionPrecedente();
        for (int n : {13, 14, 19, 6, 7, 11}) defaut(n, DossierCartes);
        for (int n : {1, 2, 18}) defaut(n, NomFichierCartesDefaut());
        defaut(9, DossierScripts);
        defaut(17, DossierOptions());
        defaut(54, DossierSauvegardeDefaut);
        if (Fichiers[16].isEmpty()) Fichiers[16] = QStringLiteral("Options.dat");
        if (Fichiers[59].isEmpty()) Fichiers[59] = QStringLiteral("1");
        if (Fichiers[41].isEmpty()) Fichiers[41] = QStringLiteral("1");
        if (Fichiers[42].isEmpty()) Fichiers[42] = QStringLiteral("2");
        if (Fichiers[43].isEmpty()) Fichiers[43] = QStringLiteral("sphere");
        // Its options too, validated and completed, as the options file of this version.
        if (!versionOptions.isEmpty()) ReprendreOptionsVersionPrecedente(versionOptions);
        if (!garder) return true;
        if (endommage) {
            GarderFichierEndommage(chemin);
            // A new file that cannot be written has been reported as such; the damaged one stays.
            const bool ecrit = LireEcrireFichiers(true);
            if (ecrit) SignalerFichierEndommage(chemin);
            return ecrit;
        }
    }
    bool ok = true;
    if (ecrire) {
        QStringList lignes;
        for (int n = 0; n < kNombreFichiers; ++n) lignes << EcrireSlot(n);
        QString erreur;
        if (!GestFichiers::EcrireFichierSur(chemin, GestFichiers::LignesEnOctets(lignes), &erreur)) {
            Messages::Afficher(QStringLiteral("Error Write File : ") + chemin + QStringLiteral("\r\n") + erreur);
            return false;
        }
    } else {
        QStringList lignes;
        QString erreur;
        if (!GestFichiers::LireLignes(chemin, lignes, &erreur)) {
            if (LigneCommandeOutils::ContientCommutateur(QStringLiteral("FIFI")))
                Messages::Afficher(QStringLiteral("Error Open File : ") + chemin);
            ok = false;
        }
        for (int n = 0; n < kNombreFichiers && n < lignes.size(); ++n) {
            Fichiers[n] = LireSlot(n, lignes[n]);
            RepererLecture(n);
        }
    }
    Reparer();
    return ok;
}

}  // namespace A2

namespace ReglagesFichiers {

void InstallerServices()
{
    auto& s = OptionsVoisins::services;
    s.LigneFichiers = [](int n) { return n >= 0 && n < kNombreFichiers ? Fichiers[n] : QString(); };
    s.DefinirLigneFichiers = [](int n, const QString& v) {
        if (n >= 0 && n < kNombreFichiers) Fichiers[n] = v;
    };
    s.SauverFichiers = [] { A2::LireEcrireFichiers(true); };
    // The symbol font chosen (line 110) is kept with the other file settings.
    GestionFontes::services.LigneFichiers = [](int n) {
        return n >= 0 && n < kNombreFichiers ? Fichiers[n] : QString();
    };
    GestionFontes::services.DefinirLigneFichiers = [](int n, const QString& v) {
        if (n >= 0 && n < kNombreFichiers) Fichiers[n] = v;
    };
}

bool ServicesInstalles()
{
    const auto& s = OptionsVoisins::services;
    return s.LigneFichiers && s.DefinirLigneFichiers && s.SauverFichiers && GestionFontes::services.LigneFichiers &&
           GestionFontes::services.DefinirLigneFichiers;
}

}  // namespace ReglagesFichiers
