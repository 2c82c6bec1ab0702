#include "atlas/BaseEte.h"

#include "atlas/Ete.h"
#include "atlas/FormatEte.h"
#include "atlas/ManifesteSigne.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/Enregistrement.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "options/OptionsVoisins.h"
#include "core/Ressources.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>

#include <curl/curl.h>

namespace {

constexpr double kDemiAnneeTropique = 365.24219647 / 2.0;

// Day number of a file's date (0h), or of the empty date when the file is missing.
double JourFichier(const QString& chemin)
{
    const QFileInfo f(chemin);
    if (!f.isFile()) return GestionDate::JourJ2000(0, 0.0f, 0.0f, 0.0f);
    const QDate d = f.lastModified().date();
    return GestionDate::JourJ2000(0, float(d.day()), float(d.month()), float(d.year()));
}

QString CheminEte(const QString& nom) { return Dossiers::CheminSansCasse(DossierEte, nom); }

// ---- The transfer over HTTPS --------------------------------------------------------------------
struct Reception {
    QFile* fichier;
    qint64 limite;
};

size_t EcrireDonnees(char* donnees, size_t taille, size_t nombre, void* cible)
{
    auto* r = static_cast<Reception*>(cible);
    const qint64 n = qint64(taille * nombre);
    // Past the limit the transfer stops (an answer short of n fails it).
    if (r->fichier->size() + n > r->limite) return 0;
    return static_cast<size_t>(r->fichier->write(donnees, n));
}

int Progression(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // The windows go on while the transfer waits (the update dialog's Cancel sets FlagAbandon).
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return FlagAbandon ? 1 : 0;   // a non-zero answer cancels the transfer
}

bool TelechargerCurl(const QString& adresse, const QString& chemin, qint64 limite)
{
    if (!adresse.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) return false;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    const QByteArray url = adresse.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    const QByteArray autorites = BaseEte::AutoritesSupplementaires.toUtf8();
    if (!autorites.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, autorites.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);
    Reception reception{&fichier, limite};
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limite));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, EcrireDonnees);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reception);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progression);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode r = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    fichier.close();
    return r == CURLE_OK;
}

BaseEte::Telechargeur& TelechargeurCourant()
{
    static BaseEte::Telechargeur t;
    return t;
}

const QString kNomManifeste = QStringLiteral("Manifeste.txt");
const QString kNomSignature = QStringLiteral("Manifeste.sig");

// The summer-time files of a set: the index, the data and the notes index must parse together.
const QStringList kFichiersAnalyses = {QStringLiteral("Ete11.idx"), QStringLiteral("Ete11.dat"),
                                       QStringLiteral("EteN11.idx")};

}  // namespace

namespace BaseEte {

QList<FichierTelecharge> FichiersTelecharges()
{
    // The sizes of the files our data tool makes (changes to the year 2200).
    return {{QStringLiteral("EteN11") + CodeLangueTexte + QStringLiteral(".dat"), 8000},
            {QStringLiteral("EteN11.idx"), 300000},
            {QStringLiteral("Ete11.idx"), 4000},
            {QStringLiteral("Ete11.dat"), 450000}};
}

QString AdresseServeur()
{
    return RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("ServeurEte"))
        .trimmed();
}

