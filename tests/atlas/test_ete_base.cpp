// The check of the summer-time data: a downloaded set replaces the files only when it parses
// completely (tested on local files: the transfer is replaced by a copy), the age check and its
// question, and the country list that the check builds.

#include "common/ImpressionQt.h"
#include "atlas/BaseEte.h"
#include "atlas/ManifesteSigne.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "langue_test.h"
#include "options/OptionsVoisins.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include "common/DossiersEchec.h"

#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace essai_ete_base {

namespace {

const QStringList kJeu = {"Ete11.idx", "Ete11.dat", "EteN11.idx", "EteN11FR.dat"};

void CopierJeu(const QString& source, const QString& cible)
{
    QDir().mkpath(cible);
    for (const QString& n : kJeu) {
        QFile::remove(cible + n);
        ASSERT_TRUE(QFile::copy(source + n, cible + n)) << n.toStdString();
    }
}

// The message of a failed update of the set named "x".
QString Echec() { return QString::fromUtf8("La mise à jour des fichiers x n'a pas pu être réalisée."); }

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The release process's signature of a set, with a key of the tests' own: the private key in a
// folder of the test process, its public half trusted by the program for the tests.
struct CleEssai {
    CleEssai()
    {
        cle = dossier.filePath(QStringLiteral("cle.pem"));
        QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                      QStringLiteral("ed25519"), QStringLiteral("-out"), cle});
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("pkey"), QStringLiteral("-in"), cle, QStringLiteral("-pubout"),
                 QStringLiteral("-outform"), QStringLiteral("DER")});
        p.waitForFinished();
        publique = p.readAllStandardOutput().right(32);
    }
    // Signs the set of `dossier` as the release process does (its own script).
    bool Signer(const QString& jeu) const
    {
        return QProcess::execute(QStringLiteral("bash"),
                                 {QStringLiteral(VELMOR_SOURCE_DIR "/scripts/signer_ete.sh"), jeu, cle}) == 0;
    }
    QTemporaryDir dossier;
    QString cle;
    QByteArray publique;
};

const CleEssai& Cle()
{
    static const CleEssai c;
    return c;
}

class BaseEteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Cle().publique.size(), 32) << "openssl makes the tests' signing key";
        ASSERT_TRUE(langue.charge());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
        donnees = QStringLiteral(VELMOR_DATA_DIR);
        DossierDocuments = docs.path() + "/";
        cible = DossierDocuments + "Velmor_Dat/";
        CopierJeu(donnees, serveur.path() + "/");
        ASSERT_TRUE(Cle().Signer(serveur.path()));
        ManifesteSigne::DefinirClePublique(Cle().publique);
        CodeDemarrage = 0;
        BaseEte::InstallerTelechargeur([this](const QString& adresse, const QString& chemin, qint64 limiteTaille) {
            ++appels;
            limites[adresse.mid(adresse.lastIndexOf(u'/') + 1)] = limiteTaille;
            if (horsLigne) return false;
            const QString nom = adresse.mid(adresse.lastIndexOf(u'/') + 1);
            QFile::remove(chemin);
            // A limit of the size of each file stands for a full target folder: the download's
            // own folder lies elsewhere, with room, so the limit is lifted while it is written.
            const bool limite = plein && !plein->realDevice();
            if (limite) plein->relacher();
            const bool ok = QFile::copy(serveur.path() + "/" + nom, chemin);
            if (limite) plein->fill(librePlein);
            return ok;
        });
    }
    void TearDown() override
    {
        BaseEte::InstallerTelechargeur({});
        ManifesteSigne::DefinirClePublique({});
        CodeDemarrage = 0;
    }
    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir reglages, docs, serveur;
    QString donnees, cible;
    int appels = 0;
    QMap<QString, qint64> limites;   // the size limit asked for each file
    bool horsLigne = false;
    essai_echec::DossierPlein* plein = nullptr;   // the target folder's full device, if any
    qint64 librePlein = 0;
};

TEST_F(BaseEteTest, GeneratedSetParses)
{
    QString raison;
    EXPECT_TRUE(BaseEte::JeuComplet(donnees, &raison)) << raison.toStdString();
}

