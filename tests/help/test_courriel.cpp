// E-mail of results: what the dialog accepts (addresses, port, title), the provider table that
// proposes a server, the message as it travels (escaped HTML body, clean attachment name), and
// the whole path from the command layer's e-mail through the dialog to a local SMTP sink on
// 127.0.0.1 with STARTTLS and a test authority: the message arrives with its attachment, title
// and body; a wrong password and a server without TLS are told and nothing is deleted; the
// password never travels before TLS.
#include "core/Blowfish.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "core/DialoguesCommuns.h"
#include "help/Courriel.h"
#include "help/forms/FrmEMail.h"
#include "help/forms/InstallationAide.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace essai_courriel {

namespace {

QString Donnees(const QString& nom) { return QStringLiteral(VELMOR_DONNEES_AIDE) + nom; }

}  // namespace

TEST(Courriel, AddressesAsTheDialogAcceptsThem)
{
    struct Cas {
        const char* adresse;
        bool valide;
    } const cas[] = {
        {"a@b.c", true},          {"anne.martin@example.org", true}, {"@example.org", false},
        {"anne@example", false},  {"anne.martin@", false},           {"anne@.", true},
        {"", false},              {"an ne@example.org", false},      {"anne@example.org\r\nBcc: x@y.z", false},
        {"<anne@example.org>", false}, {"a@b.c,d@e.f", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.adresse);
        EXPECT_EQ(Courriel::AdresseValide(QString::fromLatin1(c.adresse)), c.valide);
    }
    EXPECT_FALSE(Courriel::SansSautDeLigne(QStringLiteral("Title\nBcc: x@y.z")));
    EXPECT_FALSE(Courriel::SansSautDeLigne(QStringLiteral("Title\r")));
    EXPECT_TRUE(Courriel::SansSautDeLigne(QStringLiteral("Thème natal")));
}

// The shipped table reads whole; a sender's domain in any case finds its row; a domain not in it
// has no server and port 25. Sources of the rows: the providers' published settings.
TEST(Courriel, TheShippedProviderTableProposesServerAndPort)
{
    ASSERT_TRUE(Courriel::ChargerFournisseurs(Donnees(QStringLiteral("FournisseursSmtp.tsv"))));
    struct Cas {
        const char* adresse;
        const char* serveur;
        int port;
    } const cas[] = {
        {"anne@GMAIL.com", "smtp.gmail.com", 465},          {"anne@googlemail.com", "smtp.gmail.com", 465},
        {"anne@orange.fr", "smtp.orange.fr", 465},          {"anne@gmx.net", "mail.gmx.net", 587},
        {"anne@Outlook.COM", "smtp-mail.outlook.com", 587}, {"anne@example.org", "?", 25},
        {"gmail.com", "smtp.gmail.com", 465},               {"", "?", 25},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.adresse);
        EXPECT_EQ(Courriel::ServeurSmtp(QString::fromLatin1(c.adresse)), QString::fromLatin1(c.serveur));
        EXPECT_EQ(Courriel::PortSmtp(QString::fromLatin1(c.adresse)), c.port);
    }
}

TEST(Courriel, AFaultyProviderLineIsNamedAndNothingIsTaken)
{
    struct Cas {
        const char* texte;
        const char* erreur;
    } const cas[] = {
        {"a.com\tsmtp\t465\nb.com\tsmtp", "line 2: three fields separated by tabs expected"},
        {"a.com\tsmtp\t0", "line 1: the port is not a number from 1 to 65535"},
        {"a.com\tsmtp\tabc", "line 1: the port is not a number from 1 to 65535"},
        {"a.com\tsmtp\t465\nA.com\tmail\t587", "line 2: the domain is listed twice"},
        {"a\tsmtp\t465", "line 1: the domain is not a domain name"},
        {"a.com\tsmtp .x.com\t465", "line 1: the server rule is neither smtp, mail nor a server name"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        QString erreur;
        EXPECT_TRUE(Courriel::LireFournisseurs(QString::fromLatin1(c.texte), &erreur).isEmpty());
        EXPECT_EQ(erreur, QString::fromLatin1(c.erreur));
    }
    QString erreur = QStringLiteral("x");
    EXPECT_EQ(Courriel::LireFournisseurs(QStringLiteral("# comment\r\n\r\nx.org\tsmtp.y.org\t587\r\n"), &erreur).size(),
              1);
    EXPECT_TRUE(erreur.isEmpty());
}

TEST(Courriel, PortTyped)
{
    struct Cas {
        const char* texte;
        int port;
    } const cas[] = {{"", 25}, {"abc", 25}, {"0", 25}, {"587", 587}, {" 465 ", 465}, {"586.6", 587},
                     {"-5", 25}, {"70000", 25}, {"1e3", 1000}, {"nan", 25}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Courriel::PortDepuisTexte(QString::fromLatin1(c.texte)), c.port);
    }
}

