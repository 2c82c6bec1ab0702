// The tools program as its user and the programs that start it meet it: the command line's mode
// and folder, the main program's folder, the stored language and the switches, the captions of
// the window by language and mode, the update question and page, the language dialog, the quit
// action of modes 7 and 8, the launcher of mode 1. Captions and messages are the program's own.
#include "core/AdressesWeb.h"
#include "core/RegKeys.h"
#include "toolsprogram/Revaru.h"
#include "toolsprogram/forms/FrmRevaru.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace essai_revaru {

namespace {

class RevaruTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_reglages.path());
        RegKeys::EcrireOption(QStringLiteral("Language"), QString());
        Effacer(QStringLiteral("Language"));
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "C");
    }
    static void Effacer(const QString& nom)
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VELMOR"),
                    QStringLiteral("Velmor11"));
        s.beginGroup(QStringLiteral("Options"));
        s.remove(nom);
    }
    static void EcrireBrut(const QString& nom, const QString& valeur)
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VELMOR"),
                    QStringLiteral("Velmor11"));
        s.beginGroup(QStringLiteral("Options"));
        s.setValue(nom, valeur);
    }
    QTemporaryDir m_reglages;
};

// A window that records what it would open and answers its questions.
struct Fenetre {
    explicit Fenetre(const QString& ligne, const QString& dossier = QStringLiteral("/opt/velmor"), bool oui = true)
        : f(ligne, dossier)
    {
        f.Demander = [this, oui](const QString& q) { questions << q; return oui; };
        f.Informer = [this](const QString& m) { messages << m; };
        f.OuvrirPage = [this](const QString& a) { pages << a; return ouvrir; };
        QObject::connect(&f, &FrmRevaru::Termine, [this] { termine = true; });
    }
    FrmRevaru f;
    QStringList questions, messages, pages;
    bool ouvrir = true;
    bool termine = false;
};

}  // namespace

// The command line of the programs that start the tools program: a mode, a space and a folder
// (Windows form with its drive letter, or a Linux path), a folder alone, switches beside them.
TEST(LigneRevaru, ModeAndFolder)
{
    struct Cas {
        const char* ligne;
        int mode;
        const char* dossier;
    } const cas[] = {
        {"7 C:\\Program Files\\Velmor11", 7, "C:\\Program Files\\Velmor11"},
        {"C:\\Velmor11", 0, "C:\\Velmor11"},
        {"8 /opt/velmor 11", 8, "/opt/velmor 11"},
        {"/home/anne/Velmor", 0, "/home/anne/Velmor"},
        {"1", 1, ""},
        {"6.6", 7, ""},                 // the whole line's value, rounded
        {"", 0, ""},
        {"/FR", 0, ""},                 // a switch is no folder
        {"15 /SP /srv/velmor", 15, "/srv/velmor"},
        {"abc 7", 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const Revaru::LigneCommande l = Revaru::LireLigneCommande(QString::fromUtf8(c.ligne));
        EXPECT_EQ(l.mode, c.mode);
        EXPECT_EQ(l.dossier, QString::fromUtf8(c.dossier));
    }
}

TEST(LigneRevaru, TheMainProgramsFolder)
{
    // Installed in a subfolder "Revaru" of the main program's folder: the parent.
    EXPECT_EQ(Revaru::DossierProgramme(QStringLiteral("/opt/velmor/Revaru"), QString()),
              QStringLiteral("/opt/velmor/"));
    EXPECT_EQ(Revaru::DossierProgramme(QStringLiteral("/opt/velmor/bin"), QString()),
              QStringLiteral("/opt/velmor/bin/"));
    // A folder of the command line wins, with its separator.
    EXPECT_EQ(Revaru::DossierProgramme(QStringLiteral("/opt/velmor/bin"), QStringLiteral("/srv/v")),
              QStringLiteral("/srv/v/"));
    EXPECT_EQ(Revaru::ProgrammePrincipal(QStringLiteral("/srv/v/")), QStringLiteral("/srv/v/Qor11"));
}

// The stored setting: a number, a two-letter code, nothing; the old spelling "language" read once.
TEST_F(RevaruTest, TheStoredLanguage)
{
    struct Cas {
        const char* stocke;
        int16_t langue;
    } const cas[] = {{"2", 2}, {"SP", 4}, {"it", 3}, {"", 0}, {"XX", 0}, {"1.6", 2}, {"abc", 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.stocke);
        EcrireBrut(QStringLiteral("Language"), QString::fromLatin1(c.stocke));
        EXPECT_EQ(Revaru::InitLangue(QString()), c.langue);
    }
    Effacer(QStringLiteral("Language"));
    EcrireBrut(QStringLiteral("language"), QStringLiteral("3"));
    EXPECT_EQ(Revaru::LangueStockee(), 3);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QStringLiteral("3"));
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("language")), QString());
    // A value under the one spelling outweighs a leftover of the old one, which goes.
    EcrireBrut(QStringLiteral("language"), QStringLiteral("1"));
    EXPECT_EQ(Revaru::LangueStockee(), 3);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("language")), QString());
}

