// The pop-up text window and the enlarged chart window, offscreen: the pop-up window sized to its
// text and laid out by its rules, one at a time; the enlarged view drawing the current chart on
// its own maximised picture and returning to the chart window.
#include "shell/dispatch/FixtureDispatch.h"

#include "common/LangueChargee.h"
#include "core/FenetreTexte.h"
#include "core/Commandes.h"
#include "core/MenusContextuels.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "e2e/LecturePdf.h"
#include "e2e/RepondeurImpression.h"
#include "windows/FenetresCarte.h"
#include "windows/FulCarte.h"
#include "shell/EtatFenetres.h"
#include "shell/InstallationCommandes.h"
#include "shell/PostMenu.h"
#include "shell/VueAgrandie.h"
#include "windows/FrmShowPopUp.h"
#include "windows/InstallationFenetresDispatch.h"

#include <QApplication>
#include <QFontDatabase>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QTextEdit>

namespace essai_vue_agrandie_popup {

namespace {

void Application()
{
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nom[] = "windows_tests";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    const QDir fontes(QStringLiteral(VELMOR_DATA_DIR "fonts"));
    for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fontes.filePath(f));
}

class PopUpFenetreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Application(); }
    void TearDown() override
    {
        if (FrmShowPopUp* f = FrmShowPopUp::Courante()) delete f;
        ServicesFenetreTexte = {};
        ServicesDispatch = ServicesCommandes{};
    }
};

TEST_F(PopUpFenetreTest, TheChartWindowsOpenTheEnlargedViewAndAreBroughtBackByIt)
{
    GestionCarte::ServicesFenetres.AfficherPleinEcran = nullptr;
    VueAgrandie::Services.ActiverFenetreCarte = nullptr;
    FenetresDispatch::Installer();
    EXPECT_TRUE(GestionCarte::ServicesFenetres.AfficherPleinEcran);
    ASSERT_TRUE(VueAgrandie::Services.ActiverFenetreCarte);
    VueAgrandie::Services.ActiverFenetreCarte();   // no chart window: nothing to bring back
    GestionCarte::ServicesFenetres.AfficherPleinEcran = nullptr;
    VueAgrandie::Services = {};
}

TEST_F(PopUpFenetreTest, ShowsTheTextSizedAndLaidOut)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    FenetresDispatch::Installer();
    ASSERT_TRUE(ServicesFenetreTexte.AfficherPopUpTexte);
    ServicesFenetreTexte.AfficherPopUpTexte(QStringLiteral("Titre"), QStringLiteral("ligne un\r\nligne deux"));
    FrmShowPopUp* f = FrmShowPopUp::Courante();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Titre"));
    EXPECT_EQ(f->rtfTexte->toPlainText(), QStringLiteral("ligne un\nligne deux"));
    EXPECT_DOUBLE_EQ(f->rtfTexte->font().pointSizeF(), 10.0);
    EXPECT_TRUE(f->CmdOk->isVisible());
    EXPECT_FALSE(f->CmdImp->isVisible());
    EXPECT_FALSE(f->CmdAid->isVisible());
    // The size is the rule's for the window's own measures (wrap on), within a pixel.
    QString texte = QStringLiteral("ligne un\r\nligne deux");
    const AS::TailleFenetre t = AS::DimensionnerPopUp(texte, true, false, f->Mesures());
    EXPECT_NEAR(f->width(), f->TwipsEnPixels(t.largeur), 1.0);
    EXPECT_NEAR(f->height(), f->TwipsEnPixels(t.hauteur), 1.0);
    // The box and the buttons follow the layout rule.
    const AS::DispositionPopUp d =
        AS::DisposerPopUp(int32_t(f->PixelsEnTwips(f->width())), int32_t(f->PixelsEnTwips(f->height())));
    EXPECT_NEAR(f->rtfTexte->width(), f->TwipsEnPixels(d.largeurTexte), 1.0);
    EXPECT_NEAR(f->CmdOk->y(), f->TwipsEnPixels(d.hautBoutons), 1.0);
    // A resize lays the controls out again, unless the window is 2000 twips tall or less.
    f->resize(f->width() + 100, f->height() + 50);
    EXPECT_NEAR(f->CmdOk->y(),
                f->TwipsEnPixels(AS::DisposerPopUp(0, int32_t(f->PixelsEnTwips(f->height()))).hautBoutons), 1.0);
    const int place = f->CmdOk->y();
    f->resize(f->width(), int(f->TwipsEnPixels(1900)));
    EXPECT_EQ(f->CmdOk->y(), place);

    // A second text closes the first window: one at a time.
    ServicesFenetreTexte.AfficherPopUpTexte(QStringLiteral("Autre"), QString(300, u'x'));
    FrmShowPopUp* g = FrmShowPopUp::Courante();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Autre"));
    const QList<FrmShowPopUp*> ouvertes = [] {
        QList<FrmShowPopUp*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<FrmShowPopUp*>(w); p && p->isVisible()) l << p;
        return l;
    }();
    EXPECT_EQ(ouvertes.size(), 1);
    // The window answers the dispatch's window hook by its name too.
    ServicesDispatch.AfficherFenetre(QStringLiteral("FrmShowPopUp"), QStringLiteral("par le nom"));
    ASSERT_NE(FrmShowPopUp::Courante(), nullptr);
    EXPECT_EQ(FrmShowPopUp::Courante()->rtfTexte->toPlainText(), QStringLiteral("par le nom"));
}

