#include "charts/SauvegardeDonnees.h"

#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/VersionsPrecedentes.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "options/ValidationOptions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace PO {

namespace {

struct TypeDonnees {
    // Joined to base folders by plain concatenation, so it must end with "/".
    const char* sousDossier;
    // Null for kind 1, whose files ListerFichiersType picks by name instead.
    const char* motif;
    int32_t texte;
    bool cocheAuDepart;
    // An empty string is a real fallback, the base folder itself, and must not be confused with
    // nullptr.
    const char* repli;   // nullptr: no fallback
};

// The row index is the kind number, shared with m_choix. Kind 1 must stay the options row, because
// ListerFichiersType and BackUpCompterOuCopier test for that number.
constexpr TypeDonnees kTypes[kNombreTypesDonnees] = {
    {"Velmor_Gam/", "*.gam", 4090, true, ""},
    {"Velmor_Options/", nullptr, 3341, true, ""},
    {"Velmor_Geo/", "*.geo", 4433, true, ""},
    {"Velmor_Rtf/", "*.rtf", 4036, false, ""},
    {"Velmor_MyRTF/", "*.rtf", 5117, false, nullptr},
    {"Velmor_Symbols/", "*.*", 3479, false, "Symboles/"},
    {"Velmor_Dat/", "*.dat", 5191, true, nullptr},
};

bool TypeValide(int type) { return type >= 0 && type < kNombreTypesDonnees; }

// Shows an error of the copy: OK goes on, Cancel stops at once.
void SignalerErreur(const QString& message, const QString& commentaire, bool& arreter)
{
    const Messages::Reponse r = Messages::Afficher(message, commentaire + QStringLiteral(" : ") + NomFichierCourant,
                                                   Messages::Boutons::OkAnnuler);
    // Only ever sets the flag. After OK the caller still remembers the error and stops once the
    // kind is finished.
    if (r == Messages::Reponse::Annuler) arreter = true;
}

// The restored file settings point into this computer's user folders.
bool ReparerFichiersDat(const QString& chemin, const QString& origine, QString& erreur)
{
    QStringList lignes;
    if (!GestFichiers::LireLignes(chemin, lignes, &erreur)) return false;
    // The base the settings were read from: an origin "D:/Sauve/Velmor_Options/" gives
    // "D:/Sauve/".
    QString ancienneBase = origine;
    ancienneBase.remove(QStringLiteral("Velmor_Options/"));
    const QString cartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
    while (lignes.size() < 301) lignes << QString();
    for (int n = 0; n <= 300; ++n) {
        QString& l = lignes[n];
        if (l.isEmpty()) continue;
        switch (n) {
        case 6: case 10: case 11: case 13: case 14: case 19: l = cartes; break;
        case 17: l = DossierDocuments + QStringLiteral("Velmor_Options/"); break;
        case 52: l = DossierDocuments + QStringLiteral("Velmor_MyRTF/"); break;
        case 9:
            l = ServicesSauvegarde.DossierScriptsDefaut ? ServicesSauvegarde.DossierScriptsDefaut() : DossierAppData;
            break;
        // The old backup folder is forgotten, and DossierSauvegardePropose then falls back to the
        // default one.
        case 54: l.clear(); break;
        default:
            // These lines hold full file paths: the file name is kept, and the folder is replaced
            // only when it equals the old base, ignoring case.
            if (n >= 20 && n <= 29) {
                QString nom, dossier;
                GestFichiers::SeparerChemin(l, nom, dossier);
                if (dossier.compare(ancienneBase, Qt::CaseInsensitive) == 0) l = cartes + nom;
            }
            break;
        }
    }
    // The file is written before the settings in memory change, so a failed write leaves those in
    // memory untouched.
    if (!GestFichiers::EcrireFichierSur(chemin, GestFichiers::LignesEnOctets(lignes), &erreur)) return false;
    for (int n = 0; n <= 300; ++n) OptionsVoisins::DefinirFichiers(n, lignes[n]);
    OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    return true;
}

// The restored options file is brought to the current format.
void ReparerOptions(const QString& chemin)
{
    // The last argument selects reading (false) or writing (true). When the read fails, nothing is
    // validated or written back.
    if (OPNEW::LireEcrireFichierOptions(0, chemin, false)) {
        OPNEW::ValiderOptions();
        OPNEW::LireEcrireFichierOptions(0, chemin, true);
    }
}

}  // namespace