bool JeuComplet(const QString& dossier, QString* raison)
{
    const auto echec = [&](const QString& r) {
        if (raison) *raison = r;
        return false;
    };
    const QString d = Dossiers::TerminerParBarre(dossier);
    QFile fIdx(d + QStringLiteral("Ete11.idx")), fDat(d + QStringLiteral("Ete11.dat")),
        fNotes(d + QStringLiteral("EteN11.idx"));
    if (!fIdx.open(QIODevice::ReadOnly) || !fDat.open(QIODevice::ReadOnly) || !fNotes.open(QIODevice::ReadOnly))
        return echec(QStringLiteral("missing file"));
    const QByteArray idx = fIdx.readAll(), dat = fDat.readAll();
    if (idx.size() % FormatEte::kTailleIndex != 0 || dat.size() % FormatEte::kTailleDonnee != 0)
        return echec(QStringLiteral("truncated file"));
    const int32_t nombreDonnees = int32_t(dat.size() / FormatEte::kTailleDonnee);
    if (fNotes.size() != qint64(nombreDonnees) * FormatEte::kTailleIndexNotes)
        return echec(QStringLiteral("notes index does not match the data"));

    const qint64 nombreIndex = idx.size() / FormatEte::kTailleIndex;
    bool fin = false;
    int32_t precedent = 1;
    int pays = 0;
    for (qint64 r = 1; r <= nombreIndex && r <= FormatEte::kMaxIndex + 1; ++r) {
        const Enregistrement e(idx.mid((r - 1) * FormatEte::kTailleIndex, FormatEte::kTailleIndex));
        const float facteur = e.lireSingle(2);
        if (!std::isfinite(facteur)) return echec(QStringLiteral("bad index record"));
        const int32_t premier = FormatEte::PremierEnreg(facteur, e.lireOctet(7));
        if (premier < precedent || premier > nombreDonnees + 1) return echec(QStringLiteral("index out of order"));
        if (r > 1) {
            // The data of the record before: every record readable, dates in order.
            const Enregistrement p(idx.mid((r - 2) * FormatEte::kTailleIndex, FormatEte::kTailleIndex));
            double date = -1e300;
            for (int32_t a = precedent; a < premier; ++a) {
                const int k = FormatEte::Cle(p.lireOctet(6), a, precedent);
                const FormatEte::DonneeLue o =
                    FormatEte::LireDonnee(dat.constData() + qint64(a - 1) * FormatEte::kTailleDonnee, k);
                if (o.fin) break;
                const double jour = FormatEte::DateChangement(o.facteur, k);
                const float h = FormatEte::DecalageDeCode(o.code);
                if (!std::isfinite(o.facteur) || jour < date || (h != 99.0f && std::fabs(h) > 15.0f))
                    return echec(QStringLiteral("bad data record %1").arg(a));
                date = jour;
            }
        }
        precedent = premier;
        if (e.lireInt16(0) == FormatEte::kFinIndex) {
            fin = true;
            break;
        }
        ++pays;
    }
    if (!fin || pays == 0) return echec(QStringLiteral("index without its end"));
    return true;
}

bool RemplacerJeu(const QString& source, const QString& cible)
{
    if (!JeuComplet(source)) return false;
    const QString s = Dossiers::TerminerParBarre(source), c = Dossiers::TerminerParBarre(cible);
    if (!QDir().mkpath(c)) return false;
    const QStringList noms = QDir(s).entryList(QDir::Files);
    const auto oterNouveaux = [&] {
        for (const QString& n : noms) QFile::remove(c + n + QStringLiteral(".new"));
    };
    // Every new file is first copied whole beside its target (checked to its last byte); a
    // folder that cannot take them all leaves the set as it was.
    for (const QString& nom : noms) {
        if (!FichierUtilisateur::Copier(s + nom, c + nom + QStringLiteral(".new"))) {
            oterNouveaux();
            return false;
        }
    }
    // Then each old file becomes its ".Bak" and the new one takes its place. A step that fails
    // puts back the files already switched, so that the set is never half old, half new.
    QStringList faits, sauves;
    const auto revenir = [&] {
        for (const QString& n : faits) {
            QFile::remove(c + n);
            if (sauves.contains(n)) QFile::rename(c + n + QStringLiteral(".Bak"), c + n);
        }
        oterNouveaux();
    };
    for (const QString& nom : noms) {
        if (QFile::exists(c + nom)) {
            QFile::remove(c + nom + QStringLiteral(".Bak"));
            if (!QFile::rename(c + nom, c + nom + QStringLiteral(".Bak"))) {
                revenir();
                return false;
            }
            sauves << nom;
        }
        faits << nom;
        if (!QFile::rename(c + nom + QStringLiteral(".new"), c + nom)) {
            revenir();
            return false;
        }
    }
    return true;
}