// The OK button reads "OK, retour"; the print and help buttons, which callers show, "&Imprimer"
// (its letter underlined) and "Aide".
TEST_F(PopUpFenetreTest, TheButtonsReadTheirTexts)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CmdOk->text(), QStringLiteral("OK, retour"));
    EXPECT_EQ(f->CmdImp->text(), QStringLiteral("&Imprimer"));
    EXPECT_EQ(f->CmdAid->text(), QStringLiteral("Aide"));
}

// The print button shows for the texts of the commands that print them (434, 532, 536 to 539,
// 592) and under the command before 598, not for the others; under 598 the help button is a
// Cancel button "A&nnuler" that hides the window with DialogueAnnule set, where Escape leaves it
// clear. The window's help context is the command, 3100 for the panels' help page (575).
TEST_F(PopUpFenetreTest, ThePrintButtonAndTheCancelButtonFollowTheCommand)
{
    InstallationCommandes::InstallerServicesClasses();
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const Restaurer<int16_t> courante(CommandeCourante), precedente(CommandePrecedente);
    const struct {
        int16_t courante, precedente;
        bool impression;
        int32_t contexte;
    } cas[] = {{536, 0, true, 536}, {592, 0, true, 592}, {434, 0, true, 434}, {106, 0, false, 106},
               {575, 0, false, 3100}, {106, 598, true, 106}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.courante);
        CommandeCourante = c.courante;
        CommandePrecedente = c.precedente;
        FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->CmdImp->isVisible(), c.impression);
        EXPECT_EQ(f->ContexteAide, c.contexte);
        EXPECT_EQ(f->CmdAid->text(), c.precedente == 598 ? QStringLiteral("A&nnuler") : QStringLiteral("Aide"));
    }
    CommandePrecedente = 598;
    FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
    ASSERT_NE(f, nullptr);
    f->CmdAid->show();
    QTest::mouseClick(f->CmdAid, Qt::LeftButton);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FALSE(f->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
    ASSERT_NE(f, nullptr);
    DialogueAnnule = true;
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(DialogueAnnule);
}

// The help button, when a caller shows it, opens the help of the window's context; its right button
// the same help in the other format. Under the command before 598 either button cancels.
TEST_F(PopUpFenetreTest, TheHelpButtonsRightButtonAsksTheOtherHelpFormat)
{
    const Restaurer<int16_t> courante(CommandeCourante), precedente(CommandePrecedente);
    QList<std::pair<int32_t, bool>> demandes;
    const auto aide = ServicesParametres.AfficherAide;
    ServicesParametres.AfficherAide = [&demandes](int32_t sujet, bool autre) { demandes.append({sujet, autre}); };
    CommandeCourante = 575;
    CommandePrecedente = 0;
    FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
    ASSERT_NE(f, nullptr);
    f->CmdAid->show();
    QTest::mouseClick(f->CmdAid, Qt::LeftButton);
    emit f->CmdAid->customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(demandes, (QList<std::pair<int32_t, bool>>{{3100, false}, {3100, true}}));
    EXPECT_TRUE(f->isVisible());
    CommandePrecedente = 598;
    demandes.clear();
    f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
    ASSERT_NE(f, nullptr);
    f->CmdAid->show();
    DialogueAnnule = false;
    emit f->CmdAid->customContextMenuRequested(QPoint(2, 2));
    ServicesParametres.AfficherAide = aide;
    EXPECT_TRUE(demandes.isEmpty());
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FALSE(f->isVisible());
}