// Switches in any case and order, also inside a word; the last one of the order /FR /US /IT /SP
// wins and is stored; a folder's path holds no switch.
TEST_F(RevaruTest, LanguageSwitches)
{
    struct Cas {
        const char* ligne;
        int16_t langue;
        const char* stocke;
    } const cas[] = {
        {"/FR /SP", 4, "4"},     {"/sp /fr", 4, "4"},   {"7 /it", 3, "3"},
        {"x/USx", 2, "2"},       {"", 0, ""},           {"8 /srv/spool", 0, ""},
        {"/FR /srv/italie", 1, "1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        Effacer(QStringLiteral("Language"));
        EXPECT_EQ(Revaru::InitLangue(QString::fromUtf8(c.ligne)), c.langue);
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QString::fromLatin1(c.stocke));
    }
}

// The window by language and mode: its caption, its buttons' captions and which of them show.
TEST_F(RevaruTest, TheWindowsCaptionsAndButtons)
{
    struct Cas {
        const char* ligne;
        const char* titre;
        const char* quitter;
        const char* maj;   // nullptr: hidden
    } const cas[] = {
        {"/FR", "Velmor Revaru v11.0", "Quitter", "Télécharger la mise à jour."},
        {"/US", "Velmor Tools v11.0", "Exit", "Download updates."},
        {"6 /IT", "VELMOR Utilità v11.0", "Esci", nullptr},
        {"7 /SP", "Herramientas Velmor v11.0", "Salir", nullptr},
        {"0 /SP", "Herramientas Velmor v11.0", "Salir", "Bajar actualizaciones."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        Fenetre w(QString::fromUtf8(c.ligne));
        w.f.show();
        EXPECT_EQ(w.f.windowTitle(), QString::fromUtf8(c.titre));
        EXPECT_EQ(w.f.CmdQui->text(), QString::fromUtf8(c.quitter));
        EXPECT_EQ(w.f.CmdMAJ->isVisible(), c.maj != nullptr);
        if (c.maj) {
            EXPECT_EQ(w.f.CmdMAJ->text(), QString::fromUtf8(c.maj));
        }
        // No uninstaller in the program folder, the language button kept hidden, the launcher
        // menu only in mode 1.
        EXPECT_FALSE(w.f.CmdSup->isVisible());
        EXPECT_FALSE(w.f.CmdLang->isVisible());
        EXPECT_EQ(w.f.Menus, nullptr);
        EXPECT_TRUE(w.f.CmdQui->isDefault());
    }
    // A stored German speaks English; nothing stored speaks the environment's language.
    EcrireBrut(QStringLiteral("Language"), QStringLiteral("5"));
    EXPECT_EQ(Fenetre(QString()).f.windowTitle(), QStringLiteral("Velmor Tools v11.0"));
    Effacer(QStringLiteral("Language"));
    qputenv("LANG", "it_IT.UTF-8");
    EXPECT_EQ(Fenetre(QString()).f.CmdQui->text(), QStringLiteral("Esci"));
}

// The update: the question (its first advice left out in mode 8), then the release page over
// https in the browser, after which the tools program ends. A page that cannot open says so and
// the window stays. In mode 8 the main program is started only when the page did not open.
TEST_F(RevaruTest, TheUpdateOpensTheReleasePageAndTheToolsProgramEnds)
{
    {
        Fenetre w(QStringLiteral("/US"));
        w.f.CmdMAJ->click();
        ASSERT_EQ(w.questions.size(), 1);
        EXPECT_EQ(w.questions[0],
                  QStringLiteral("Exit the program if it is now running.\n\n\n\nConnect your computer to the "
                                 "internet if this is not done automatically.\n\nContinue ?"));
        ASSERT_EQ(w.pages, QStringList{AdressesWeb::kMiseAJour});
        EXPECT_TRUE(w.pages[0].startsWith(QStringLiteral("https://")));
        EXPECT_TRUE(w.termine);
        EXPECT_TRUE(w.messages.isEmpty());
    }
    {
        Fenetre w(QStringLiteral("/FR"), QStringLiteral("/opt/velmor"), false);
        w.f.CmdMAJ->click();
        EXPECT_TRUE(w.pages.isEmpty());   // "No": nothing opens
        EXPECT_FALSE(w.termine);
    }
    {
        Fenetre w(QStringLiteral("/IT"));
        w.ouvrir = false;
        w.f.CmdMAJ->click();
        EXPECT_EQ(w.messages, QStringList{QStringLiteral(
                                  "L'aggiornamento non è possibile (problema con la connessione Internet).")});
        EXPECT_FALSE(w.termine);
    }
    // Mode 8, with a main program in the folder that leaves a mark when it starts.
    QTemporaryDir dossier;
    const QString marque = dossier.filePath(QStringLiteral("demarre"));
    QFile programme(Revaru::ProgrammePrincipal(dossier.path()));
    ASSERT_TRUE(programme.open(QIODevice::WriteOnly));
    programme.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marque).toUtf8());
    programme.close();
    programme.setPermissions(programme.permissions() | QFileDevice::ExeOwner);
    {
        // The page handed to the browser: the tools program ends, the main program is not started.
        Fenetre w(QStringLiteral("8 /SP"), dossier.path());
        w.f.Demarrer();
        ASSERT_EQ(w.questions.size(), 1);
        EXPECT_TRUE(w.questions[0].startsWith(QStringLiteral("\n\nConecte su PC")));
        EXPECT_EQ(w.pages.size(), 1);
        EXPECT_TRUE(w.termine);
        QThread::msleep(300);
        EXPECT_FALSE(QFile::exists(marque));
    }
    {
        // Refused: the failure text, then the quit action, which starts the main program.
        Fenetre w(QStringLiteral("8 /SP"), dossier.path());
        w.ouvrir = false;
        w.f.Demarrer();
        EXPECT_EQ(w.messages.size(), 1);
        EXPECT_TRUE(w.termine);
        for (int i = 0; i < 200 && !QFile::exists(marque); ++i) QThread::msleep(10);
        EXPECT_TRUE(QFile::exists(marque));
    }
}