void InstallerTelechargeur(Telechargeur t) { TelechargeurCourant() = std::move(t); }

bool TelechargerFichiers(const QString& adresse, const QString& nom, const QString& cible)
{
    const QString dossierCible = cible.isEmpty() ? DossierDocuments + QStringLiteral("Velmor_Dat/") : cible;
    const Telechargeur& t = TelechargeurCourant() ? TelechargeurCourant() : Telechargeur(TelechargerCurl);
    FlagAbandon = false;
    TelechargementEnCours = true;
    bool ok = adresse.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    QTemporaryDir temp, liste;
    ok = ok && temp.isValid() && liste.isValid();
    const QString base = adresse.endsWith(u'/') ? adresse : adresse + u'/';
    // First the signed list of the set: the files are taken only as it names them.
    QMap<QString, QByteArray> empreintes;
    QByteArray listeSignee;
    if (ok) {
        const QString texte = liste.filePath(kNomManifeste), signature = liste.filePath(kNomSignature);
        ok = t(base + kNomManifeste, texte, 65536) && !FlagAbandon && t(base + kNomSignature, signature, 64) &&
             !FlagAbandon;
        QFile ft(texte), fs(signature);
        ok =
            ok && ft.open(QIODevice::ReadOnly) && ft.size() <= 65536 && fs.open(QIODevice::ReadOnly) && fs.size() == 64;
        if (ok) {
            listeSignee = ft.readAll();
            empreintes = ManifesteSigne::VerifierManifeste(listeSignee, fs.readAll());
        }
        ok = ok && !empreintes.isEmpty();
        // Never older than the installed set's list: a list signed long ago and served again
        // would bring old data back.
        qint64 nouvelle = 0, installee = 0;
        QDate jour;
        QFile fi(Dossiers::TerminerParBarre(dossierCible) + kNomManifeste);
        if (ok && ManifesteSigne::LireVersion(listeSignee, nouvelle, jour) && fi.open(QIODevice::ReadOnly) &&
            ManifesteSigne::LireVersion(fi.read(65536), installee, jour))
            ok = nouvelle >= installee;
    }
    if (ok) {
        for (const FichierTelecharge& f : FichiersTelecharges()) {
            const QString chemin = temp.path() + u'/' + f.nom;
            // The size is a first filter only: the file must be the one the list signs.
            const qint64 minimum = (f.taille > 0 ? f.taille : 1000) / 2 + 1;
            if (FlagAbandon || !empreintes.contains(f.nom) || !t(base + f.nom, chemin, TailleMaxFichierEte) ||
                QFileInfo(chemin).size() <= minimum || QFileInfo(chemin).size() > TailleMaxFichierEte ||
                ManifesteSigne::EmpreinteFichier(chemin) != empreintes.value(f.nom)) {
                ok = false;
                break;
            }
        }
    }
    TelechargementEnCours = false;
    // The new set replaces the files only when it parses completely; the old ones stay otherwise.
    ok = ok && RemplacerJeu(temp.path(), dossierCible);
    // The list of the installed set stays beside it, for the next update's age check.
    if (ok) FichierUtilisateur::Ecrire(Dossiers::TerminerParBarre(dossierCible) + kNomManifeste, listeSignee);
    Messages::Afficher(Ressources::Texte(ok ? 4033 : 4034).replace(QStringLiteral("|1"), nom));
    return ok;
}

}  // namespace BaseEte