TEST_F(BaseEteTest, DamagedSetsDoNotParse)
{
    const QString s = serveur.path() + "/";
    QFile dat(s + "Ete11.dat");
    ASSERT_TRUE(dat.resize(dat.size() - 6 * 1000));   // cut short
    EXPECT_FALSE(BaseEte::JeuComplet(s));
    CopierJeu(donnees, s);
    QFile idx(s + "Ete11.idx");
    ASSERT_TRUE(idx.resize(idx.size() - 8));   // no end marker
    EXPECT_FALSE(BaseEte::JeuComplet(s));
    CopierJeu(donnees, s);
    QFile::remove(s + "EteN11.idx");
    EXPECT_FALSE(BaseEte::JeuComplet(s));
}

TEST_F(BaseEteTest, ReplacementKeepsTheOldFiles)
{
    QDir().mkpath(cible);
    for (const QString& n : kJeu) {
        QFile f(cible + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    Messages::Enregistreur boites;
    EXPECT_TRUE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11", "\"Heure d'Eté\"", QString()));
    EXPECT_EQ(appels, 6);   // the signed list, its signature and the four files
    for (const QString& n : kJeu) {
        EXPECT_EQ(Lire(cible + n), Lire(donnees + n)) << n.toStdString();
        EXPECT_EQ(Lire(cible + n + ".Bak"), QByteArray("ancien")) << n.toStdString();
    }
    EXPECT_EQ(boites.textes,
              QStringList{QString::fromUtf8("La mise à jour des fichiers \"Heure d'Eté\" a été effectuée avec "
                                            "succés.")});
}

TEST_F(BaseEteTest, IncompleteOrFailedDownloadsChangeNothing)
{
    CopierJeu(donnees, cible);
    const QByteArray avant = Lire(cible + "Ete11.dat");
    // A damaged data file on the server: everything arrives, nothing is replaced.
    QFile dat(serveur.path() + "/Ete11.dat");
    ASSERT_TRUE(dat.resize(dat.size() - 600));
    {
        Messages::Enregistreur boites;
        EXPECT_FALSE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11/", "x", QString()));
        EXPECT_EQ(boites.textes, QStringList{Echec()});
    }
    EXPECT_EQ(Lire(cible + "Ete11.dat"), avant);
    EXPECT_FALSE(QFile::exists(cible + "Ete11.dat.Bak"));
    // No network: the program says so and keeps its data.
    horsLigne = true;
    {
        Messages::Enregistreur boites;
        EXPECT_FALSE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11/", "x", QString()));
        EXPECT_EQ(boites.textes, QStringList{Echec()});
    }
    EXPECT_EQ(Lire(cible + "Ete11.dat"), avant);
    // Only HTTPS is used.
    horsLigne = false;
    appels = 0;
    {
        Messages::Enregistreur boites;
        EXPECT_FALSE(BaseEte::TelechargerFichiers("http://serveur.invalid/v11/", "x", QString()));
    }
    EXPECT_EQ(appels, 0);
}

