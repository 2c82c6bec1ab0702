// Help and tips as the user meets them, in the program started as it starts: F1 in the natal chart's
// parameters dialog opens the natal chart's page in the language chosen; the Help menu's contents
// opens the contents; the tip of the day shows at start-up when asked for, "Next Tip" shows the
// next one, and the Help menu's tips command goes on from there.
#include "RechercheEssai.h"
#include "DossierProgrammeLie.h"
#include "LecturePdf.h"
#include "RepondeurImpression.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Restaurer.h"
#include "drawing/Predicats.h"
#include "shell/SequenceDemarrage.h"
#include "dialoguesoptions/forms/FrmOptAvance.h"
#include "help/SujetsAide.h"
#include "help/forms/FenetreAide.h"
#include "help/forms/InstallationAide.h"
#include "help/forms/FrmAstuce.h"
#include "help/forms/FrmCours.h"
#include "shell/BarreMenus.h"
#include "shell/GestionLangue.h"
#include "shell/OuvertureBureau.h"
#include "shell/RequetesDessin.h"
#include "shell/FichiersReglages.h"
#include "windows/FilePrnt.h"
#include "windows/FrmPostMenu.h"
#include "windows/FrmShowPopUp.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "drawing/ZonesClic.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/SurfaceImage.h"
#include "shell/EtatFenetres.h"
#include "tables/forms/FenetresTableau.h"

#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QScreen>
#include <QtTest/QTest>
#include <QPrinter>
#include <QAction>
#include <QPushButton>

#include <optional>
#include <QScrollBar>

namespace essai_aide {

namespace {

// The commands run here are put back for the runs of the tests that follow in this process.
class AideUtilisateur : public ProgrammeEssai {
protected:
    void SetUp() override
    {
        ProgrammeEssai::SetUp();
        m_commandes = {CommandeCourante, CommandePrecedente, CommandeCarte};
    }
    void TearDown() override
    {
        CommandeCourante = m_commandes[0];
        CommandePrecedente = m_commandes[1];
        CommandeCarte = m_commandes[2];
        ProgrammeEssai::TearDown();
    }
    std::array<int16_t, 3> m_commandes{};
};

// The text of the general tips of the language's shipped tips file, in file order.
QStringList TextesAstuces()
{
    QFile f(DossierProgramme + QStringLiteral("Tip") + CodeLangueTexte + QStringLiteral(".Txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
    QStringList textes;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!l.trimmed().isEmpty()) textes << l.section(u'|', -1);
    return textes;
}

// A dialog's Help button pressed with the right button, then with the left one: the files given
// to the desktop, and the page the help window shows after each press (empty when it stays closed).
struct ClicsAide {
    QStringList bureau;
    QString apresDroit, apresGauche;
    int vus = 0;   // how many times the dialog showed
};

// Runs `commande` from the menu bar and presses the Help button of the dialog `formulaire`.
ClicsAide CliquerAide(FrmPelwick& fenetre, const QString& formulaire, int commande)
{
    ClicsAide r;
    const auto bureau = ServicesBureau::OuvrirFichier;
    ServicesBureau::OuvrirFichier = [&r](const QString& chemin) {
        r.bureau << chemin;
        return true;
    };
    const auto page = [] {
        FenetreAide* a = FenetreAide::Ouverte();
        if (!a || !a->isVisible()) return QString();
        const QString source = a->Navigateur()->source().toLocalFile();
        a->close();
        return source;
    };
    Veilleur veilleur({{formulaire, [&](QWidget* w) {
                            QPushButton* aide = nullptr;
                            for (QPushButton* b : w->findChildren<QPushButton*>())
                                if (QString(b->text()).remove(u'&') == QStringLiteral("Aide") && b->isVisible())
                                    aide = b;
                            if (aide) {
                                QTest::mouseClick(aide, Qt::RightButton);
                                r.apresDroit = page();
                                QTest::mouseClick(aide, Qt::LeftButton);
                                r.apresGauche = page();
                            }
                            ++r.vus;
                            static_cast<QDialog*>(w)->reject();
                        }}});
    QAction* action = ActionCommande(fenetre.menuBar(), commande);
    EXPECT_NE(action, nullptr);
    if (action) {
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
    }
    for (int i = 0; i < 200 && r.vus == 0; ++i) QTest::qWait(10);
    ServicesBureau::OuvrirFichier = bureau;
    return r;
}

}  // namespace

TEST_F(AideUtilisateur, F1InTheNatalParametersDialogOpensTheNatalPageInTheChosenLanguage)
{
    QString source, texte, message;
    bool dialogueVu = false;
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("IT"));
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                dialogueVu = true;
                                QTest::keyClick(w, Qt::Key_F1);
                                if (FenetreAide* a = FenetreAide::Ouverte(); a && a->isVisible()) {
                                    source = a->Navigateur()->source().toLocalFile();
                                    texte = a->Navigateur()->toPlainText();
                                    message = a->Message()->isVisible() ? a->Message()->text() : QString();
                                    a->close();
                                }
                                static_cast<QDialog*>(w)->reject();
                            }}});
        QAction* natal = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(natal, nullptr);
        natal->trigger();
        for (int i = 0; i < 200 && !dialogueVu; ++i) QTest::qWait(10);
    },
             [] {
                 // The program started with the Italian switch.
                 Programme::LireLigneCommande({QStringLiteral("/IT")}, QCoreApplication::applicationDirPath());
                 GestionLangue::ChoisirLangue();
             });
    ASSERT_TRUE(dialogueVu);
    EXPECT_TRUE(source.endsWith(QStringLiteral("/aiuto/html/Natal.htm"))) << qPrintable(source);
    EXPECT_TRUE(texte.contains(QStringLiteral("Il Tema Natale \u00e8 il punto di partenza")))
        << qPrintable(texte.left(200));
    EXPECT_EQ(message, QString());
}