// While the update is handed over, the progress window stands with the language's caption and
// an empty bar; each tick of the window's 2.5 s timer widens the bar by 2 % of the progress
// window, which starts again from nothing once wider than the window. The window goes with
// the hand-over, shown or refused.
TEST_F(RevaruTest, TheProgressWindowStandsWhileTheUpdateIsHandedOver)
{
    struct Cas {
        const char* ligne;
        const char* legende;
    } const cas[] = {
        {"/FR", "Téléchargement..."}, {"/US", "Downloading..."}, {"/IT", "Telecaricamento..."}, {"/SP", "Bajando..."}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        for (const bool ouvrir : {true, false}) {
            Fenetre w(QString::fromUtf8(c.ligne));
            EXPECT_EQ(w.f.Timer1->interval(), 2500);
            EXPECT_TRUE(w.f.Timer1->isActive());
            QString legende;
            QList<int> largeurs;
            bool visible = false;
            w.f.OuvrirPage = [&](const QString&) {
                FrmShape* p = w.f.Progression();
                if (!p) return ouvrir;
                visible = p->isVisible();
                legende = p->windowTitle();
                largeurs << p->LargeurBarre();
                for (int i = 0; i < 51; ++i) {
                    w.f.Tic();
                    largeurs << p->LargeurBarre();
                }
                EXPECT_FALSE(p->Lib->isVisible());
                return ouvrir;
            };
            w.f.CmdMAJ->click();
            EXPECT_TRUE(visible);
            EXPECT_EQ(legende, QString::fromUtf8(c.legende));
            ASSERT_EQ(largeurs.size(), 52);
            // 3510 twips are 234 pixels: 2 % is 4.68 pixels a tick; fifty ticks fill it, the
            // fifty-first starts again.
            EXPECT_EQ(largeurs[0], 0);
            EXPECT_EQ(largeurs[1], 4);
            EXPECT_EQ(largeurs[10], 46);
            EXPECT_EQ(largeurs[50], 234);
            EXPECT_EQ(largeurs[51], 0);
            EXPECT_EQ(w.f.Progression(), nullptr);
            EXPECT_EQ(w.termine, ouvrir);
        }
    }
}