// The text stands 150 twips (a tenth of an inch) inside the box: its first letter and its first
// line are drawn that far from the box's left and top edges, for a plain text as for a rich one.
TEST_F(PopUpFenetreTest, TheTextStandsATenthOfAnInchInsideTheBox)
{
    FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
    ASSERT_NE(f, nullptr);
    const double marge = f->logicalDpiX() / 10.0;
    const auto premiere = [f] {
        QTextCursor c(f->rtfTexte->document());
        c.movePosition(QTextCursor::Start);
        return f->rtfTexte->cursorRect(c);
    };
    EXPECT_NEAR(premiere().left(), marge, 1.5);
    EXPECT_NEAR(premiere().top(), marge, 1.5);
    f->rtfTexte->setHtml(QStringLiteral("<p><b>gras</b> et simple</p>"));
    EXPECT_NEAR(premiere().left(), marge, 1.5);
}

// The right button on the text opens the main window's text menu (its row copies the text).
TEST_F(PopUpFenetreTest, TheRightButtonOnTheTextOpensTheTextMenu)
{
    QList<MenuContextuel> ouverts;
    const auto afficher = ServicesMenus.Afficher;
    ServicesMenus.Afficher = [&ouverts](MenuContextuel m) { ouverts << m; };
    FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
    ASSERT_NE(f, nullptr);
    f->rtfTexte->setFocus();
    emit f->rtfTexte->customContextMenuRequested(QPoint(5, 5));
    ServicesMenus.Afficher = afficher;
    EXPECT_EQ(ouverts, QList<MenuContextuel>{MenuContextuel::Txt});
}

// Printing the text: the printer dialog, answered into a PDF file, prints the whole text under the
// window's caption for the texts of commands 536 to 539 and 592; for another command under the
// chart's names and data line, the chart command then being the natal chart's (78). A cancelled
// dialog prints nothing and sets DialogueAnnule; a selection printed alone sets it too, so that no
// whole print follows.
TEST_F(PopUpFenetreTest, ThePrintButtonPrintsTheTextUnderItsHeading)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    InstallationCommandes::InstallerServicesClasses();
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const Restaurer<int16_t> courante(CommandeCourante), precedente(CommandePrecedente), carte(CommandeCarte);
    CommandePrecedente = 0;
    // Answers the printer dialog: into `pdf` (accepted, the selection alone when asked), or
    // cancelled when `pdf` is empty.
    int dialogues = 0;
    const auto imprimer = [&dialogues](FrmShowPopUp* f, const QString& pdf, bool selection) {
        dialogues += essai::RepondreImpression([f] { f->CmdImp->click(); }, pdf, selection);
    };
    CommandeCourante = 536;
    FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("Liste du Soleil"),
                                                      QStringLiteral("Première ligne du texte\nDeuxième ligne"));
    ASSERT_NE(f, nullptr);
    const QString pdf = dossier.filePath(QStringLiteral("liste.pdf"));
    imprimer(f, pdf, false);
    EXPECT_FALSE(DialogueAnnule);
    QStringList pages = essai::PagesPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Liste du Soleil"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Deuxième ligne"))) << pages[0].toStdString();
    // Cancelled: nothing printed.
    QFile::remove(pdf);
    imprimer(f, QString(), false);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FALSE(QFile::exists(pdf));
    // A selection printed alone.
    QTextCursor c = f->rtfTexte->textCursor();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    f->rtfTexte->setTextCursor(c);
    const QString partie = dossier.filePath(QStringLiteral("partie.pdf"));
    imprimer(f, partie, true);
    EXPECT_TRUE(DialogueAnnule);
    pages = essai::PagesPdf(partie);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Première ligne"))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Deuxième"))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Liste du"))) << pages[0].toStdString();
    // Another command: the chart's heading, and the natal chart command after the print.
    CommandeCourante = 434;
    CommandeCarte = 106;
    f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("Légende"), QStringLiteral("Texte karmique"));
    ASSERT_NE(f, nullptr);
    const QString karmique = dossier.filePath(QStringLiteral("karmique.pdf"));
    imprimer(f, karmique, false);
    EXPECT_EQ(CommandeCarte, 78);
    pages = essai::PagesPdf(karmique);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Légende"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Texte karmique"))) << pages[0].toStdString();
    EXPECT_EQ(dialogues, 4);
}

// A selection made in the text: the printer dialog opens with it chosen; none, it offers none.
TEST_F(PopUpFenetreTest, ThePrintDialogOpensWithTheSelectionChosen)
{
    InstallationCommandes::InstallerServicesClasses();
    const Restaurer<int16_t> courante(CommandeCourante), precedente(CommandePrecedente);
    CommandePrecedente = 0;
    CommandeCourante = 536;
    FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("Liste du Soleil"),
                                                      QStringLiteral("Première ligne du texte\nDeuxième ligne"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->CmdImp->isVisibleTo(f));
    const auto imprimer = [f] { f->CmdImp->click(); };
    QTextCursor c = f->rtfTexte->textCursor();
    c.movePosition(QTextCursor::Start);
    f->rtfTexte->setTextCursor(c);
    EXPECT_EQ(essai::SelectionOfferte(imprimer), -1);
    c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    f->rtfTexte->setTextCursor(c);
    EXPECT_EQ(essai::SelectionOfferte(imprimer), 1);
    EXPECT_TRUE(DialogueAnnule);
    f->close();
}