TEST_F(AideUtilisateur, TheHelpContentsComeFromTheHelpMenuAndAMissingPageShowsTheContentsWithAMessage)
{
    Executer([&](FrmPelwick& fenetre) {
        // F1 in the main window: the page of the chart command under way, not the Help menu's item.
        fenetre.activateWindow();
        QTest::keyClick(&fenetre, Qt::Key_F1);
        FenetreAide* f1 = FenetreAide::Ouverte();
        ASSERT_NE(f1, nullptr);
        ASSERT_TRUE(f1->isVisible());
        const QString attendue = AIDEWIN::Sujets().PageOuDefaut(
            AIDEWIN::SujetDemande(CommandeCourante, GR::EstDessinCadran(TypeDessinCarte)), false);
        EXPECT_NE(attendue, QStringLiteral("Sommaire")) << CommandeCourante;
        EXPECT_EQ(QFileInfo(f1->Navigateur()->source().toLocalFile()).fileName(), attendue + QStringLiteral(".htm"));
        EXPECT_FALSE(f1->Message()->isVisible());
        f1->close();
        QAction* sommaire = ActionCommande(fenetre.menuBar(), 344);
        ASSERT_NE(sommaire, nullptr);
        ASSERT_TRUE(sommaire->isEnabled());
        sommaire->trigger();
        FenetreAide* a = FenetreAide::Ouverte();
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        const QString dossier = AIDEWIN::NomDossierAide(Ressources::Texte(1008));
        EXPECT_TRUE(
            a->Navigateur()->source().toLocalFile().endsWith(u'/' + dossier + QStringLiteral("/html/Sommaire.htm")));
        EXPECT_FALSE(a->Message()->isVisible());
        // F1 in the help window is the help on the help (292, never a menu item): the help's own
        // page on using the help.
        QTest::keyClick(a->Navigateur(), Qt::Key_F1);
        EXPECT_TRUE(
            a->Navigateur()->source().toLocalFile().endsWith(u'/' + dossier + QStringLiteral("/html/CarAide.htm")));
        EXPECT_EQ(a->Navigateur()->documentTitle(), QStringLiteral("Aide sur l'Aide"));
        EXPECT_FALSE(a->Message()->isVisible());
        {
            // In the text-number mode (start code 30) a help request only writes its number into
            // the main window's caption; the help on the help opens all the same.
            ServicesDispatch.AfficherAide(344);
            ASSERT_TRUE(a->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/html/Sommaire.htm")));
            const QString titre = fenetre.windowTitle();
            const Restaurer<int32_t> code(CodeDemarrage);
            CodeDemarrage = 30;
            QTest::keyClick(a->Navigateur(), Qt::Key_F1);
            EXPECT_TRUE(a->isVisible());
            EXPECT_TRUE(a->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/html/CarAide.htm")));
            EXPECT_EQ(fenetre.windowTitle(), titre);
            // Any other topic writes its number there, and the help stays where it was.
            ServicesDispatch.AfficherAide(344);
            EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("344"));
            EXPECT_TRUE(a->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/html/CarAide.htm")));
            fenetre.setWindowTitle(titre);
        }
        // A number whose page is not shipped: the contents, and a message naming the topic.
        ServicesDispatch.AfficherAide(18999);
        EXPECT_TRUE(a->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/html/Sommaire.htm")));
        ASSERT_TRUE(a->Message()->isVisible());
        EXPECT_TRUE(a->Message()->text().contains(QStringLiteral("18999"))) << qPrintable(a->Message()->text());
        // The search finds words of the page and tells when they are absent.
        a->Recherche()->setText(QStringLiteral("zzzz-absent"));
        EXPECT_FALSE(a->Chercher());
        a->close();
    });
}

// The Help button of the natal chart's parameters dialog: pressed with the left button it opens
// the natal chart's page in the help window; with the right button it gives that page to the
// desktop's web browser instead, for that one request (the help window stays closed), and the
// help format of the file settings is left as it was.
TEST_F(AideUtilisateur, TheRightButtonOfAHelpButtonShowsThePageInTheWebBrowser)
{
    ClicsAide clics;
    QString format;
    Executer([&](FrmPelwick& fenetre) {
        format = Fichiers[88];
        clics = CliquerAide(fenetre, QStringLiteral("FrmPostMenu"), 78);
        EXPECT_EQ(Fichiers[88], format);
    });
    ASSERT_EQ(clics.vus, 1);
    ASSERT_EQ(clics.bureau.size(), 1) << qPrintable(clics.bureau.join(u'\n'));
    EXPECT_TRUE(clics.bureau[0].endsWith(QStringLiteral("/aidegen/html/Natal.htm"))) << qPrintable(clics.bureau[0]);
    EXPECT_TRUE(clics.apresGauche.endsWith(QStringLiteral("/aidegen/html/Natal.htm"))) << qPrintable(clics.apresGauche);
    EXPECT_TRUE(clics.apresDroit.isEmpty()) << qPrintable(clics.apresDroit);
}

// The update dialog's Help button (command 499 from the menu) takes both mouse buttons like the
// other dialogs': the left one opens the update's page in the help window, the right one gives
// that page to the desktop's web browser and leaves the help window closed.
TEST_F(AideUtilisateur, TheUpdateDialogsHelpButtonTakesTheRightButtonToo)
{
    ClicsAide clics;
    Executer([&](FrmPelwick& fenetre) { clics = CliquerAide(fenetre, QStringLiteral("FrmOptMAJ"), 499); });
    ASSERT_EQ(clics.vus, 1);
    ASSERT_EQ(clics.bureau.size(), 1) << qPrintable(clics.bureau.join(u'\n'));
    EXPECT_TRUE(clics.bureau[0].endsWith(QStringLiteral("/aidegen/html/Maj.htm"))) << qPrintable(clics.bureau[0]);
    EXPECT_TRUE(clics.apresDroit.isEmpty()) << qPrintable(clics.apresDroit);
    EXPECT_TRUE(clics.apresGauche.endsWith(QStringLiteral("/aidegen/html/Maj.htm"))) << qPrintable(clics.apresGauche);
}

// At start-up the program looks for the help of its language in the program folder. With its
// folders there it says nothing; without the summer-time help it says so once, under that help's
// name; without the general help it says that the program's help will be missing (the summer-time
// help is then not looked for). The texts are the French library's 1591 and 1592.
TEST_F(AideUtilisateur, AMissingHelpIsToldOnceAtStartUp)
{
    struct Cas {
        const char* retire;   // the help folder taken out of the program folder ("" none)
        QStringList textes, titres;
    };
    const Cas cas[] = {
        {"", {}, {}},
        {"aideete",
         {QStringLiteral("Ce fichier est introuvable -- l'aide sur l'heure d'\u00e9t\u00e9 ne sera pas disponible")},
         {QStringLiteral("aideete")}},
        {"aidegen",
         {QStringLiteral("Ce fichier est introuvable -- l'aide du programme ne sera pas disponible")},
         {QStringLiteral("aidegen")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.retire);
        std::optional<DossierProgrammeLie> programme;
        std::optional<Messages::Enregistreur> boites;
        Executer([](FrmPelwick&) {},
                 [&] {
                     programme.emplace();
                     if (*c.retire) { ASSERT_TRUE(QFile::remove(DossierProgramme + QLatin1String(c.retire))); }
                     boites.emplace();
                 });
        ASSERT_TRUE(boites);
        EXPECT_EQ(boites->textes, c.textes);
        EXPECT_EQ(boites->titres, c.titres);
    }
}

// F1 on a highlighted item of a chart point's menu opens the help of that menu (topic 4200, whose
// page is not shipped: the contents with a message naming the topic), the menu staying as it was.
TEST_F(AideUtilisateur, F1OnAnItemOfThePointMenuOpensThePointMenuHelp)
{
    Executer([&](FrmPelwick& fenetre) {
        (void)fenetre;
        ASSERT_TRUE(ServicesMenus.Afficher);
        QString message, surligne;
        bool vu = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            vu = true;
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->isEnabled() && !a->text().isEmpty()) {
                    menu->setActiveAction(a);
                    break;
                }
            if (menu->activeAction()) surligne = menu->activeAction()->text();
            QTest::keyClick(menu, Qt::Key_F1);
            QApplication::processEvents();
            if (FenetreAide* a = FenetreAide::Ouverte(); a && a->isVisible()) {
                message = a->Message()->isVisible() ? a->Message()->text() : QString();
                a->close();
            }
            if (QWidget* p = QApplication::activePopupWidget()) p->close();
        });
        ServicesMenus.Afficher(MenuContextuel::Pla);
        ASSERT_TRUE(vu) << "the point menu did not open";
        EXPECT_FALSE(surligne.isEmpty());
        EXPECT_TRUE(message.contains(QStringLiteral("4200"))) << qPrintable(message);
    });
}

TEST_F(AideUtilisateur, ATipShowsAtStartAndNextShowsTheNextOne)
{
    QStringList vus;
    QStringList textes;
    Executer(
        [&](FrmPelwick& fenetre) {
            textes = TextesAstuces();
            ASSERT_GT(textes.size(), 10);
            FrmAstuce* f = FrmAstuce::Ouverte();
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->chkLoadTipsAtStartup->isChecked());
            vus << f->lblTipText->text();
            f->CmdNextTip->click();
            vus << f->lblTipText->text();
            f->cmdOK->click();
            // The tips command of the menu goes on from the place reached.
            QAction* astuces = ActionCommande(fenetre.menuBar(), 417);
            ASSERT_NE(astuces, nullptr);
            ASSERT_TRUE(astuces->isEnabled());
            astuces->trigger();
            FrmAstuce* g = FrmAstuce::Ouverte();
            ASSERT_NE(g, nullptr);
            vus << g->lblTipText->text();
            g->close();
        },
        [] { RegKeys::EcrireOption(QStringLiteral("Tips at Startup"), QStringLiteral("Yes")); });
    ASSERT_EQ(vus.size(), 3);
    EXPECT_EQ(vus[0], textes[1]);  // the second line first
    EXPECT_EQ(vus[1], textes[2]);
    EXPECT_EQ(vus[2], textes[3]);
}