// The body travels as HTML: the user's text escaped, every line break a <br>; the subject and
// the attachment's name in UTF-8; the attachment's name clean of path and separators.
TEST(Courriel, TheMessageAsItTravels)
{
    EXPECT_EQ(Courriel::CorpsHtml(QStringLiteral("Sun <Leo> & Moon\r\nline\nend\rlast")),
              QStringLiteral("Sun &lt;Leo&gt; &amp; Moon<br>line<br>end<br>last"));
    EXPECT_EQ(Courriel::NomPieceJointe(QStringLiteral("/tmp/x/Anne: \"natal\"?.jpg")),
              QStringLiteral("Anne_ _natal__.jpg"));
    EXPECT_EQ(Courriel::NomPieceJointe(QStringLiteral("../..")), QStringLiteral("Velmor"));
    Courriel::Envoi e;
    e.expediteur = QStringLiteral("anne@example.org");
    e.destinataire = QStringLiteral("paul@example.org");
    e.sujet = QStringLiteral("Thème natal");
    e.corps = QStringLiteral("<b>x</b>");
    e.pieceJointe = QStringLiteral("/tmp/Thème.jpg");
    const QByteArray m = Courriel::ComposerMessage(
        e, QByteArray("JPEG"), QStringLiteral("Tue, 15 Dec 2026 10:00:00 +0000"), QStringLiteral("id1"));
    EXPECT_TRUE(m.contains("Subject: =?UTF-8?B?" + QStringLiteral("Thème natal").toUtf8().toBase64() + "?=\r\n"));
    EXPECT_TRUE(m.contains("To: <paul@example.org>\r\n"));
    EXPECT_TRUE(m.contains("filename=\"=?UTF-8?B?" + QStringLiteral("Thème.jpg").toUtf8().toBase64() + "?=\""));
    EXPECT_TRUE(m.contains(QByteArray("JPEG").toBase64() + "\r\n"));
    const QByteArray corps = QStringLiteral("<html><body>&lt;b&gt;x&lt;/b&gt;</body></html>").toUtf8().toBase64();
    EXPECT_TRUE(m.contains(corps));
    // A subject with a line break never reaches the server.
    e.sujet = QStringLiteral("x\r\nBcc: z@example.org");
    e.serveur = QStringLiteral("localhost");
    EXPECT_NE(Courriel::EnvoyerMessage(e).code, 0);
    e.sujet = QStringLiteral("x");
    e.serveur = QStringLiteral("?");
    EXPECT_EQ(Courriel::EnvoyerMessage(e).code, 1);
}