namespace S0A {

void VerifierBaseEte(bool force)
{
    // The zone file's head list is read again at the next look-up.
    Ete::ViderListeZones();

    // Step 1: stale copies of the files in the user's virtual store (test start modes).
    if (CodeDemarrage == 958 || CodeDemarrage == 959) {
        double jour = GestionDate::JourJ2000(0, 1.0f, 7.0f, 2014.0f);
        const float h = Ete::DecalageUTCarte(NomFrance, jour, 1);
        if (h != 2.0f || CodeDemarrage == 958) {
            QString programmes = DossierProgramFiles;
            if (programmes.size() > 1 && programmes[1] == u':') programmes = programmes.mid(3);
            if (!programmes.isEmpty() && !DossierLocal.isEmpty()) {
                const QString virtuel =
                    DossierLocal + QStringLiteral("VirtualStore/") + programmes + QStringLiteral("Velmor11/");
                for (const QString& nom : {QStringLiteral("Ete11.idx"), QStringLiteral("Ete11.dat")}) {
                    QFile f(virtuel + nom);
                    if (f.exists()) {
                        f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
                        f.remove();
                    }
                }
            }
            TempsEte().InitEte();
        }
    }

    // Step 2: the date of the data.
    DateDonneesEte = JourFichier(CheminEte(QStringLiteral("Ete11.dat")));

    // Step 3: age check and download, with the start code 967.
    if (CodeDemarrage == 967) {
        const double jourIndex = JourFichier(CheminEte(QStringLiteral("Ete11.idx")));
        const QString memo =
            RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Ete"))
                .trimmed();
        double reference = memo.isEmpty() ? DateDonneesEte : GestionDate::JourDateSysteme(memo);
        if (reference < DateDonneesEte) reference = DateDonneesEte;
        const bool actuelles =
            DateDonneesEte == jourIndex && GestionDate::JourMaintenant() <= reference + kDemiAnneeTropique;
        if (!actuelles || force) {
            if (OptionsVoisins::services.Bip) OptionsVoisins::services.Bip();
            if (DateDonneesEte != jourIndex) Messages::Afficher(Ressources::Texte(1452), QStringLiteral("Ete11.idx"));
            const QString nom = QStringLiteral("\"") + Ressources::Texte(4032) + QStringLiteral("\"");
            const Messages::Reponse r = Messages::Afficher(Ressources::Texte(4031).replace(QStringLiteral("|1"), nom),
                                                           QString(), Messages::Boutons::OuiNon);
            if (r == Messages::Reponse::Oui) {
                DossierEte = DossierDocuments + QStringLiteral("Velmor_Dat/");
                // Outside the update dialog, which shows its own bar, the busy window says what
                // the program is doing while the files come.
                const bool attente = !MiseAJourDialogue && ServicesDialogues.AfficherAttente;
                if (attente)
                    ServicesDialogues.AfficherAttente(Ressources::Texte(4035) + QStringLiteral("..."), QString(), -1.0);
                BaseEte::TelechargerFichiers(BaseEte::AdresseServeur(), nom, QString());
                if (attente && ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
                DateDonneesEte = JourFichier(CheminEte(QStringLiteral("Ete11.dat")));
                const double nouvelIndex = JourFichier(CheminEte(QStringLiteral("Ete11.idx")));
                const QString bakDat = CheminEte(QStringLiteral("Ete11.dat")) + QStringLiteral(".Bak");
                const QString bakIdx = CheminEte(QStringLiteral("Ete11.idx")) + QStringLiteral(".Bak");
                if (DateDonneesEte != nouvelIndex && QFileInfo(bakDat).isFile() && QFileInfo(bakIdx).isFile() &&
                    JourFichier(bakDat) == JourFichier(bakIdx)) {
                    for (const auto& [bak, nomFichier] : {std::pair{bakIdx, QStringLiteral("Ete11.idx")},
                                                          std::pair{bakDat, QStringLiteral("Ete11.dat")}}) {
                        QFile::remove(DossierEte + nomFichier);
                        QFile::rename(bak, DossierEte + nomFichier);
                    }
                }
            }
            TempsEte().InitEte();
            RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Ete"),
                                    QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
        }
    }

    // Step 4: the country list.
    ConstruireListePaysEte();
}

}  // namespace S0A
