// The update dialog of command 499 as the user meets it: its buttons by start code, the program's
// update that opens the release page and never ends the program, the manual page and its
// address when the browser cannot be reached, Cancel during a download, and the reminder's
// update button that takes the same road.
#include "charts/forms/FrmBackInit.h"
#include "core/AdressesWeb.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "atlas/BaseEte.h"
#include "help/forms/FrmOptMAJ.h"
#include "help/forms/InstallationAide.h"
#include "shell/EtatDispatch.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmShowPopUp.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace essai_mise_a_jour {

namespace {

class MiseAJourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ressources::DefinirDossiersBibliotheques({QStringLiteral(VELMOR_DONNEES_AIDE)});
        LangueCourante = 2;
        CodeLangueTexte = QStringLiteral("US");
        Ressources::ChargerLangue(true);
        AideFenetres::Installer();
        // The browser is watched, never started.
        ServicesDispatch.OuvrirPageWeb = [this](const QString& adresse) {
            pages << adresse;
            return pages.size() > refus;
        };
        ServicesDispatch.Quitter = [this] { ++quitter; };
        CodeDemarrage = 0;
    }
    void TearDown() override
    {
        ServicesDispatch.OuvrirPageWeb = nullptr;
        ServicesDispatch.Quitter = nullptr;
        MiseAJourDialogue = false;
        FlagAbandon = false;
        CodeDemarrage = 0;
        Ressources::ChargerLangue(false);
        Ressources::DefinirDossiersBibliotheques({});
    }
    // Opens command 499's dialog through the dispatcher's form hook and runs `faire` in it.
    void Ouvrir(std::function<void(FrmOptMAJ&)> faire)
    {
        QTimer::singleShot(0, [faire] {
            auto* d = qobject_cast<FrmOptMAJ*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            faire(*d);
            if (d->isVisible()) d->CmdOp[1]->click();
        });
        ServicesDispatch.AfficherFormulaire(QStringLiteral("FrmOptMAJ"));
    }
    QStringList pages;
    int refus = 0;   // how many of the first pages the browser refuses
    int quitter = 0;
};

}  // namespace

TEST_F(MiseAJourTest, TheProgramUpdateOpensTheReleasePageAndTheProgramGoesOn)
{
    Messages::Enregistreur boites;
    Ouvrir([](FrmOptMAJ& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Upgrading Program and Summer Time files"));
        EXPECT_TRUE(d.CmdMaj[0]->isVisible());
        EXPECT_FALSE(d.CmdMaj[1]->isVisible());   // without the start code 967
        EXPECT_TRUE(d.CmdMaj[0]->font().bold());
        d.CmdMaj[0]->click();
    });
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_TRUE(boites.textes[0].startsWith(
        QStringLiteral("Your internet browser will open the page of the program's releases.")));
    EXPECT_EQ(pages, QStringList{AdressesWeb::kMiseAJour});
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("https://")));
    EXPECT_EQ(quitter, 0);
    EXPECT_TRUE(DialogueAnnule);   // closed by Cancel afterwards
}