TEST_F(AideUtilisateur, AContextualTipShowsOnceAfterItsCommandUntilTheUserStopsIt)
{
    QString titre, texte;
    bool revue = true;
    Executer([&](FrmPelwick& fenetre) {
        // A command left the key of its tip pending; the dispatcher shows it after the command.
        AstuceEnAttente = QStringLiteral("Z001");
        AS::AfficherAstuce();
        FrmAstuce* f = FrmAstuce::Ouverte();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isVisible());
        titre = f->windowTitle();
        texte = f->lblTipText->text();
        // In the bottom left corner of the screen: bottom at 95 % of its height, left at 5 % of
        // its width.
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        EXPECT_NEAR(f->frameGeometry().left(), ecran.left() + 0.05 * ecran.width(), 2);
        EXPECT_NEAR(f->frameGeometry().top() + f->frameGeometry().height(), ecran.top() + 0.95 * ecran.height(), 2);
        EXPECT_FALSE(f->CmdNextTip->isVisible());
        EXPECT_TRUE(AstuceEnAttente.isEmpty());
        f->ChkNePlusAfficher->setChecked(true);
        f->cmdOK->click();
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Z001")), QStringLiteral("1"));
        // Stopped: the next time the command asks for it, nothing shows.
        AstuceEnAttente = QStringLiteral("Z001");
        AS::AfficherAstuce();
        revue = FrmAstuce::Ouverte() && FrmAstuce::Ouverte()->isVisible();
        // A tip line without a caption of its own ("Z002|Les forces ...") is captioned with the
        // technique of the chart shown.
        CommandeCarte = 78;
        SlotCourant = 0;
        AstuceEnAttente = QStringLiteral("Z002");
        AS::AfficherAstuce();
        FrmAstuce* sansLegende = FrmAstuce::Ouverte();
        ASSERT_NE(sansLegende, nullptr);
        EXPECT_TRUE(sansLegende->lblTipText->text().startsWith(QStringLiteral("Les forces sont pesées")));
        EXPECT_FALSE(TI::DescriptionTechnique(0, 78).isEmpty());
        EXPECT_EQ(sansLegende->windowTitle(), TI::DescriptionTechnique(0, 78));
        // Its help button opens the help of the chart's command; F1 on its box, the tips' help.
        QTest::mousePress(sansLegende->CmdAid, Qt::LeftButton);
        EXPECT_EQ(AIDEWIN::CommandeAide, 78);
        if (FenetreAide* a = FenetreAide::Ouverte()) a->close();
        sansLegende->activateWindow();
        QTest::keyClick(sansLegende->ChkNePlusAfficher, Qt::Key_F1);
        EXPECT_EQ(AIDEWIN::CommandeAide, 417);
        if (FenetreAide* a = FenetreAide::Ouverte()) a->close();
        // Closed, it hands the front back to the main window.
        sansLegende->cmdOK->click();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &fenetre);
    });
    // The shipped French line: "Z001|Options^Cette commande reprend ..."
    EXPECT_EQ(titre, QStringLiteral("Options"));
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Cette commande reprend les options"))) << qPrintable(texte);
    EXPECT_FALSE(revue);
}

TEST_F(AideUtilisateur, TheHelpMenuListsTheTechniqueDocumentsOfTheProgramFolderAndOpensTheOneClicked)
{
    Executer([&](FrmPelwick& fenetre) {
        // The program folder as installed, with one technique document of the language added by the
        // user: a folder whose entries lead to the installed ones.
        const QString installe = DossierProgramme;
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QDir source(installe);
        for (const QString& n : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            ASSERT_TRUE(QFile::link(source.filePath(n), d.filePath(n))) << qPrintable(n);
        const QString document =
            d.filePath(QStringLiteral("HarmoniquesFenrow") + CodeLangueTexte + QStringLiteral(".pdf"));
        {
            QFile f(document);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n");
        }
        const auto sousMenu = [&fenetre]() -> QMenu* {
            for (QAction* m : fenetre.menuBar()->actions())
                if (m->menu() && m->menu()->objectName() == QLatin1String("Men7"))
                    return m->menu()->findChild<QMenu*>(QStringLiteral("MenAut"));
            return nullptr;
        };
        // As installed, no document: the Help menu has no documents item.
        A2::ConstruireMenus();
        EXPECT_EQ(sousMenu(), nullptr);
        DossierProgramme = Dossiers::TerminerParBarre(d.path());
        A2::ConstruireMenus();
        QMenu* sm = sousMenu();
        ASSERT_NE(sm, nullptr);
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
        EXPECT_EQ(sm->title(), QStringLiteral("Techniques astrologiques")) << qPrintable(sm->title());
        EXPECT_TRUE(sm->menuAction()->isEnabled());
        ASSERT_EQ(sm->actions().size(), 1);
        EXPECT_EQ(sm->actions()[0]->text(), QStringLiteral("Les Harmoniques, Fenrow"));
        QStringList ouverts;
        auto bureau = ServicesBureau::OuvrirFichier;
        ServicesBureau::OuvrirFichier = [&ouverts](const QString& chemin) {
            ouverts << chemin;
            return true;
        };
        sm->actions()[0]->trigger();
        ServicesBureau::OuvrirFichier = bureau;
        ASSERT_EQ(ouverts.size(), 1);
        EXPECT_EQ(QFileInfo(ouverts[0]).canonicalFilePath(), QFileInfo(document).canonicalFilePath());
        // The document taken away: the item goes at the next build of the menus.
        ASSERT_TRUE(QFile::remove(document));
        A2::ConstruireMenus();
        EXPECT_EQ(sousMenu(), nullptr);
        DossierProgramme = installe;
        A2::ConstruireMenus();
    });
}

TEST_F(AideUtilisateur, TheTechnicalSupportItemOfTheHelpMenuOpensTheTechnicalHelp)
{
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
        QAction* technique = ActionCommande(fenetre.menuBar(), 338);
        ASSERT_NE(technique, nullptr);
        ASSERT_TRUE(technique->isEnabled());
        EXPECT_EQ(technique->shortcut(), QKeySequence(QStringLiteral("Ctrl+F1")));
        technique->trigger();
        FenetreAide* a = FenetreAide::Ouverte();
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        EXPECT_TRUE(a->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/aidetech/html/Sommaire.htm")))
            << qPrintable(a->Navigateur()->source().toLocalFile());
        const QString texte = a->Navigateur()->toPlainText();
        EXPECT_TRUE(texte.startsWith(QStringLiteral("Aide Support Technique"))) << qPrintable(texte.left(100));
        EXPECT_TRUE(texte.contains(QStringLiteral("Où sont vos fichiers"))) << qPrintable(texte.left(300));
        EXPECT_FALSE(a->Message()->isVisible());
        a->close();
    });
}