QString GetExtraRep95(int type) { return TypeValide(type) ? QString::fromLatin1(kTypes[type].sousDossier) : QString(); }

bool SousDossierRepli(int type, QString& sousDossier)
{
    // sousDossier is written only on success. Callers must test the result and not the string,
    // since an empty string is a valid answer.
    if (!TypeValide(type) || kTypes[type].repli == nullptr) return false;
    sousDossier = QString::fromLatin1(kTypes[type].repli);
    return true;
}

int32_t TexteType(int type) { return TypeValide(type) ? kTypes[type].texte : 0; }

QStringList ListerFichiersType(int type, const QString& origine, int& maximum)
{
    if (type != 1) {
        maximum = 1000;
        return TypeValide(type)
                   ? GestionListe::ListerFichiersDossier(maximum, origine, QString::fromLatin1(kTypes[type].motif))
                   : QStringList();
    }
    maximum = 100;
    QStringList r;
    const QString options = Dossiers::CheminSansCasse(origine, QStringLiteral("Options.Dat"));
    if (QFileInfo(options).isFile()) r << options;
    // Options.Dat takes one of the 100 places when it exists, which leaves 99 for the *.Opt files;
    // the fixed names below share what is left.
    r << GestionListe::ListerFichiersDossier(maximum - static_cast<int>(r.size()), origine,
                                             QStringLiteral("Options*.Opt"));
    for (const char* n : {"ForcesU.Dat", "PartsU.Dat", "Fichiers.Dat", "UrFigU.Dat", "OrbesPlaPla.dat"}) {
        if (r.size() >= maximum) break;
        const QString c = Dossiers::CheminSansCasse(origine, QString::fromLatin1(n));
        if (QFileInfo(c).isFile()) r << c;
    }
    return r;
}

int64_t BackUpCompterOuCopier(int64_t total, const QString& origine, const QString& destination, bool copier, int type,
                             const QString& commentaire, bool& fin)
{
    NomFichierCourant.clear();
    bool erreur = false;
    int maximum = 0;
    const QStringList fichiers = ListerFichiersType(type, origine, maximum);
    // A full list may have been cut, so the user is told; the files that were listed are still
    // processed.
    if (fichiers.size() >= maximum)
        Messages::Afficher(QStringLiteral("Nombre de fichiers trop important. Max = ") + QString::number(maximum));
    // The test for an empty DossierProgramme is needed because contains() is true for an empty
    // string. A counting pass has an empty destination and cannot match.
    if (!DossierProgramme.isEmpty() && destination.contains(DossierProgramme, Qt::CaseInsensitive))
        Messages::Afficher(QStringLiteral("Pb RepDest: ") + DossierProgramme);
    for (const QString& f : fichiers) {
        const QFileInfo info(f);
        if (!info.isFile()) continue;
        // The unit of total depends on the mode: bytes when counting, files when copying. The two
        // must not be added into the same sum.
        if (!copier) {
            total += info.size();
            continue;
        }
        GestFichiers::SetFichierCourant(f);
        const QString nom = NomFichierCourant;
        QDir().mkpath(destination);
        QString raison;
        if (!FichierUtilisateur::Copier(f, destination + nom, &raison)) {
            erreur = true;
            SignalerErreur(raison.isEmpty() ? destination + nom : raison, commentaire, fin);
            if (fin) return total;
            continue;
        }
        // The destination alone tells a restore from a backup here. A backup folder must therefore
        // lie outside DossierDocuments, or the repairs would be applied to the backup's copies
        // too.
        if (destination.startsWith(DossierDocuments)) {
            if (nom.toLower() == QStringLiteral("options.dat")) {
                ReparerOptions(DossierDocuments + QStringLiteral("Velmor_Options/") + nom);
            } else if (nom.toLower() == QStringLiteral("fichiers.dat")) {
                if (!ReparerFichiersDat(destination + nom, origine, raison)) {
                    erreur = true;
                    SignalerErreur(raison, commentaire, fin);
                    if (fin) return total;
                }
            }
        }
        if (!erreur) ++total;
    }
    if (copier && type == 1) {
        OPNEW::LireEcrireFichierOptions(0, OptionsVoisins::Fichiers(17) + OptionsVoisins::Fichiers(16), false);
        OptionsVoisins::Appeler(OptionsVoisins::services.RechargerOptionsRafraichir);
    }
    // Makes executer skip the remaining kinds and the final count box, even if the user answered
    // OK to each error.
    if (erreur) fin = true;
    return total;
}