TEST_F(MiseAJourTest, WithoutTheBrowserTheManualPageThenItsAddressAreGiven)
{
    refus = 2;
    const auto garde = ServicesDialogues.AfficherOuiNon;
    ModeleOuiNon vu;
    ReponseOuiNon reponse = ReponseOuiNon::Oui;
    ServicesDialogues.AfficherOuiNon = [&](ModeleOuiNon& m) {
        vu = m;
        return reponse;
    };
    // The release page refused, the "Manual update" question comes; OK opens the manual page
    // (refused too: its address is given), Cancel ends there.
    const struct {
        ReponseOuiNon reponse;
        QStringList pages;
        int boites;
    } cas[] = {{ReponseOuiNon::Oui, {AdressesWeb::kMiseAJour, AdressesWeb::PageManuelle(2)}, 2},
               {ReponseOuiNon::Annuler, {AdressesWeb::kMiseAJour}, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.reponse));
        pages.clear();
        vu = {};
        reponse = c.reponse;
        Messages::Enregistreur boites;
        ServicesRappel.TelechargerMiseAJour();   // the reminder's update button
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(vu.legende, QStringLiteral("Manual update"));
        EXPECT_EQ(vu.message, QStringLiteral("The page of the program's releases did not open. Open the manual update "
                                             "page in your Internet browser?"));
        EXPECT_EQ(vu.texteOui, QStringLiteral("&OK"));
        EXPECT_TRUE(vu.ouiVisible && vu.ouiDefaut);
        EXPECT_FALSE(vu.nonVisible);
        EXPECT_EQ(vu.texteAnnuler, QStringLiteral("&Cancel"));
        ASSERT_EQ(boites.textes.size(), c.boites);
        if (c.boites == 2) {
            EXPECT_EQ(boites.textes[1],
                      QStringLiteral("Unable to access the internet page ") + AdressesWeb::PageManuelle(2));
        }
        EXPECT_EQ(quitter, 0);
    }
    ServicesDialogues.AfficherOuiNon = garde;
    // Cancel at the question: nothing opens.
    pages.clear();
    Messages::Enregistreur annuler(Messages::Reponse::Annuler);
    EXPECT_FALSE(MiseAJour::TelechargerMiseAJour());
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(MiseAJourTest, TheSummerTimeButtonAndCancelDuringADownload)
{
    CodeDemarrage = 967;
    Messages::Enregistreur non(Messages::Reponse::Non);
    Ouvrir([](FrmOptMAJ& d) {
        ASSERT_TRUE(d.CmdMaj[1]->isVisible());
        EXPECT_EQ(d.CmdMaj[1]->text(), QStringLiteral("DST Files"));
        // "No": nothing is fetched, and the button is not offered twice.
        d.CmdMaj[1]->click();
        EXPECT_FALSE(d.CmdMaj[1]->isEnabled());
        // During a download the bar shows and Cancel asks the transfer to stop; the dialog stays.
        d.InitMajInt(true);
        EXPECT_TRUE(d.ProgressBar1->isVisible());
        EXPECT_FALSE(d.CmdOp[0]->isEnabled());
        EXPECT_EQ(GestionCarte::ServicesFenetres.BarreMiseAJour(), d.ProgressBar1);
        d.CmdOp[1]->click();
        EXPECT_TRUE(FlagAbandon);
        EXPECT_TRUE(d.isVisible());
        d.InitMajInt(false);
        EXPECT_FALSE(d.ProgressBar1->isVisible());
        EXPECT_EQ(GestionCarte::ServicesFenetres.BarreMiseAJour(), nullptr);
    });
    ASSERT_EQ(non.textes.size(), 1);
    EXPECT_EQ(
        non.textes[0],
        QStringLiteral("Connect your computer to the internet if this is not done automatically.\n\nContinue or not?"));
}

// A module's help command shows its help document (rich text of the program folder, found whatever
// its case) in the pop-up text window under the command's caption; a missing one is told.
TEST_F(MiseAJourTest, AModulesHelpDocumentOpensInThePopUpWindow)
{
    QTemporaryDir dossier;
    const QString avant = DossierProgramme;
    DossierProgramme = dossier.path() + u'/';
    QFile f(DossierProgramme + QStringLiteral("vzohelpus.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi {\\b Natal module} help: read the chart \\'e9l\\'e9ments.\\par}");
    f.close();
    ServicesDispatch.AfficherDocumentAide(537, QStringLiteral("Help Natal"));
    FrmShowPopUp* p = FrmShowPopUp::Courante();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Help Natal"));
    EXPECT_TRUE(p->rtfTexte->toPlainText().contains(QString::fromUtf8("Natal module help: read the chart éléments.")))
        << p->rtfTexte->toPlainText().toStdString();
    p->close();
    Messages::Enregistreur boites;
    ServicesDispatch.AfficherDocumentAide(539, QStringLiteral("Help"));
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("The help document PLDHelpUS.rtf cannot be read.")});
    DossierProgramme = avant;
}

}  // namespace essai_mise_a_jour