TEST_F(AideUtilisateur, TheTrainingLessonsOpenFromTheHelpMenuAndShowTheirLessons)
{
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
        QAction* lecons = ActionCommande(fenetre.menuBar(), 398);
        ASSERT_NE(lecons, nullptr);
        ASSERT_TRUE(lecons->isEnabled());
        lecons->trigger();
        QApplication::processEvents();
        FrmCours* f = FrmCours::Ouvert();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Texte(u'A')->toPlainText().startsWith(QStringLiteral("Leçons d\u2019apprentissage")))
            << qPrintable(f->Texte(u'A')->toPlainText().left(80));
        // Sixteen lessons, numbered in the French menu since their titles do not name them.
        EXPECT_EQ(f->Navigation().Nombre(), 16);
        const QList<QAction*> menu = f->MenuLecons()->actions();
        ASSERT_EQ(menu.size(), 3 + 16);
        EXPECT_EQ(menu[3]->text(), QStringLiteral("Leçon n°1 : Ce qu\u2019est un thème"));
        EXPECT_EQ(menu[18]->text(), QStringLiteral("Leçon n°16 : La synthèse"));
        f->Onglets()->setCurrentIndex(1);
        EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("Un thème est une carte du ciel")))
            << qPrintable(f->Texte(u'C')->toPlainText().left(200));
        menu[13]->trigger();
        EXPECT_TRUE(f->Texte(u'C')->toPlainText().startsWith(QStringLiteral("Les aspects majeurs")))
            << qPrintable(f->Texte(u'C')->toPlainText().left(200));
        EXPECT_EQ(f->Compte()->text(), QStringLiteral("11/16"));
        f->close();
    });
}

// The lessons of the Uranian module (455) and of the studies module (570), shipped in the four
// languages, open from the Help menu with their presentation, their fifteen titles and their text.
TEST_F(AideUtilisateur, TheLessonsOfTheUranianAndStudiesModulesOpenFromTheHelpMenu)
{
    struct Cas {
        int16_t commande;
        QString presentation;   // start of the presentation tab
        QString article3;       // the menu item of lesson 1 (place 3 of the menu)
        QString article17;      // the menu item of lesson 15
        int lecon;              // a lesson chosen from the menu
        QString debut;          // the start of its text
        QString extrait;        // words of its text
    } cas[] = {
        {455, QStringLiteral("Leçons du module uranien"),
         QStringLiteral("Leçon n°1 : Ce que regarde la méthode uranienne"),
         QStringLiteral("Leçon n°15 : Une lecture pas à pas"), 5, QStringLiteral("Le mi-point"),
         QStringLiteral("le mi-point tombe 35 degrés après le Soleil : 15 Taureau")},
        {570, QStringLiteral("Leçons du module des études"), QStringLiteral("Leçon n°1 : Ce qu\u2019est une étude"),
         QStringLiteral("Leçon n°15 : Écrire et parler avec soin"), 8, QStringLiteral("Les aspects"),
         QStringLiteral("le sextile (60), le carré (90), le trigone (120)")},
    };
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.commande);
            QAction* lecons = ActionCommande(fenetre.menuBar(), c.commande);
            ASSERT_NE(lecons, nullptr);
            ASSERT_TRUE(lecons->isEnabled());
            lecons->trigger();
            QApplication::processEvents();
            FrmCours* f = FrmCours::Ouvert();
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->Type(), c.commande);
            ASSERT_TRUE(f->isVisible());
            // The window opens on the tab shown last (the lessons of the first set): the
            // presentation is read on its own tab.
            if (c.commande == 570) {
                EXPECT_EQ(f->Onglets()->tabText(f->Onglets()->currentIndex()), QStringLiteral("Leçons"));
            }
            f->Onglets()->setCurrentIndex(0);
            EXPECT_TRUE(f->Texte(u'A')->toPlainText().startsWith(c.presentation))
                << qPrintable(f->Texte(u'A')->toPlainText().left(80));
            EXPECT_EQ(f->Navigation().Nombre(), 15);
            const QList<QAction*> menu = f->MenuLecons()->actions();
            ASSERT_EQ(menu.size(), 3 + 15);
            EXPECT_EQ(menu[3]->text(), c.article3);
            EXPECT_EQ(menu[17]->text(), c.article17);
            f->Onglets()->setCurrentIndex(1);
            menu[size_t(2 + c.lecon)]->trigger();
            const QString texte = f->Texte(u'C')->toPlainText();
            EXPECT_TRUE(texte.startsWith(c.debut)) << qPrintable(texte.left(200));
            EXPECT_TRUE(texte.contains(c.extrait)) << qPrintable(texte);
            EXPECT_EQ(f->Compte()->text(), QStringLiteral("%1/15").arg(c.lecon));
            f->close();
            QApplication::processEvents();
        }
    });
}

// "How to..." of the Help menu and the help documents of the studies and Uranian modules show their
// document of the language in the pop-up text window, under the item's caption.
TEST_F(AideUtilisateur, TheHowToAndModuleHelpItemsOfTheHelpMenuShowTheirDocument)
{
    const struct {
        int16_t commande;
        const char* debut;
        const char* extrait;
    } cas[] = {
        {532, "Comment faire pour...", "Saisir une nouvelle naissance\nChoisissez Fichiers, Ouvrir"},
        {537, "Le module des études", "Les trois études\nL\u2019étude du thème astral lit les dominantes"},
        {538, "Le module uranien", "Lire les images\nUne image se lit par sa paire"},
    };
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
        for (const auto& c : cas) {
            SCOPED_TRACE(c.commande);
            QAction* article = ActionCommande(fenetre.menuBar(), c.commande);
            ASSERT_NE(article, nullptr);
            ASSERT_TRUE(article->isEnabled());
            article->trigger();
            QApplication::processEvents();
            FrmShowPopUp* p = FrmShowPopUp::Courante();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->windowTitle(), article->text().remove(u'&'));
            const QString texte = p->rtfTexte->toPlainText();
            EXPECT_TRUE(texte.startsWith(QString::fromUtf8(c.debut))) << qPrintable(texte.left(100));
            EXPECT_TRUE(texte.contains(QString::fromUtf8(c.extrait))) << qPrintable(texte.left(600));
            p->close();
        }
    });
}

