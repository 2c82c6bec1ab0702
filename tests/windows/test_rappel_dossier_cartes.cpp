// The reminder of backups and updates offered in the help menu of the main window, and the
// chart-folder check of the start-up under start codes 1 and 2 (the charts of an earlier version
// brought into the chart folder).
#include "app/InstallationProgramme.h"
#include "charts/forms/FrmBackInit.h"
#include "charts/forms/InstallationChoix.h"
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "shell/BarreMenus.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/PremierDemarrage.h"
#include "shell/SequenceDemarrage.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_rappel_dossier_cartes {

namespace {

// Gives the window one menu holding one article and checks that applying the bar makes three
// actions of it: the article, a separator and the reminder. The reminder is looked up as a child
// of the main window, which is how the test counts the windows opened.
TEST(RappelSauvegarde, HelpMenuEndsWithTheReminderWhichOpensOnce)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    // The menu text doubles the ampersand because Qt reads a single one as a shortcut mark and
    // would not show it. The window title below has no such marks, so there it is written once.
    EXPECT_EQ(ChoixFenetres::LegendeRappel(), Ressources::Texte(3339) + " && " + Ressources::Texte(4121));
    FrmPelwick w;
    BarreMenus::Barre b;
    BarreMenus::Menu aide;
    aide.tableau = QStringLiteral("Men7");
    aide.legende = QStringLiteral("&Aide");
    aide.visible = true;
    BarreMenus::Article a;
    a.index = 5;
    a.commande = 379;
    a.legende = Ressources::Texte(3339);
    a.visible = a.actif = true;
    aide.articles = {a};
    b.menus.push_back(aide);
    BarreMenus::BarreCourante = b;
    w.AppliquerBarre();
    QMenu* menu = w.menuBar()->findChild<QMenu*>(QStringLiteral("Men7"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), ChoixFenetres::LegendeRappel());
    actions[2]->trigger();
    // The second trigger finds the reminder still open and must not add another: one child is
    // expected below, not two.
    actions[2]->trigger();
    const QList<FrmBackInit*> rappels = w.findChildren<FrmBackInit*>();
    ASSERT_EQ(rappels.size(), 1);
    EXPECT_TRUE(rappels[0]->isVisible());
    EXPECT_EQ(rappels[0]->windowTitle(), Ressources::Texte(3339) + " & " + Ressources::Texte(4121));
    rappels[0]->close();
    // The current bar is shared by the whole program, so it is emptied before other tests read it.
    BarreMenus::BarreCourante = {};
}

// A start in a user tree of its own beside an earlier version's folder.
class VerificationDossierCartes : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_racine.isValid());
        // Settings go to an INI file under the temporary folder. Without the path and the default
        // format, a plain QSettings would read and write the real user's settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_racine.path() + QStringLiteral("/config"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmor11-tests"));
        LigneCommande.clear();
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = 1;
        CodeLangueTexte = QStringLiteral("FR");
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        const QString temp = m_racine.path() + QStringLiteral("/tmp/Velmor11-test");
        ASSERT_TRUE(QDir().mkpath(temp));
        AS1632::InitDossiers(m_racine.path() + QStringLiteral("/Documents"), m_racine.path() + QStringLiteral("/data"),
                             m_racine.path() + QStringLiteral("/local/Velmor11"), temp);
        Surfaces.fenetre = {};
        Programme::InstallerServicesFenetres();   // as main() does before the start-up
    }
    // Puts the shared language, start codes and command line back to neutral values, so that one
    // start code's run does not carry over into the next.
    void TearDown() override
    {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        CodeDemarrage = CodeDemarrageInitial = 0;
        LigneCommande.clear();
    }
    // Makes the parent folders first, since QFile does not create them. The file closes when the
    // function ends, so its bytes are on disk before the start reads them. A failed ASSERT leaves
    // only this helper, not the calling test.
    static void Ecrire(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // The fixture is built anew for each start code, so each run has its own tree, removed with
    // the fixture.
    QTemporaryDir m_racine;
};

TEST_P(VerificationDossierCartes, StartCodesOneAndTwoBringTheChartsOfTheEarlierVersion)
{
    // The user folder is ".../Documents/Velmor11/": version 10 lies beside it.
    const QString ancien = QDir::cleanPath(DossierDocuments + QStringLiteral("../Velmor10/Velmor_Gam")) + u'/';
    const QByteArray vieux = "Raroza*Jean,1965031514.30,002E2100,48N5200,France,Paris,01E00,M.,,,,\r\n";
    // natal.gam lies in both folders and amis.gam only in the old one, so the test covers a file
    // that is replaced and one that is added.
    Ecrire(ancien + QStringLiteral("natal.gam"), vieux);
    Ecrire(ancien + QStringLiteral("amis.gam"), vieux);
    Ecrire(DossierDocuments + QStringLiteral("Velmor_Gam/natal.gam"), "x\r\n");
    // The start code comes from the command line.
    LigneCommande = GetParam() == 0 ? QString() : QString::number(GetParam());
    FenetreDemarrage f;
    ASSERT_TRUE(Demarrage::Demarrer(f));
    // Checked for code 0 too: there the chart folder must stay as it was even though the check is
    // installed.
    EXPECT_TRUE(static_cast<bool>(CDNewReg::ServicesInstall.VerifierDossierCartes));
    const bool verifie = GetParam() == 1 || GetParam() == 2;
    QFile natal(DossierDocuments + QStringLiteral("Velmor_Gam/natal.gam"));
    ASSERT_TRUE(natal.open(QIODevice::ReadOnly));
    // Under codes 1 and 2 the old record takes the place of "x"; under 0 the "x" stays.
    EXPECT_EQ(natal.readAll(), verifie ? vieux : QByteArray("x\r\n"));
    // The added file may arrive with or without the version in its name. Under code 0 neither name
    // may exist.
    EXPECT_EQ(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Gam/amis(v10).gam")) ||
                  QFile::exists(DossierDocuments + QStringLiteral("Velmor_Gam/amis.gam")),
              verifie);
}

// Code 0 stands for an empty command line and serves as the comparison case.
INSTANTIATE_TEST_SUITE_P(CodesDemarrage, VerificationDossierCartes, ::testing::Values(0, 1, 2));

}  // namespace

}  // namespace essai_rappel_dossier_cartes