// Mode 15 refuses a user who does not administer the computer, in a French box, and the tools
// program ends; an administrator, or any other mode (14 does not even ask), goes on.
TEST_F(RevaruTest, ModeFifteenRefusesAGuestAccount)
{
    struct Cas {
        const char* ligne;
        bool administrateur;
        bool accepte;
    } const cas[] = {
        {"15 /US", false, false}, {"15 /US", true, true}, {"14", false, true}, {"0 /IT", false, true},
        {"15", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        Fenetre w(QString::fromUtf8(c.ligne));
        int questions = 0;
        w.f.EstAdministrateur = [&] { ++questions; return c.administrateur; };
        EXPECT_EQ(w.f.AccepterCompte(), c.accepte);
        EXPECT_EQ(w.termine, !c.accepte);
        if (c.accepte) {
            EXPECT_TRUE(w.messages.isEmpty());
        } else {
            EXPECT_EQ(w.messages, QStringList{QStringLiteral("Ne fonctionne pas avec un compte invité")});
        }
        if (QByteArray(c.ligne).startsWith("14")) {
            EXPECT_EQ(questions, 0);
        }
    }
}

// Quitting in modes 7 and 8 starts the main program when it is there; without it, or in another
// mode, the tools program only ends.
TEST_F(RevaruTest, QuittingStartsTheMainProgramInModesSevenAndEight)
{
    QTemporaryDir dossier;
    const QString marque = dossier.filePath(QStringLiteral("demarre"));
    EXPECT_FALSE(Revaru::DemarrerProgrammePrincipal(7, dossier.path()));   // no main program
    QFile programme(Revaru::ProgrammePrincipal(dossier.path()));
    ASSERT_TRUE(programme.open(QIODevice::WriteOnly));
    programme.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marque).toUtf8());
    programme.close();
    programme.setPermissions(programme.permissions() | QFileDevice::ExeOwner);
    EXPECT_FALSE(Revaru::DemarrerProgrammePrincipal(0, dossier.path()));
    EXPECT_FALSE(Revaru::DemarrerProgrammePrincipal(6, dossier.path()));
    Fenetre w(QStringLiteral("7 ") + dossier.path());
    EXPECT_EQ(w.f.Dossier(), dossier.path() + u'/');
    w.f.CmdQui->click();
    EXPECT_TRUE(w.termine);
    for (int i = 0; i < 200 && !QFile::exists(marque); ++i) QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(marque));
}

// The uninstaller the installation left in the program folder ("unins000"): without it the
// button stays hidden; with it the button shows, captioned in the language, and starts it, after
// which the tools program ends so that the uninstaller can remove it. An uninstaller that cannot
// be started is told in the language and the window stays.
TEST_F(RevaruTest, TheUninstallButtonStartsTheUninstallerOfTheProgramFolder)
{
    QTemporaryDir dossier;
    const QString marque = dossier.filePath(QStringLiteral("desinstalle"));
    {
        Fenetre w(QStringLiteral("/FR ") + dossier.path());
        w.f.show();
        EXPECT_FALSE(w.f.CmdSup->isVisible());
    }
    QFile desinstallation(dossier.filePath(QStringLiteral("unins000")));
    ASSERT_TRUE(desinstallation.open(QIODevice::WriteOnly));
    desinstallation.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marque).toUtf8());
    desinstallation.close();
    // Not a program yet: still no button.
    EXPECT_TRUE(Revaru::CheminDesinstallation(dossier.path()).isEmpty());
    desinstallation.setPermissions(desinstallation.permissions() | QFileDevice::ExeOwner);
    {
        Fenetre w(QStringLiteral("/FR ") + dossier.path());
        w.f.show();
        ASSERT_TRUE(w.f.CmdSup->isVisible());
        EXPECT_EQ(w.f.CmdSup->text(), QStringLiteral("D\u00e9sinstaller le programme"));
        w.f.CmdSup->click();
        EXPECT_TRUE(w.termine);
        EXPECT_TRUE(w.messages.isEmpty());
        for (int i = 0; i < 200 && !QFile::exists(marque); ++i) QThread::msleep(10);
        EXPECT_TRUE(QFile::exists(marque));
    }
    {
        Fenetre w(QStringLiteral("/US ") + dossier.path());
        w.f.OuvrirProgramme = [](const QString&) { return false; };
        w.f.show();
        w.f.CmdSup->click();
        EXPECT_FALSE(w.termine);
        EXPECT_EQ(w.messages, QStringList{QStringLiteral("Unable to access the uninstallation program")});
    }
}