TEST_F(PopUpFenetreTest, EscapeAndOkCloseTheWindow)
{
    for (bool parOk : {true, false}) {
        SCOPED_TRACE(parOk ? "OK" : "Escape");
        FrmShowPopUp* f = FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("T"), QStringLiteral("texte"));
        ASSERT_NE(f, nullptr);
        if (parOk) f->CmdOk->click();
        else f->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FrmShowPopUp::Courante(), nullptr);
    }
}

class VueAgrandieTest : public FixtureDispatch {
protected:
    static void SetUpTestSuite()
    {
        Application();
        FixtureDispatch::SetUpTestSuite();
    }
    void SetUp() override
    {
        FixtureDispatch::SetUp();
        m_dossier = DossierTemp;
        DossierTemp = m_temp.path() + u'/';
        FenetresDispatch::Installer();
    }
    void TearDown() override
    {
        if (FulCarte* f = FulCarte::Existante()) delete f;
        VueAgrandie::Services = {};
        ServicesVueAgrandie = {};
        DossierTemp = m_dossier;
        ModeAffichage = 0;
        FixtureDispatch::TearDown();
    }
    QTemporaryDir m_temp;
    QString m_dossier;
};

int Textes(const QImage& image)
{
    // The number of pixels that are not the picture's white.
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

TEST_F(VueAgrandieTest, DrawsTheCurrentChartMaximisedAndReturns)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    DialogueParametres(true);
    Dispatcher(78);
    ASSERT_EQ(m_dessins.size(), 1u);
    TitresFenetreCarte.legende = QStringLiteral("Carte 1");
    TitresFenetreCarte.libelles[0] = QStringLiteral("Natal");
    ZoomCarte[10] = 'z';
    const QByteArray zoom = ZoomCarte;
    int retours = 0;
    VueAgrandie::Services.ActiverFenetreCarte = [&] { ++retours; };

    CommandeCourante = 78;
    ASSERT_TRUE(ServicesVueAgrandie.AfficherPleinEcran);
    ServicesVueAgrandie.AfficherPleinEcran();
    FulCarte* f = FulCarte::Existante();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->EstMaximisee());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Carte 1 : Natal"));
    EXPECT_EQ(ModeAffichage, -1);
    EXPECT_EQ(Surfaces.agrandie, &f->Pic->Surface());
    // The chart is drawn again on the enlarged picture, without a new computation of the slots.
    ASSERT_EQ(m_dessins.size(), 2u);
    EXPECT_EQ(m_dessins[1].commandes[0], 78);
    EXPECT_GT(Textes(f->Pic->Surface().Image()), 1000);
    EXPECT_EQ(f->Pic->Surface().Image().size(), f->Pic->size());
    EXPECT_EQ(f->CmdOk->text(), Ressources::Texte(2079));
    // The return button: 700 twips from the right edge, in its strip along the bottom, below the
    // picture (it hides nothing of the chart).
    EXPECT_EQ(FulCarte::PositionBouton(20000, 15000), QPoint(20000 - 1850 - 700, 15000 - 450 - 90));
    EXPECT_LE(f->Pic->geometry().bottom(), f->CmdOk->geometry().top());

    // Meanwhile the chart window's record changes; the return brings back the one it had.
    ZoomCarte[10] = 'y';
    f->CmdOk->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(retours, 1);
    EXPECT_EQ(ModeAffichage, 0);
    EXPECT_EQ(ZoomCarte, zoom);
}

TEST_F(VueAgrandieTest, ClosingReturnsLikeTheButton)
{
    DialogueParametres(true);
    Dispatcher(78);
    int retours = 0;
    VueAgrandie::Services.ActiverFenetreCarte = [&] { ++retours; };
    CommandeCourante = 78;
    AS::AfficherPleinEcran();
    FulCarte* f = FulCarte::Existante();
    ASSERT_NE(f, nullptr);
    ZoomCarte[3] = 'q';
    f->close();
    EXPECT_EQ(retours, 1);
    EXPECT_EQ(ModeAffichage, 0);
    EXPECT_NE(ZoomCarte[3], 'q');
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FulCarte::Existante(), nullptr);
    EXPECT_EQ(Surfaces.agrandie, nullptr);
}

}  // namespace

}  // namespace essai_vue_agrandie_popup