QString DossierSauvegardePropose()
{
    QString ligne = OptionsVoisins::Fichiers(54);
    if (ligne.isEmpty() || ligne.startsWith(DossierDocuments)) {
        ligne = GestFichiers::TerminerParBarre(DossierSauvegardeDefaut);
        OptionsVoisins::DefinirFichiers(54, ligne);
    }
    return ligne;
}

SauvegardeRestauration::SauvegardeRestauration(bool restauration) : m_restauration(restauration)
{
    for (int t = 0; t < kNombreTypesDonnees; ++t) m_choix[t].coche = true;
}

bool SauvegardeRestauration::preparer()
{
    const QString base =
        GestFichiers::TerminerParBarre(m_restauration ? OptionsVoisins::Fichiers(54) : DossierDocuments);
    bool fin = false;
    for (int t = 0; t < kNombreTypesDonnees; ++t) {
        ChoixDonnees& c = m_choix[t];
        c.tag = GetExtraRep95(t);
        int64_t taille = BackUpCompterOuCopier(0, base + c.tag, QString(), false, t, QString(), fin);
        QString repli;
        // Nothing in the usual subfolder: try the flat layout. For kind 0 the fallback is "", so
        // *.gam files lying directly in the backup folder are counted, and the tag becomes "" for
        // executer to read from there.
        if (m_restauration && taille == 0 && SousDossierRepli(t, repli)) {
            const int64_t autre = BackUpCompterOuCopier(0, base + repli, QString(), false, t, QString(), fin);
            if (autre > 0) c.tag = repli;
            taille = autre;
        }
        if (fin) return false;
        c.taille = taille;
        c.coche = kTypes[t].cocheAuDepart;
        // A kilobyte is 1000 bytes here, rounded to nearest: 2500 bytes show as 3Ko, and 400 bytes
        // as 0Ko although the kind stays enabled.
        c.legende = Ressources::Texte(kTypes[t].texte) + QStringLiteral(" (") +
                    QString::number(std::llround(static_cast<double>(taille) / 1000.0)) + QStringLiteral("Ko)");
        c.actif = taille > 0;
    }
    return true;
}

// Call preparer first: it sets the tags that a restore reads from and disables the kinds without
// data.
int64_t SauvegardeRestauration::executer(bool& fin)
{
    fin = false;
    const QString base = GestFichiers::TerminerParBarre(OptionsVoisins::Fichiers(54));
    int64_t total = 0;
    for (int t = 0; t < kNombreTypesDonnees && !fin; ++t) {
        const ChoixDonnees& c = m_choix[t];
        if (!c.actif || !c.coche) continue;
        const QString sous = GetExtraRep95(t);
        // A restore reads from the tag, which may be the fallback, but always writes to the kind's
        // standard subfolder.
        if (m_restauration)
            total = BackUpCompterOuCopier(total, base + c.tag, DossierDocuments + sous, true, t, c.legende, fin);
        else
            total = BackUpCompterOuCopier(total, DossierDocuments + sous, base + sous, true, t, c.legende, fin);
    }
    if (!fin) {
        Messages::Afficher(Ressources::Texte(3344) + u' ' + QString::number(total));
        if (!m_restauration)
            RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("BackUp"),
                                    QString::number(GestionDate::JourMaintenant(), 'g', 15));
    }
    return total;
}

bool ValiderDossierSauvegarde(bool restauration, const QString& propose, const QString& saisi, QString& choisi)
{
    const QString valide = GestFichiers::ValiderDossier(saisi, false, true);
    if (valide.isEmpty()) return false;
    // An unchanged proposal skips the existence test and the question; a missing backup folder is
    // then created by mkpath during the copy.
    if (valide.compare(propose, Qt::CaseInsensitive) != 0) {
        if (!GestFichiers::EstDossier(valide)) {
            if (restauration) {
                Messages::Afficher(Ressources::Texte(4317));
                return false;
            }
            const QString question = Ressources::Texte(4309) + QStringLiteral("\r\n\r\n") + valide +
                                     QStringLiteral("\r\n\r\n") + Ressources::Texte(4310);
            if (Messages::Afficher(question, QString(), Messages::Boutons::OuiNon) != Messages::Reponse::Oui)
                return false;
            // Checked before the folder is created, so a refusal leaves no new folder behind.
            if (!GestFichiers::DossierHorsProgramme(valide)) return false;
            GestFichiers::CreerArborescence(valide);
        }
    } else if (!GestFichiers::DossierHorsProgramme(valide)) {
        return false;
    }
    choisi = valide;
    return true;
}