// The set is the one the release signed, file by file: a file changed on the server (even one
// that still parses), a list signed by another key, a list that leaves a file out, or a list
// changed after its signature: nothing is replaced, the installed set stays byte for byte.
TEST_F(BaseEteTest, OnlyTheSignedSetReplacesTheInstalledOne)
{
    CopierJeu(donnees, cible);
    QMap<QString, QByteArray> avant;
    for (const QString& n : kJeu) avant[n] = Lire(cible + n);
    const QString s = serveur.path() + "/";
    auto changer = [](const QString& chemin, qint64 position) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(position);
        char c = 0;
        f.getChar(&c);
        f.seek(position);
        f.putChar(char(c ^ 0x20));
    };
    struct Cas {
        const char* quoi;
        std::function<void()> preparer;
    } const cas[] = {
        {"a notes file changed by one byte", [&] { changer(s + "EteN11FR.dat", 100); }},
        {"a list signed by another key",
         [&] {
             CleEssai autre;
             ASSERT_TRUE(autre.Signer(serveur.path()));
         }},
        {"a list without the data file",
         [&] {
             QFile f(s + "Manifeste.txt");
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             QByteArray t;
             for (const QByteArray& l : f.readAll().split('\n'))
                 if (!l.endsWith("Ete11.dat") && !l.isEmpty()) t += l + '\n';
             f.close();
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(t);
         }},
        {"a list changed after its signature", [&] { changer(s + "Manifeste.txt", 3); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        CopierJeu(donnees, s);
        ASSERT_TRUE(Cle().Signer(serveur.path()));
        c.preparer();
        Messages::Enregistreur boites;
        EXPECT_FALSE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11/", "x", QString()));
        EXPECT_EQ(boites.textes, QStringList{Echec()});
        for (const QString& n : kJeu) {
            EXPECT_EQ(Lire(cible + n), avant[n]) << n.toStdString();
            EXPECT_FALSE(QFile::exists(cible + n + ".Bak")) << n.toStdString();
        }
    }
    // The same served set, signed again: accepted.
    CopierJeu(donnees, s);
    ASSERT_TRUE(Cle().Signer(serveur.path()));
    Messages::Enregistreur boites;
    EXPECT_TRUE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11/", "x", QString()));
}

// The list carries the release's version and day; one older than the installed set's list (kept
// beside the set at each update) is refused, the same or a newer one is taken. Each file is asked
// with a size limit, and a file beyond it is refused whatever the transfer brought.
TEST_F(BaseEteTest, AnOlderListOrAnOversizedFileIsRefused)
{
    const QString s = serveur.path() + "/";
    const QByteArray avantVersion = qgetenv("VERSION");
    const auto signer = [&](const char* version) {
        qputenv("VERSION", version);
        CopierJeu(donnees, s);
        ASSERT_TRUE(Cle().Signer(serveur.path()));
    };
    {
        signer("20");
        Messages::Enregistreur boites;
        ASSERT_TRUE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11/", "x", QString()));
        EXPECT_TRUE(Lire(cible + "Manifeste.txt")
                        .startsWith("# version 20 " +
                                    QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate).toLatin1() + "\n"));
        EXPECT_EQ(limites.value("Manifeste.txt"), 65536);
        EXPECT_EQ(limites.value("Manifeste.sig"), 64);
        EXPECT_EQ(limites.value("Ete11.dat"), BaseEte::TailleMaxFichierEte);
    }
    QMap<QString, QByteArray> avant;
    for (const QString& n : kJeu) avant[n] = Lire(cible + n);
    const auto refuse = [&](const char* quoi) {
        SCOPED_TRACE(quoi);
        Messages::Enregistreur boites;
        EXPECT_FALSE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11/", "x", QString()));
        EXPECT_EQ(boites.textes, QStringList{Echec()});
        for (const QString& n : kJeu) EXPECT_EQ(Lire(cible + n), avant[n]) << n.toStdString();
        EXPECT_TRUE(Lire(cible + "Manifeste.txt").startsWith("# version 20 "));
    };
    signer("19");
    refuse("an older list");
    // A list of the old form, without its version line, even well signed.
    CopierJeu(donnees, s);
    {
        QProcess p;
        p.setWorkingDirectory(serveur.path());
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("sha256sum Ete11.idx Ete11.dat EteN11.idx EteN11*.dat > "
                                                      "Manifeste.txt && openssl pkeyutl -sign -inkey ") +
                                           Cle().cle + QStringLiteral(" -rawin -in Manifeste.txt -out Manifeste.sig")});
        ASSERT_TRUE(p.waitForFinished());
        ASSERT_EQ(p.exitCode(), 0);
    }
    refuse("a list without its version");
    const qint64 taille = BaseEte::TailleMaxFichierEte;
    BaseEte::TailleMaxFichierEte = QFileInfo(donnees + "Ete11.dat").size() - 1;
    signer("21");
    refuse("a data file one byte over the limit");
    BaseEte::TailleMaxFichierEte = taille;
    signer("20");
    {
        Messages::Enregistreur boites;
        EXPECT_TRUE(BaseEte::TelechargerFichiers("https://serveur.invalid/v11/", "x", QString()));
    }
    if (avantVersion.isNull()) qunsetenv("VERSION");
    else qputenv("VERSION", avantVersion);
}