namespace {

// A course of our own in the place of a credited one: its lessons module (keys of family 0), its
// presentation and its chart file of invented people.
void EcrireCours(const QString& dossier)
{
    const auto ecrire = [&](const QString& nom, const QByteArray& octets) {
        QFile f(dossier + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    ecrire(QStringLiteral("TlmLecFR.rtf"),
           "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20\r\n"
           "_COMMENTAIRE\r\n"
           "_LECON 01   \r\n"
           "\\b Le th\\'e8me d'exemple\\b0\\par\r\n"
           "Ouvrez le th\\'e8me de \\b Vestal\\b0 , puis regardez le \\b Sch\\'e9ma 3 : un mi-point\\b0 .\\par\r\n"
           "Les transits de l'ann\\'e9e : \\b Raroza1990\\b0 .\\par\r\n"
           "_LECON 02   \r\n"
           "\\b Deuxi\\'e8me le\\'e7on\\b0\\par\r\nSuite.\\par\r\n"
           "_FIN\r\n}");
    ecrire(QStringLiteral("TlmIntFR.rtf"), "{\\rtf1\\ansi\\deff0 Pr\\'e9sentation du cours.\\par}");
    ecrire(QStringLiteral("telmanefr.gam"),
           "Vestal,1992101300.00,002E2100,48N5200,France,Paris,UT,F.,,,,\r\n"
           "Orland,2001070118.00,012E3000,41N5400,Italia,Roma,UT,M.,,,,\r\n"
           "Raroza,1975031406.15,004W3000,48N0700,France,Rennes,UT,M.,,,,\r\n");
}

// The mouse moved over a widget with no button held, as the window system delivers it.
void BougerSouris(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

// A real click of the mouse inside the word that starts at a position of a text box.
void CliquerMot(QTextEdit* boite, int position)
{
    QTextCursor c(boite->document());
    c.setPosition(position + 2);
    const QRect r = boite->cursorRect(c);
    QTest::mouseClick(boite->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 1, r.center().y()));
    QApplication::processEvents();
}

int PixelsDessines(const QImage& image)
{
    const QRgb fond = image.pixel(2, 2);
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != fond) ++n;
    return n;
}

}  // namespace

// A course with its cards: a click on a bold card name in a lesson draws that card's chart on the
// Charts tab (computed by the chart calculation: the Sun of 13 October 1992 at 0 h UT), a bold
// diagram word opens its picture, and the lesson prints to PDF with its diagram on the next page.
TEST_F(AideUtilisateur, ABoldCardNameDrawsTheExampleChartAndTheLessonPrintsWithItsDiagram)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    Executer([&](FrmPelwick&) {
        ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
        const QString installe = DossierProgramme;
        // The program folder: the installed files, and the course beside them.
        for (const QFileInfo& e : QDir(installe).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            ASSERT_TRUE(QFile::link(e.absoluteFilePath(), programme.filePath(e.fileName())));
        DossierProgramme = Dossiers::TerminerParBarre(programme.path());
        EcrireCours(DossierProgramme);
        const auto remettre = qScopeGuard([&] { DossierProgramme = installe; });

        FrmCours* f = FrmCours::Ouvrir(392);
        ASSERT_NE(f, nullptr);
        f->resize(1000, 800);
        QApplication::processEvents();
        EXPECT_EQ(f->property("HelpContextID").toInt(), 392);
        // Five tabs, the Charts tab among them, and the card menu of the chart file.
        ASSERT_EQ(f->Onglets()->count(), 5);
        EXPECT_EQ(f->Onglets()->tabText(2), QStringLiteral("Thèmes"));
        ASSERT_EQ(f->Fiches().size(), 3u);
        const QList<QAction*> cartes = f->MenuFiches()->actions();
        ASSERT_EQ(cartes.size(), 3);
        EXPECT_EQ(cartes[1]->text(), QStringLiteral("02 Orland"));
        EXPECT_EQ(f->CompteFiches()->text(), QStringLiteral("1-3"));
        EXPECT_EQ(f->FicheCourante(), -1);
        {
            // With contextual information off, a card chosen on the bar leaves the bar and the Charts
            // tab without a tip.
            const Restaurer<bool> masquees(InfoBullesMasquees);
            InfoBullesMasquees = true;
            f->BarreFiches()->setValue(2);
            EXPECT_EQ(f->FicheCourante(), 2);
            EXPECT_TRUE(f->BarreFiches()->toolTip().isEmpty()) << qPrintable(f->BarreFiches()->toolTip());
            EXPECT_TRUE(f->CompteFiches()->toolTip().isEmpty()) << qPrintable(f->CompteFiches()->toolTip());
            EXPECT_TRUE(f->Onglets()->tabToolTip(2).isEmpty()) << qPrintable(f->Onglets()->tabToolTip(2));
        }

        f->Onglets()->setCurrentIndex(1);
        QTextEdit* lecon = f->Texte(u'C');
        const QString texte = lecon->toPlainText();
        ASSERT_TRUE(texte.startsWith(QStringLiteral("Le thème d'exemple"))) << qPrintable(texte);
        // The click on the card's name: the Charts tab shows the chart of card 1.
        CliquerMot(lecon, int(texte.indexOf(QStringLiteral("Vestal"))));
        EXPECT_EQ(f->FicheCourante(), 1);
        EXPECT_EQ(f->Onglets()->currentIndex(), 2);
        EXPECT_EQ(f->CompteFiches()->text(), QStringLiteral("1/3"));
        EXPECT_EQ(f->BarreFiches()->toolTip(), QStringLiteral(" / 02 Orland"));
        // The frame's caption: the course's title and the card's name.
        ASSERT_NE(f->Cadre(), nullptr);
        EXPECT_EQ(f->Cadre()->title(), QStringLiteral("Cours d'astrologie de Telmane,  Vestal "));
        ASSERT_FALSE(f->ImageFiche()->pixmap().isNull());
        // The drawing asks the picture's size through the program's hook: the square of the card.
        ASSERT_TRUE(RequetesDessin::Services.TailleFiches);
        const QSizeF taille = RequetesDessin::Services.TailleFiches();
        EXPECT_GE(taille.width(), 200);
        EXPECT_EQ(taille.width(), taille.height());
        EXPECT_GT(PixelsDessines(f->ImageFiche()->pixmap().toImage()), 2000);
        {
            // The wheel stands in the middle of the picture across and, the top of the picture's
            // scale taken at 0.85 of its -500, with its centre at 42.5 % of the height (the
            // drawing is made about the scale's origin).
            const QImage image = f->ImageFiche()->pixmap().toImage();
            ASSERT_NE(f->SurfaceFiche(), nullptr);
            EXPECT_NEAR(f->SurfaceFiche()->ScaleTop(), -425, 0.01);
            const QPointF centre = f->SurfaceFiche()->VersPixels(QPointF(0, 0));
            EXPECT_NEAR(centre.x(), image.width() / 2.0, 2);
            EXPECT_NEAR(centre.y(), image.height() * 0.425, 2);
        }
        ASSERT_FALSE(f->LongitudesFiche().empty());
        // Meeus, Astronomical Algorithms (2nd ed.), example 25.b: the Sun's apparent longitude
        // on 1992 October 13.0 TD is 199 deg 54' 21.8" (199.9061 deg).
        EXPECT_NEAR(f->LongitudesFiche()[0] * 180.0 / M_PI, 199.906, 0.02);
        // A card asked for by name and year keeps the year for the cards chosen by number.
        f->Onglets()->setCurrentIndex(1);
        const QImage natale = f->ImageFiche()->pixmap().toImage();
        // The options the transits calendar sets for its search (the zodiac, the natal points,
        // the transiting planets, the aspects, the search flags, the months, the text kind's
        // orbs) are the user's again once it is drawn.
        const auto optInt = OptInt;
        const auto optInt2 = OptInt2;
        const auto optStr = OptStr;
        CliquerMot(lecon, int(texte.indexOf(QStringLiteral("Raroza1990"))));
        EXPECT_EQ(OptInt[6], optInt[6]);
        for (size_t k : {size_t(55), size_t(72), size_t(182)}) EXPECT_EQ(OptInt2[k], optInt2[k]) << k;
        for (size_t k : {size_t(10), size_t(12), size_t(30), size_t(34)}) EXPECT_EQ(OptStr[k], optStr[k]) << k;
        EXPECT_EQ(f->FicheCourante(), 3);
        EXPECT_EQ(f->AnneeFiche(), 1990);
        // The card's transits calendar of 1990 is drawn in the place of its natal chart.
        EXPECT_EQ(f->CommandeTracee(), 405);
        EXPECT_EQ(f->AnneeTracee(), 1990);
        const QImage calendrier = f->ImageFiche()->pixmap().toImage();
        EXPECT_GT(PixelsDessines(calendrier), 2000);
        EXPECT_NE(calendrier, natale);
        if (qEnvironmentVariableIsSet("AIDE_REGARD")) calendrier.save(QStringLiteral("/tmp/calendrier.png"));
        EXPECT_EQ(f->BarreFiches()->toolTip(), QStringLiteral("02 Orland"));
        f->BarreFiches()->setValue(2);
        EXPECT_EQ(f->FicheCourante(), 2);
        EXPECT_EQ(f->AnneeFiche(), 1990);
        EXPECT_EQ(f->CommandeTracee(), 405);
        EXPECT_TRUE(cartes[1]->isChecked());
        EXPECT_FALSE(cartes[2]->isChecked());
        EXPECT_EQ(f->BarreFiches()->toolTip(), QStringLiteral("01 Vestal / 03 Raroza"));
        EXPECT_EQ(f->Cadre()->title(), QStringLiteral("Cours d'astrologie de Telmane,  Orland "));

        // The diagram word opens its picture in a window of its own.
        f->Onglets()->setCurrentIndex(1);
        CliquerMot(lecon, int(texte.indexOf(QStringLiteral("Schéma"))));
        FenetreSchema* schema = FenetreSchema::Ouverte();
        ASSERT_NE(schema, nullptr);
        EXPECT_TRUE(schema->isVisible());
        EXPECT_EQ(schema->windowTitle(), QStringLiteral("Schéma 3 : un mi-point"));
        EXPECT_TRUE(schema->Chemin().endsWith(QStringLiteral("/Schema3.Bmp"))) << qPrintable(schema->Chemin());
        EXPECT_EQ(schema->Image().size(), QSize(1000, 1000));
        // A double click on the picture brings the lessons window back at the tab whose text named
        // the diagram, whatever tab it shows meanwhile.
        f->Onglets()->setCurrentIndex(2);
        QTest::mouseDClick(schema, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(f->Onglets()->currentIndex(), 1);
        EXPECT_TRUE(f->isVisible());
        schema->close();

        // The lesson prints on one page and its diagram on the next.
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = programme.filePath(QStringLiteral("lecon.pdf"));
        imprimante.setOutputFileName(pdf);
        ASSERT_TRUE(f->ImprimerSur(imprimante));
        const QStringList pages = essai::PagesPdf(pdf);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Ouvrez le thème de Vestal"))) << qPrintable(pages[0]);
        // The diagram's page carries its number, counted on from the lesson's page.
        EXPECT_TRUE(pages[1].simplified().startsWith(QStringLiteral("Page 2 Schéma 3 : un mi-point")))
            << qPrintable(pages[1]);
        // The Charts tab prints the card drawn last.
        f->Onglets()->setCurrentIndex(2);
        QPrinter carte(QPrinter::HighResolution);
        carte.setOutputFormat(QPrinter::PdfFormat);
        const QString pdfCarte = programme.filePath(QStringLiteral("carte.pdf"));
        carte.setOutputFileName(pdfCarte);
        ASSERT_TRUE(f->ImprimerSur(carte));
        EXPECT_EQ(essai::PagesPdf(pdfCarte).size(), 1);
        // The same from the Files menu's Print (Ctrl+P) on the Charts tab: the printer dialog,
        // then the card; cancelled, nothing is printed and the cancel is told.
        QAction* imprimer = nullptr;
        for (QAction* a : f->findChildren<QAction*>())
            if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+P"))) imprimer = a;
        ASSERT_NE(imprimer, nullptr);
        const auto parMenu = [&](const QString& sortie) {
            return essai::RepondreImpression([imprimer] { imprimer->trigger(); }, sortie);
        };
        const QString pdfMenu = programme.filePath(QStringLiteral("carte-menu.pdf"));
        EXPECT_EQ(parMenu(pdfMenu), 1);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(essai::PagesPdf(pdfMenu).size(), 1);
        QFile::remove(pdfMenu);
        EXPECT_EQ(parMenu(QString()), 1);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_FALSE(QFile::exists(pdfMenu));
        f->close();
    });
}

// The mouse on the lesson picture works on the card's chart as on a chart window's: over the
// card's Sun the picture's tooltip describes that Sun (13 October 1992: Libra, Meeus example
// 25.b), a click on it draws its aspects on the picture, and meanwhile the chart slots hold the
// card's chart. The user's natal chart is never lost: pressing on its chart window brings its
// chart back into the slots, and leaving the lessons window does the same.
TEST_F(AideUtilisateur, TheMouseOnTheLessonPictureWorksOnTheCardAndTheChartWindowGetsItsChartBack)
{
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    Executer(
        [&](FrmPelwick& fenetre) {
            ASSERT_EQ(CodeLangueTexte, QStringLiteral("FR"));
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            FrmCarte* carte = GestionCarte::FenetresCarte[0];
            ASSERT_NE(carte, nullptr);
            const double soleilNatal = LongitudePoint[0][0];
            const double jourNatal = JourJulienSlot[0];
            const QString nomNatal = NomSlot[0];
            ASSERT_EQ(nomNatal, QStringLiteral("Raroza"));
            // 15 March 1965: the Sun in the last degrees of Pisces.
            ASSERT_NEAR(soleilNatal * 180.0 / M_PI, 354.7, 0.5);
            // Over its Sun the chart window describes it.
            const QPointF zoneNatale(Visual::ZonesClic.pointsX[3][0][0], Visual::ZonesClic.pointsY[3][0][0]);
            BougerSouris(carte->Pic[0], carte->Pic[0]->Surface().VersPixels(zoneNatale).toPoint());
            EXPECT_TRUE(carte->Pic[0]->toolTip().startsWith(QStringLiteral("SOLEIL 24°")))
                << qPrintable(carte->Pic[0]->toolTip());

            const QString installe = DossierProgramme;
            for (const QFileInfo& e : QDir(installe).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                ASSERT_TRUE(QFile::link(e.absoluteFilePath(), programme.filePath(e.fileName())));
            DossierProgramme = Dossiers::TerminerParBarre(programme.path());
            EcrireCours(DossierProgramme);
            const auto remettre = qScopeGuard([&] { DossierProgramme = installe; });

            FrmCours* f = FrmCours::Ouvrir(392);
            ASSERT_NE(f, nullptr);
            f->resize(1000, 800);
            QApplication::processEvents();
            QLabel* image = f->ImageFiche();
            ASSERT_NE(image, nullptr);
            // Before any card the picture does nothing with the mouse.
            BougerSouris(image, image->rect().center());
            QApplication::processEvents();
            EXPECT_TRUE(image->toolTip().isEmpty());
            EXPECT_FALSE(SauvegardeLecon[0]);

            f->Onglets()->setCurrentIndex(1);
            QTextEdit* lecon = f->Texte(u'C');
            const QString texte = lecon->toPlainText();
            CliquerMot(lecon, int(texte.indexOf(QStringLiteral("Vestal"))));
            ASSERT_EQ(f->FicheCourante(), 1);
            ASSERT_EQ(f->Onglets()->currentIndex(), 2);
            // Drawing the card gave the slots back to the chart window at once: its chart, and the
            // line of its slot 0 (the card's line went into slot 0 only for the drawing).
            EXPECT_DOUBLE_EQ(LongitudePoint[0][0], soleilNatal);
            EXPECT_DOUBLE_EQ(JourJulienSlot[0], jourNatal);
            EXPECT_EQ(NomSlot[0], nomNatal);
            EXPECT_FALSE(SauvegardeLecon[0]);

            // The card's Sun on the picture, where its drawing left its click zone.
            ASSERT_NE(f->ZonesFiche(), nullptr);
            ASSERT_NE(f->SurfaceFiche(), nullptr);
            const QPointF zone(f->ZonesFiche()->pointsX[3][0][0], f->ZonesFiche()->pointsY[3][0][0]);
            ASSERT_LT(zone.y(), 29999);
            ASSERT_FALSE(zone.isNull());
            const QPixmap dessin = image->pixmap();
            const QPointF coin((image->width() - dessin.width()) / 2.0, (image->height() - dessin.height()) / 2.0);
            const QPoint soleil = (f->SurfaceFiche()->VersPixels(zone) + coin).toPoint();
            ASSERT_TRUE(image->rect().contains(soleil));
            BougerSouris(image, soleil);
            QApplication::processEvents();
            const QString bulle = image->toolTip();
            // The Sun of 1992 October 13.0: 199 deg 54' is 19 deg 54' of Libra.
            EXPECT_TRUE(bulle.startsWith(QStringLiteral("SOLEIL 19° 54'"))) << qPrintable(bulle);
            EXPECT_TRUE(bulle.contains(QStringLiteral("Bal"))) << qPrintable(bulle);
            // Meanwhile the slots hold the card's chart (Meeus, example 25.b: 199.906 degrees).
            EXPECT_TRUE(SauvegardeLecon[0]);
            EXPECT_NEAR(LongitudePoint[0][0] * 180.0 / M_PI, 199.906, 0.02);
            // Away from every item the tooltip goes.
            BougerSouris(image, QPoint(2, 2));
            QApplication::processEvents();
            EXPECT_TRUE(image->toolTip().isEmpty()) << qPrintable(image->toolTip());

            // A click on the Sun draws its aspects, as on a chart window.
            const QImage avant = image->pixmap().toImage();
            BougerSouris(image, soleil);
            QTest::mouseClick(image, Qt::LeftButton, {}, soleil);
            QApplication::processEvents();
            const QImage apres = image->pixmap().toImage();
            EXPECT_NE(apres, avant);
            if (qEnvironmentVariableIsSet("AIDE_REGARD")) apres.save(QStringLiteral("/tmp/fiche_soleil.png"));
            // A small move keeps the description; the chart window's tooltip is left as it was.
            BougerSouris(image, soleil + QPoint(1, 0));
            EXPECT_TRUE(image->toolTip().startsWith(QStringLiteral("SOLEIL 19° 54'"))) << qPrintable(image->toolTip());
            EXPECT_TRUE(carte->Pic[0]->toolTip().startsWith(QStringLiteral("SOLEIL 24°")));
            EXPECT_NEAR(LongitudePoint[0][0] * 180.0 / M_PI, 199.906, 0.02);
            // The user's chart window: a press on its picture gives it back its own chart.
            QTest::mouseClick(carte->Pic[0], Qt::LeftButton, {}, QPoint(3, 3));
            QApplication::processEvents();
            EXPECT_FALSE(SauvegardeLecon[0]);
            EXPECT_EQ(ModeAffichage, 0);
            EXPECT_EQ(CommandeFenetre, 78);
            EXPECT_DOUBLE_EQ(LongitudePoint[0][0], soleilNatal);
            EXPECT_DOUBLE_EQ(JourJulienSlot[0], jourNatal);

            // Again on the picture, then the main window comes to the front: leaving the lessons
            // window gives the chart back.
            f->activateWindow();
            QApplication::processEvents();
            BougerSouris(image, soleil);
            EXPECT_TRUE(SauvegardeLecon[0]);
            EXPECT_NEAR(LongitudePoint[0][0] * 180.0 / M_PI, 199.906, 0.02);
            fenetre.activateWindow();
            QApplication::processEvents();
            EXPECT_FALSE(SauvegardeLecon[0]);
            EXPECT_EQ(ModeAffichage, 0);
            EXPECT_DOUBLE_EQ(LongitudePoint[0][0], soleilNatal);
            // Again on the picture, then the lessons window is closed: the chart comes back too.
            BougerSouris(image, soleil);
            QApplication::processEvents();
            EXPECT_TRUE(SauvegardeLecon[0]);
            EXPECT_NEAR(LongitudePoint[0][0] * 180.0 / M_PI, 199.906, 0.02);
            QPointer<FrmCours> garde(f);
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            EXPECT_TRUE(garde.isNull());
            EXPECT_FALSE(SauvegardeLecon[0]);
            EXPECT_DOUBLE_EQ(LongitudePoint[0][0], soleilNatal);
        },
        [] {
            ThemeDuDemarrage(
                QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,"));
        });
}

// F1 on a chart window opens the help of the chart it shows, whatever command ran since: here
// the natal chart's page ("Natal.htm", the page the Help menu's natal topic opens), after a table
// of another command was made.
TEST_F(AideUtilisateur, F1OnAChartWindowOpensTheHelpOfTheChartItShows)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmCarte* carte = GestionCarte::FenetresCarte[0];
            ASSERT_NE(carte, nullptr);
            ASSERT_EQ(CommandeFenetre, 78);
            Commande(429);
            ASSERT_NE(CommandeCourante, 78);
            // The table window goes again: the next start would open on it.
            const auto fermer = qScopeGuard([] { FenetresTableau::FermerCourante(); });
            for (QWidget* w : {static_cast<QWidget*>(carte->Pic[0]), static_cast<QWidget*>(carte)}) {
                SCOPED_TRACE(w->objectName().toStdString());
                if (FenetreAide* a = FenetreAide::Ouverte()) a->close();
                QTest::keyClick(w, Qt::Key_F1);
                FenetreAide* a = FenetreAide::Ouverte();
                ASSERT_NE(a, nullptr);
                ASSERT_TRUE(a->isVisible());
                EXPECT_EQ(QFileInfo(a->Navigateur()->source().toLocalFile()).fileName(), QStringLiteral("Natal.htm"));
                EXPECT_FALSE(a->Message()->isVisible()) << qPrintable(a->Message()->text());
                a->close();
            }
        },
        [] {
            ThemeDuDemarrage(
                QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,"));
        });
}

}  // namespace essai_aide

namespace essai_aide {

// F1 in a modal dialog opens the help above the dialog, usable while the dialog waits: the viewer
// is then the window that takes the user's input.
TEST_F(AideUtilisateur, F1InAModalDialogOpensTheHelpAboveTheDialog)
{
    bool dialogueVu = false, auDessus = false, modale = false;
    Executer([&](FrmPelwick& fenetre) {
        {
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                dialogueVu = true;
                                QTest::keyClick(w, Qt::Key_F1);
                                QApplication::processEvents();
                                if (FenetreAide* a = FenetreAide::Ouverte(); a && a->isVisible()) {
                                    auDessus = QApplication::activeModalWidget() == a;
                                    modale = a->windowModality() == Qt::ApplicationModal;
                                    a->close();
                                }
                                static_cast<QDialog*>(w)->reject();
                            }}});
        QAction* natal = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(natal, nullptr);
        natal->trigger();
        for (int i = 0; i < 200 && !dialogueVu; ++i) QTest::qWait(10);
        }
        ASSERT_TRUE(dialogueVu);
        EXPECT_TRUE(auDessus) << "the help waits behind the dialog";
        EXPECT_TRUE(modale);
    });
}