// The language dialog: four languages offered (German hidden), "&Exit" changes nothing, a choice
// is stored and read back, and only the language button's caption follows it.
TEST_F(RevaruTest, TheLanguageDialog)
{
    Fenetre w(QStringLiteral("/FR"));
    auto choisir = [&](int ligne) {
        QTimer::singleShot(0, [ligne] {
            auto* d = qobject_cast<LangueRevaru*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->Command1[2]->isVisible());   // Deutsch
            EXPECT_FALSE(d->Image1[2]->isVisible());
            // Centred on the screen.
            const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
            EXPECT_LE(std::abs(d->frameGeometry().center().x() - ecran.center().x()), 2);
            EXPECT_LE(std::abs(d->frameGeometry().center().y() - ecran.center().y()), 2);
            EXPECT_EQ(d->Command1[3]->text(), QStringLiteral("Italiano"));
            for (int n : {0, 1, 3, 4}) {
                EXPECT_TRUE(d->Image1[n]->isVisible()) << n;
            }
            if (ligne < 0) d->CmdCan->click();
            else d->Command1[ligne]->click();
        });
        w.f.ChoisirLangue();
    };
    choisir(-1);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QStringLiteral("1"));
    EXPECT_EQ(w.f.Langue(), 1);
    // Italian chosen is stored, but the switch /FR of the command line applies again on reading.
    choisir(3);
    EXPECT_EQ(w.f.Langue(), 1);
    Fenetre sansSwitch{QString()};
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<LangueRevaru*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Command1[4]->click();   // Español
    });
    sansSwitch.f.ChoisirLangue();
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QStringLiteral("4"));
    EXPECT_EQ(sansSwitch.f.Langue(), 4);
    EXPECT_EQ(sansSwitch.f.CmdLang->text(), QStringLiteral("Idioma"));
    // A flag chooses as its row's button does: the first row's flag is English.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<LangueRevaru*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Image1[0]->click();
    });
    sansSwitch.f.ChoisirLangue();
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QStringLiteral("2"));
    EXPECT_EQ(sansSwitch.f.CmdLang->text(), QStringLiteral("Language"));
    EXPECT_EQ(sansSwitch.f.CmdQui->text(), QStringLiteral("Quitter"));   // the start's language (French) stays
}

// Mode 1's menu writes the main program's launcher on the desktop once, never over another.
TEST_F(RevaruTest, TheLauncherMenuOfModeOne)
{
    QTemporaryDir bureau;
    Fenetre w(QStringLiteral("1 /opt/velmor 11"));
    ASSERT_NE(w.f.Menus, nullptr);
    w.f.DossierBureau = bureau.path();
    QAction* menu = w.f.Menus->findChild<QAction*>(QStringLiteral("menShortcut"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), QStringLiteral("Raccourci"));
    menu->trigger();
    QFile f(bureau.filePath(QStringLiteral("Velmor 11.desktop")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(texte.contains(QStringLiteral("Exec=\"/opt/velmor 11/Qor11\"\n")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Path=/opt/velmor 11\n")));
    EXPECT_TRUE(f.permissions() & QFileDevice::ExeOwner);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("mine");
    f.close();
    menu->trigger();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));
}

}  // namespace essai_revaru