// The whole road over HTTPS, from a local server with a certificate of the test's own
// authority: a good set replaces the installed one; a tampered file is refused.
TEST_F(BaseEteTest, AnUpdateFromALocalHttpsServer)
{
    const QString cert = serveur.path() + "/../cert-" + QString::number(QCoreApplication::applicationPid()) + ".pem";
    const QString cleTls = cert + ".key";
    if (QProcess::execute(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
                           "-addext", "subjectAltName=DNS:localhost", "-keyout", cleTls, "-out", cert}) != 0)
        GTEST_SKIP() << "openssl is needed";
    QProcess https;
    https.setWorkingDirectory(serveur.path());
    https.start(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import http.server,ssl,sys\n"
                                "s=http.server.HTTPServer(('127.0.0.1',0),http.server.SimpleHTTPRequestHandler)\n"
                                "c=ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER);c.load_cert_chain(sys.argv[1],sys.argv[2])\n"
                                "s.socket=c.wrap_socket(s.socket,server_side=True)\n"
                                "print(s.server_address[1],flush=True);s.serve_forever()\n"),
                 cert, cleTls});
    // A loaded machine may take seconds to start the interpreter; the wait ends at its first line.
    ASSERT_TRUE(https.waitForReadyRead(60000)) << qPrintable(QString::fromUtf8(https.readAllStandardError()));
    const QString adresse =
        QStringLiteral("https://localhost:%1/").arg(QString::fromLatin1(https.readLine()).trimmed());
    BaseEte::InstallerTelechargeur({});   // the program's own transfer
    BaseEte::AutoritesSupplementaires = cert;
    QDir().mkpath(cible);
    for (const QString& n : kJeu) {
        QFile f(cible + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    {
        QFile f(serveur.path() + "/Ete11.idx");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(10);
        f.putChar('\x7f');
    }
    {
        Messages::Enregistreur boites;
        EXPECT_FALSE(BaseEte::TelechargerFichiers(adresse, "x", QString()));
    }
    for (const QString& n : kJeu) EXPECT_EQ(Lire(cible + n), QByteArray("ancien")) << n.toStdString();
    CopierJeu(donnees, serveur.path() + "/");
    ASSERT_TRUE(Cle().Signer(serveur.path()));
    {
        Messages::Enregistreur boites;
        EXPECT_TRUE(BaseEte::TelechargerFichiers(adresse, "x", QString()));
    }
    for (const QString& n : kJeu) EXPECT_EQ(Lire(cible + n), Lire(donnees + n)) << n.toStdString();
    BaseEte::AutoritesSupplementaires.clear();
    https.kill();
    https.waitForFinished();
    QFile::remove(cert);
    QFile::remove(cleTls);
}

TEST_F(BaseEteTest, CheckWithoutStartCodeBuildsTheList)
{
    DossierEte = donnees;
    NomFrance = Ressources::Texte(9076);
    Messages::Enregistreur boites;
    S0A::VerifierBaseEte(false);
    EXPECT_TRUE(boites.textes.isEmpty());
    EXPECT_GT(NombrePaysEte, 500);
    EXPECT_GT(DateDonneesEte, 9000);   // the file was made by this build
}

TEST_F(BaseEteTest, AgeCheckOfStartCode967)
{
    CopierJeu(donnees, cible);
    DossierEte = cible;
    DossierProgramme = cible;
    CodeDemarrage = 967;
    const auto memo = [](int jours) {
        RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, "Ete",
                                QDate::currentDate().addDays(-jours).toString("MM-dd-yyyy"));
    };
    const QStringList question{
        QString::fromUtf8("Voulez-vous mettre à jour vos fichiers \"Heure d'Eté\" par Internet ?")};
    // Data files of equal dates, 200 days old.
    for (const QString& n : {QStringLiteral("Ete11.idx"), QStringLiteral("Ete11.dat")}) {
        QFile f(cible + n);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-200), QFileDevice::FileModificationTime));
    }
    static int bips = 0;
    bips = 0;
    OptionsVoisins::services.Bip = [] { ++bips; };
    memo(100);
    {
        Messages::Enregistreur boites(Messages::Reponse::Non);
        S0A::VerifierBaseEte(false);
        EXPECT_TRUE(boites.textes.isEmpty());
        EXPECT_EQ(bips, 0);
    }
    memo(183);
    {
        Messages::Enregistreur boites(Messages::Reponse::Non);
        S0A::VerifierBaseEte(false);
        // A beep, then the question, not text 1452.
        EXPECT_EQ(boites.textes, question);
        EXPECT_EQ(bips, 1);
    }
    OptionsVoisins::services.Bip = nullptr;
    // Answering No postpones the next offer: today's date is the new reference.
    {
        Messages::Enregistreur boites(Messages::Reponse::Non);
        S0A::VerifierBaseEte(false);
        EXPECT_TRUE(boites.textes.isEmpty());
        S0A::VerifierBaseEte(true);   // forced: asked all the same
        EXPECT_EQ(boites.textes, question);
    }
    // An empty setting takes the date of the data file as the reference.
    RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, "Ete", "");
    {
        Messages::Enregistreur boites(Messages::Reponse::Non);
        S0A::VerifierBaseEte(false);
        EXPECT_EQ(boites.textes, question);
    }
    EXPECT_EQ(RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, "Ete"),
              QDate::currentDate().toString("MM-dd-yyyy"));
    // Yes: while the files come, the busy window says "Téléchargement..." and closes afterwards;
    // the update dialog, which has its own bar, shows none. The server answers nothing here.
    BaseEte::InstallerTelechargeur([](const QString&, const QString&, qint64) { return false; });
    static QStringList attentes;
    ServicesDialogues.AfficherAttente = [](const QString& legende, const QString&, double) { attentes << legende; };
    ServicesDialogues.FermerAttente = [] { attentes << QStringLiteral("closed"); };
    for (const bool dialogue : {false, true}) {
        SCOPED_TRACE(dialogue);
        attentes.clear();
        MiseAJourDialogue = dialogue;
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        S0A::VerifierBaseEte(true);
        EXPECT_EQ(attentes, dialogue ? QStringList{}
                                     : (QStringList{QString::fromUtf8("Téléchargement..."), QStringLiteral("closed")}));
    }
    MiseAJourDialogue = false;
    ServicesDialogues.AfficherAttente = nullptr;
    ServicesDialogues.FermerAttente = nullptr;
    BaseEte::InstallerTelechargeur(nullptr);
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
}

}  // namespace