// The advanced options' box "Disable contextual information" takes the tool tips off the dialogs'
// text boxes, buttons and labels: hovered, the chart parameters dialog's buttons show none; with the
// box unticked they show their tips again (each control keeps its own).
TEST_F(AideUtilisateur, WithContextualInformationOffTheDialogsShowNoToolTips)
{
    Executer([&](FrmPelwick&) {
        const Restaurer<bool> masquees(InfoBullesMasquees);
        const auto cocher = [](bool coupee) {
            Veilleur veilleur({{QStringLiteral("FrmOptAvance"), [coupee](QWidget* w) {
                                    auto* f = static_cast<FrmOptAvance*>(w);
                                    if (f->ChkContext->isChecked() != coupee) f->ChkContext->click();
                                    f->CmdGo->click();
                                }}});
            Commande(498);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        };
        // The tips the chart parameters dialog's buttons show when hovered.
        const auto survoler = [] {
            QStringList montrees, propres;
            Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                    for (QPushButton* b : w->findChildren<QPushButton*>()) {
                                        if (!b->isVisible() || b->toolTip().isEmpty()) continue;
                                        propres << b->toolTip();
                                        QHelpEvent survol(QEvent::ToolTip, QPoint(2, 2), b->mapToGlobal(QPoint(2, 2)));
                                        QApplication::sendEvent(b, &survol);
                                        if (QToolTip::isVisible()) montrees << QToolTip::text();
                                        QToolTip::hideText();
                                    }
                                    for (QPushButton* b : w->findChildren<QPushButton*>())
                                        if (b->text() == QStringLiteral("&Ok") && b->isVisible()) {
                                            b->click();
                                            break;
                                        }
                                }}});
            Commande(78);
            return std::pair{montrees, propres};
        };
        cocher(false);
        EXPECT_FALSE(InfoBullesMasquees);
        const auto [avec, propresAvec] = survoler();
        ASSERT_FALSE(propresAvec.isEmpty());
        EXPECT_EQ(avec, propresAvec);
        cocher(true);
        EXPECT_TRUE(InfoBullesMasquees);
        const auto [sans, propresSans] = survoler();
        EXPECT_TRUE(sans.isEmpty()) << qPrintable(sans.join(u'|'));
        EXPECT_EQ(propresSans, propresAvec);
        cocher(false);
        EXPECT_EQ(survoler().first, propresAvec);
    });
}