QString EnleverSuffixesVersion(const QString& texte)
{
    QString r = texte;
    for (const char* s : {"(v10)", "(v95)", "(v87)", "(v85)"}) r.remove(QString::fromLatin1(s));
    return r;
}

bool EstFichierExemple(const QString& nom)
{
    const QString bas = nom.toLower();
    if (!bas.endsWith(QStringLiteral(".gam"))) return false;
    // Drops ".gam" and any version suffix, so "x(v95).gam" is compared as "x".
    const QString base = EnleverSuffixesVersion(bas.chopped(4));
    for (int32_t t = 7940; t <= 7971; ++t) {
        const QString exemple = Ressources::Texte(t);
        // An empty text, or one that is just its own number, does not count as a sample name.
        if (!exemple.isEmpty() && exemple != QString::number(t) && exemple == base) return true;
    }
    return false;
}

QString SuffixeVersion(const QString& libelle)
{
    QString l = libelle;
    // The slash has to go because the label becomes part of a file name: "a/b" gives "(a-b)".
    return u'(' + l.replace(u'/', u'-') + u')';
}

}  // namespace PO

namespace GestionOptions {

void VerifierDossierCartes()
{
    if (LigneCommande.contains(QStringLiteral("/NOGAM"))) return;
    const QString nouveau = DossierDocuments + QStringLiteral("Velmor_Gam/");
    if (GestionListe::ListerFichiersDossier(1, nouveau, QStringLiteral("*.Gam")).isEmpty()) return;
    QString ancien, libelle;
    // Goes down from the highest index and stops at the first folder holding a chart, so charts
    // from only one earlier version are brought over.
    for (int i = PO::kNombreVersionsPrecedentes - 1; i >= 0; --i) {
        QString l;
        const QString d = PO::DossierVersionPrecedente(1, i, &l);
        if (!GestionListe::ListerFichiersDossier(1, d, QStringLiteral("*.Gam")).isEmpty()) {
            ancien = d;
            libelle = l;
            break;
        }
    }
    if (ancien.isEmpty()) return;
    const QString suffixeVersion = PO::SuffixeVersion(libelle);
    // A missing file counts as length 0 with an empty date-time.
    auto longueur = [](const QString& c) { const QFileInfo i(c); return i.isFile() ? i.size() : 0; };
    auto date = [](const QString& c) {
        const QFileInfo i(c);
        return i.isFile() ? i.lastModified().toString(Qt::ISODate) : QString();
    };
    for (const QString& chemin : GestionListe::ListerFichiersDossier(1000, ancien, QStringLiteral("*.Gam"))) {
        const QString nom = GestFichiers::DernierElementChemin(chemin);
        const QString base = GestFichiers::OterExtension(nom);
        const QString ext = GestFichiers::GetExtension(nom);
        bool aCopier = true;
        QString suffixe = suffixeVersion;
        const QString cible = nouveau + nom;
        if (QFileInfo(cible).isFile()) {
            // A chart file under 10 bytes is treated as having no content worth keeping: the old
            // file is copied under the plain name, without a suffix.
            if (longueur(cible) < 10) {
                FichierUtilisateur::Copier(chemin, nouveau + base + ext);
                aCopier = false;
            }
        } else if (!QFileInfo(Dossiers::CheminSansCasse(DossierProgramme, base + QStringLiteral(".ga_"))).isFile()) {
            suffixe.clear();
        }
        // Skips a chart the user already has, comparing names without version suffixes. Samples
        // need only equal lengths; other charts need equal date and length. With label "v95", an
        // old x.gam of 5000 bytes beside a current one of 7000 differs and is copied as
        // "x(v95).gam".
        if (CodeDemarrage != 2 && aCopier) {
            const QString nc = nouveau + PO::EnleverSuffixesVersion(base) + ext;
            if (PO::EstFichierExemple(nom)) {
                if (longueur(nc) == longueur(ancien + nom)) aCopier = false;
            } else {
                const QString oc = ancien + PO::EnleverSuffixesVersion(base) + ext;
                if (date(nc) == date(oc) && longueur(nc) == longueur(oc)) aCopier = false;
            }
        }
        if (aCopier) GestFichiers::CopierSiAbsent(chemin, nouveau + base + suffixe + ext);
    }
}

}  // namespace GestionOptions