namespace {

TEST_F(BaseEteTest, FullDeviceDuringTheReplacementKeepsTheOldSet)
{
    essai_echec::DossierPlein disque(4 << 20);
    if (!disque.ready()) GTEST_SKIP() << disque.reason().toStdString();
    DossierDocuments = disque.path();
    cible = DossierDocuments + "Velmor_Dat/";
    QDir().mkpath(cible);
    qint64 taille = 0;
    for (const QString& n : kJeu) {
        QFile f(cible + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray ancien = "ancien " + n.toLatin1();
        ASSERT_EQ(f.write(ancien), ancien.size());
        taille += QFileInfo(donnees + n).size();
    }
    // Room for about two thirds of the new set; with a limit of each file's size, for half of the
    // largest file.
    qint64 plusGrand = 0;
    for (const QString& n : kJeu) plusGrand = std::max(plusGrand, QFileInfo(donnees + n).size());
    plein = &disque;
    librePlein = disque.realDevice() ? taille * 2 / 3 : plusGrand / 2;
    ASSERT_TRUE(disque.fill(librePlein));
    Messages::Enregistreur boites;
    const bool ok = BaseEte::TelechargerFichiers("https://serveur.invalid/v11", "x", QString());
    disque.relacher();
    plein = nullptr;
    EXPECT_FALSE(ok);
    EXPECT_EQ(boites.textes, QStringList{Echec()});
    for (const QString& n : kJeu) {
        EXPECT_EQ(Lire(cible + n), "ancien " + n.toLatin1()) << n.toStdString();
        EXPECT_FALSE(QFile::exists(cible + n + ".new")) << n.toStdString();
    }
}

}  // namespace

}  // namespace essai_ete_base