// The Help menu holds each item once: the help and lessons of each module carry their module's
// name.
TEST_F(AideUtilisateur, TheHelpMenuHoldsEachItemOnce)
{
    Executer([&](FrmPelwick& fenetre) {
        QAction* aide = ActionCommande(fenetre.menuBar(), 538);
        ASSERT_NE(aide, nullptr);
        QMenu* menu = nullptr;
        for (QAction* haut : fenetre.menuBar()->actions())
            if (haut->menu() && haut->menu()->actions().contains(aide)) menu = haut->menu();
        ASSERT_NE(menu, nullptr);
        QStringList vus;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
            EXPECT_FALSE(vus.contains(a->text())) << "twice: " << a->text().toStdString();
            vus << a->text();
        }
        EXPECT_GT(vus.size(), 5);
        const struct { int16_t commande; const char* legende; } cas[] = {
            {537, "Aide Velmor 11"}, {538, "Aide Halvek"}, {455, "Le\u00e7ons d'apprentissage Halvek"},
            {570, "Le\u00e7ons d'apprentissage Velmor 11"}};
        for (const auto& c : cas) {
            SCOPED_TRACE(c.commande);
            QAction* a = ActionCommande(fenetre.menuBar(), c.commande);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->text().remove(u'&').toStdString(), c.legende);
        }
    });
}

}  // namespace essai_aide