namespace {

// A local SMTP sink with its own certificate authority, and the program's e-mail installed by
// the help's installer; the secret store answered in memory (no desktop session here).
class EnvoiCourriel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            GTEST_SKIP() << "openssl and python3 are needed for the SMTP sink";
        m_avantProgramme = DossierProgramme;
        m_avantTemp = DossierTemp;
        DossierProgramme = QStringLiteral(VELMOR_DONNEES_AIDE);
        DossierTemp = m_dossier.path() + QStringLiteral("/temp/");
        QDir().mkpath(DossierTemp);
        Ressources::DefinirDossiersBibliotheques({QStringLiteral(VELMOR_DONNEES_AIDE)});
        LangueCourante = 2;
        CodeLangueTexte = QStringLiteral("US");
        Ressources::ChargerLangue(true);
        AideFenetres::Installer();
        m_coffre.clear();
        EMail::Coffre.Lire = [this](const QString& compte) { return m_coffre.value(compte); };
        EMail::Coffre.Ecrire = [this](const QString& compte, const QString& m, QString& raison) {
            if (m_reponseCoffre != EMail::EcritureCoffre::Ecrit) {
                raison = QStringLiteral("the keyring is locked");
                return m_reponseCoffre;
            }
            m_coffre[compte] = m;
            return EMail::EcritureCoffre::Ecrit;
        };
        // A certificate for "localhost" signed by nothing but itself: the test trusts it alone.
        const QString cle = Chemin(QStringLiteral("cle.pem")), cert = Chemin(QStringLiteral("cert.pem"));
        ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                     QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                                     QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost"),
                                     QStringLiteral("-keyout"), cle, QStringLiteral("-out"), cert}),
                  0);
        EMail::AutoritesSupplementaires = cert;
        Fichiers[111].clear();
        NomSlot[0] = QStringLiteral("Anne Martin");
        EcrireCompte({});
    }
    void TearDown() override
    {
        if (m_puits.state() != QProcess::NotRunning) {
            m_puits.kill();
            m_puits.waitForFinished();
        }
        EMail::AutoritesSupplementaires.clear();
        Ressources::ChargerLangue(false);
        Ressources::DefinirDossiersBibliotheques({});
        if (!m_avantProgramme.isNull()) DossierProgramme = m_avantProgramme;
        if (!m_avantTemp.isNull()) DossierTemp = m_avantTemp;
    }
    QString Chemin(const QString& nom) const { return m_dossier.filePath(nom); }
    static void EcrireCompte(const EMail::Compte& c) { EMail::EcrireCompte(c); }

    // Starts the sink; its port.
    int Demarrer(bool tls)
    {
        QStringList args = {QStringLiteral(VELMOR_SOURCE_DIR "/tests/help/puits_smtp.py"),
                            QStringLiteral("--utilisateur"), QStringLiteral("anne@example.org"),
                            QStringLiteral("--mot-de-passe"), QStringLiteral("s3cret"),
                            QStringLiteral("--sortie"), Chemin(QStringLiteral("recu")),
                            QStringLiteral("--journal"), Chemin(QStringLiteral("journal"))};
        if (tls)
            args << QStringLiteral("--certificat") << Chemin(QStringLiteral("cert.pem")) << QStringLiteral("--cle")
                 << Chemin(QStringLiteral("cle.pem"));
        else args << QStringLiteral("--sans-tls");
        m_puits.start(QStringLiteral("python3"), args);
        if (!m_puits.waitForReadyRead(10000)) return 0;
        return QString::fromLatin1(m_puits.readLine()).trimmed().toInt();
    }

    // The command layer's e-mail of a file, the dialog answered by `remplir`, then OK.
    QStringList Envoyer(const QString& fichier, std::function<void(FrmEMail&)> remplir)
    {
        Messages::Enregistreur messages;
        QTimer::singleShot(0, [remplir] {
            auto* d = qobject_cast<FrmEMail*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            remplir(*d);
            d->CmdOp[0]->click();
        });
        ServicesDispatch.EnvoyerParEmail(fichier, QStringLiteral("Sun in Leo\r\nMoon <Aries> & more"));
        return messages.textes;
    }

    QByteArray Recu(int n) const
    {
        QFile f(Chemin(QStringLiteral("recu.%1").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString Piece()
    {
        const QString chemin = DossierTemp + QStringLiteral("Anne Martin.jpg");
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write("\xFF\xD8 chart picture");
        return chemin;
    }

    QTemporaryDir m_dossier;
    QProcess m_puits;
    QMap<QString, QString> m_coffre;
    EMail::EcritureCoffre m_reponseCoffre = EMail::EcritureCoffre::Ecrit;
    QString m_avantProgramme, m_avantTemp;
};

}  // namespace

TEST_F(EnvoiCourriel, ATableSentThroughStartTlsArrivesWithItsAttachmentTitleAndBody)
{
    const int port = Demarrer(true);
    ASSERT_GT(port, 0);
    const QString piece = Piece();
    // While the message travels, the busy window reads "Please wait...".
    QStringList attente;
    const auto majAttente = ServicesDialogues.MettreAJourAttente;
    ServicesDialogues.MettreAJourAttente = [&](const QString&, const QString& libelle, double) { attente << libelle; };
    const QStringList messages = Envoyer(piece, [port](FrmEMail& d) {
        // Nothing stored: the sender's fields start open, the title is the chart's name.
        EXPECT_TRUE(d.ChkFrom->isChecked());
        EXPECT_TRUE(d.EMailAdr[0]->isEnabled());
        EXPECT_EQ(d.Titre->text(), QStringLiteral("Anne Martin"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Send an Email"));
        d.EMailAdr[0]->setText(QStringLiteral("anne@example.org"));
        d.TxtPass->setText(QStringLiteral("s3cret"));
        d.TxtSMTP->setText(QStringLiteral("localhost"));
        d.TxtPort->setText(QString::number(port));
        d.EMailAdr[1]->setText(QStringLiteral("paul@example.org"));
    });
    ServicesDialogues.MettreAJourAttente = majAttente;
    EXPECT_EQ(attente, QStringList{QStringLiteral("Please wait...")});
    EXPECT_EQ(messages, QStringList{QStringLiteral("Message sent")}) << messages.join(u'|').toStdString();
    const QByteArray recu = Recu(1);
    ASSERT_FALSE(recu.isEmpty());
    EXPECT_TRUE(recu.contains("Subject: Anne Martin\r\n"));
    EXPECT_TRUE(recu.contains("To: <paul@example.org>\r\n"));
    EXPECT_TRUE(recu.contains("filename=\"Anne Martin.jpg\""));
    // Base64 parts travel in lines of 76 characters.
    const QByteArray plat = QByteArray(recu).replace("\r\n", "");
    EXPECT_TRUE(plat.contains(QByteArray("\xFF\xD8 chart picture").toBase64()));
    EXPECT_TRUE(plat.contains(
        QStringLiteral("<html><body>Sun in Leo<br>Moon &lt;Aries&gt; &amp; more</body></html>").toUtf8().toBase64()));
    // Nothing of the login before TLS; the account kept (the password in the secret store, never
    // in the settings), the recipient remembered.
    QFile journal(Chemin(QStringLiteral("journal")));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray clair = journal.readAll();
    EXPECT_TRUE(clair.contains("STARTTLS"));
    EXPECT_FALSE(clair.contains("AUTH"));
    EXPECT_EQ(m_coffre.value(QStringLiteral("anne@example.org")), QStringLiteral("s3cret"));
    EXPECT_EQ(RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Pass1"))
                  .trimmed(),
              QString());
    EXPECT_EQ(EMail::LireCompte().adresse, QStringLiteral("anne@example.org"));
    EXPECT_EQ(Fichiers[111], QStringLiteral("paul@example.org"));
    // The caller's file stays; the copy made for the message is gone.
    EXPECT_TRUE(QFile::exists(piece));
    EXPECT_EQ(QDir(DossierTemp).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});

    // The next message: the stored account starts closed and filled.
    Envoyer(piece, [](FrmEMail& d) {
        EXPECT_FALSE(d.ChkFrom->isChecked());
        EXPECT_FALSE(d.TxtPass->isEnabled());
        EXPECT_EQ(d.TxtPass->text(), QStringLiteral("s3cret"));
        EXPECT_EQ(d.EMailAdr[1]->text(), QStringLiteral("paul@example.org"));
    });
    EXPECT_FALSE(Recu(2).isEmpty());
}

TEST_F(EnvoiCourriel, AWrongPasswordOrAServerWithoutTlsIsToldAndNothingIsDeleted)
{
    struct Cas {
        bool tls;
        const char* motDePasse;
    } const cas[] = {{true, "wrong"}, {false, "s3cret"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tls);
        const int port = Demarrer(c.tls);
        ASSERT_GT(port, 0);
        const QString piece = Piece();
        const QStringList messages = Envoyer(piece, [&](FrmEMail& d) {
            d.EMailAdr[0]->setText(QStringLiteral("anne@example.org"));
            d.TxtPass->setText(QString::fromLatin1(c.motDePasse));
            d.TxtSMTP->setText(QStringLiteral("localhost"));
            d.TxtPort->setText(QString::number(port));
            d.EMailAdr[1]->setText(QStringLiteral("paul@example.org"));
        });
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Mail Error: ")));
        EXPECT_EQ(messages[1], QStringLiteral("The message was not sent.\nanne@example.org"));
        EXPECT_TRUE(Recu(1).isEmpty());
        EXPECT_TRUE(QFile::exists(piece));
        EXPECT_EQ(Fichiers[111], QString());
        if (!c.tls) {
            // The server offered no TLS: the password was never sent.
            QFile journal(Chemin(QStringLiteral("journal")));
            ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
            EXPECT_FALSE(journal.readAll().contains("AUTH"));
        }
        m_puits.kill();
        m_puits.waitForFinished();
    }
}

// The dialog as the user meets it: an invalid address turns its box orange and is refused; a
// valid sender's address proposes its provider's server and port; OK without a server stays.
TEST_F(EnvoiCourriel, TheDialogChecksAddressesAndProposesTheServer)
{
    Messages::Enregistreur messages;
    FrmEMail d;
    d.ChkFrom->setChecked(true);
    d.show();
    QApplication::setActiveWindow(&d);
    d.EMailAdr[0]->setText(QStringLiteral("anne@GMAIL.COM"));
    d.EMailAdr[0]->setFocus();
    d.EMailAdr[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.TxtSMTP->text(), QStringLiteral("smtp.gmail.com"));
    EXPECT_EQ(d.TxtPort->text(), QStringLiteral("465"));
    d.EMailAdr[1]->setText(QStringLiteral("paul@example"));
    d.TxtSMTP->clear();
    d.CmdOp[0]->click();
    EXPECT_EQ(messages.textes.value(0), QStringLiteral("Enter the name of the SMTP server"));
    EXPECT_TRUE(d.isVisible());
    d.TxtSMTP->setText(QStringLiteral("smtp.gmail.com"));
    d.CmdOp[0]->click();
    EXPECT_EQ(messages.textes.value(1), QStringLiteral("Enter a valid Email address"));
    EXPECT_TRUE(d.EMailAdr[1]->styleSheet().contains(QStringLiteral("255, 192, 128")));
    EXPECT_TRUE(d.isVisible());
    d.ChkPass->setChecked(true);
    EXPECT_EQ(d.TxtPass->echoMode(), QLineEdit::Normal);
    d.CmdOp[1]->click();
    EXPECT_TRUE(DialogueAnnule);
}

// A repeated command with no account stored: the desktop's mail program gets the title, the body,
// a copy of the file and the recipient, as separate arguments (no shell reads them).
TEST_F(EnvoiCourriel, WithoutAnAccountTheDesktopsMailProgramTakesTheMessage)
{
    const QString bin = Chemin(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString trace = Chemin(QStringLiteral("xdg-email.args"));
    QFile script(bin + QStringLiteral("/xdg-email"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n").arg(trace).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ':' + chemin);
    Fichiers[111] = QStringLiteral("paul@example.org");
    NomSlot[0] = QStringLiteral("Anne; rm -rf ~");
    QString message = QStringLiteral("Sun in Leo");
    EMail::EnvoyerParEmail(Piece(), message, true);
    qputenv("PATH", chemin);
    QFile f(trace);
    for (int i = 0; i < 300 && !f.exists(); ++i) QThread::msleep(10);
    QThread::msleep(100);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(args, (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Anne rm -rf"),
                                 QStringLiteral("--body"), QStringLiteral("Sun in Leo"), QStringLiteral("--attach"),
                                 DossierTemp + QStringLiteral("courriel/Anne Martin.jpg"),
                                 QStringLiteral("paul@example.org")}));
    EXPECT_FALSE(DialogueAnnule);
}

// The password an older version kept enciphered in the settings moves to the secret store at the
// first e-mail and leaves the settings; the dialog shows it filled.
TEST_F(EnvoiCourriel, AnOldEncipheredPasswordMovesToTheSecretStore)
{
    ASSERT_TRUE(Blowfish::InitCle(QStringLiteral("a test key")));
    EMail::EcrireCompte({QStringLiteral("anne@example.org"), QStringLiteral("localhost"), QStringLiteral("587")});
    RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Pass1"),
                            Blowfish::ChiffrerTexteHex(true, QStringLiteral("s3cret")));
    QString motDePasse;
    QTimer::singleShot(0, [&motDePasse] {
        auto* d = qobject_cast<FrmEMail*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        motDePasse = d->TxtPass->text();
        EXPECT_FALSE(d->ChkFrom->isChecked());
        d->CmdOp[1]->click();
    });
    QString message;
    EMail::EnvoyerParEmail(Piece(), message, false);
    EXPECT_EQ(motDePasse, QStringLiteral("s3cret"));
    EXPECT_EQ(m_coffre.value(QStringLiteral("anne@example.org")), QStringLiteral("s3cret"));
    EXPECT_EQ(RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Pass1")),
              QString());
}

// Without a secret store on the system the old enciphered password leaves the settings all the
// same, and the user is told to type it; a store that refuses it is reported, and the old value
// stays for the next try. Either way the dialog shows the password for this e-mail.
TEST_F(EnvoiCourriel, AnOldPasswordTheStoreDoesNotTakeIsReported)
{
    ASSERT_TRUE(Blowfish::InitCle(QStringLiteral("a test key")));
    struct Cas {
        EMail::EcritureCoffre reponse;
        bool ancienGarde;
        const char* message;
    };
    const Cas cas[] = {
        {EMail::EcritureCoffre::SansCoffre, false,
         "This system has no password store: your e-mail password is no longer kept in the settings. Type it in the "
         "sending dialog for each e-mail."},
        {EMail::EcritureCoffre::Echec, true,
         "The e-mail password could not be put in the system's password store (the keyring is locked). It stays in "
         "the settings and the program will try again at the next e-mail."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message);
        m_reponseCoffre = c.reponse;
        EMail::EcrireCompte({QStringLiteral("anne@example.org"), QStringLiteral("localhost"), QStringLiteral("587")});
        const QString chiffre = Blowfish::ChiffrerTexteHex(true, QStringLiteral("s3cret"));
        RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Pass1"),
                                chiffre);
        QString motDePasse;
        QTimer::singleShot(0, [&motDePasse] {
            auto* d = qobject_cast<FrmEMail*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            motDePasse = d->TxtPass->text();
            d->CmdOp[1]->click();
        });
        Messages::Enregistreur boites;
        QString message;
        EMail::EnvoyerParEmail(Piece(), message, false);
        EXPECT_EQ(motDePasse, QStringLiteral("s3cret"));
        EXPECT_EQ(boites.textes, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(m_coffre.isEmpty());
        EXPECT_EQ(
            RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Pass1"))
                .trimmed(),
            c.ancienGarde ? chiffre.trimmed() : QString());
    }
    m_reponseCoffre = EMail::EcritureCoffre::Ecrit;
}

// An attachment of exactly 9,500,000 bytes goes without a warning; one byte more asks first, and
// Cancel there sends nothing and leaves the file.
TEST_F(EnvoiCourriel, TheSizeWarningStartsAboveNineAndAHalfMillionBytes)
{
    const QString piece = Piece();
    for (const qint64 taille : {qint64(9'500'000), qint64(9'500'001)}) {
        SCOPED_TRACE(taille);
        ASSERT_TRUE(QFile::resize(piece, taille));
        Messages::Enregistreur boites(Messages::Reponse::Annuler);
        QString message;
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<FrmEMail*>(QApplication::activeModalWidget())) d->CmdOp[1]->click();
        });
        EMail::EnvoyerParEmail(piece, message, false);
        const bool averti =
            boites.textes.contains(QStringLiteral("Text is too long and may be rejected by some ISPs."));
        EXPECT_EQ(averti, taille > 9'500'000);
        if (averti) {
            EXPECT_EQ(boites.titres.value(0), QStringLiteral("Olvanta-PC"));
            EXPECT_FALSE(DialogueAnnule);
        }
        EXPECT_TRUE(QFile::exists(piece));
    }
}

}  // namespace essai_courriel