namespace essai_aide {

// The menus and the output-destination choices name what they do on this desktop: no item speaks
// of another system's help viewer, text editor or mouse pointer ("Télécharger Windows Help",
// "Wordpad", "Par défaut (Windows)"). The online help item says it opens the web site. No two items
// of a menu read the same (the author studies each name their study).
TEST_F(AideUtilisateur, MenusAndOutputChoicesNameWhatTheyDoOnThisDesktop)
{
    Executer([&](FrmPelwick& fenetre) {
        const QRegularExpression autreSysteme(QStringLiteral("Windows|Wordpad|WordPad|SWriter"));
        int vus = 0;
        std::function<void(QMenu*)> parcourir = [&](QMenu* menu) {
            QStringList legendes;
            for (QAction* a : menu->actions()) {
                if (a->menu()) parcourir(a->menu());
                if (a->isSeparator() || a->text().isEmpty()) continue;
                ++vus;
                // Two items of one menu never read the same.
                if (a->isVisible()) {
                    EXPECT_FALSE(legendes.contains(a->text())) << "twice: " << a->text().toStdString();
                    legendes << a->text();
                }
                EXPECT_FALSE(autreSysteme.match(a->text()).hasMatch()) << a->text().toStdString();
            }
        };
        for (QAction* haut : fenetre.menuBar()->actions())
            if (haut->menu()) parcourir(haut->menu());
        EXPECT_GT(vus, 150);
        QAction* enLigne = ActionCommande(fenetre.menuBar(), 569);
        ASSERT_NE(enLigne, nullptr);
        EXPECT_EQ(enLigne->text().remove(u'&').toStdString(), "Aide en ligne (site web)");
        FilePrnt sortie{ChoixDestination::Contexte{}};
        QStringList legendes;
        for (QRadioButton* b : sortie.findChildren<QRadioButton*>()) {
            legendes << b->text();
            EXPECT_FALSE(autreSysteme.match(b->text()).hasMatch()) << b->text().toStdString();
        }
        EXPECT_TRUE(legendes.contains(QStringLiteral("\u00c9diteur de texte"))) << legendes.join(u'|').toStdString();
    });
}

}  // namespace essai_aide
