// The printer options dialog on the user's paths: from the Options menu (command 265) its choices
// are kept in the options file; before the print command it comes first, and Cancel prints
// nothing; printing from a table window hides the chart page options (the active window is the
// table window: Save, Copy, Print and e-mail act on the table).
#include "ProgrammeEssai.h"

#include "AideEssai.h"
#include "PageAide.h"
#include "core/forms/ZoneMdi.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "tables/OptionsImprimante.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FrmImprimante.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QLabel>

namespace essai_options_imprimante {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class OptionsImprimanteChemin : public ProgrammeEssai {};

TEST_F(OptionsImprimanteChemin, TheOptionsMenuKeepsTheChartPageChoicesInTheOptionsFile)
{
    Veilleur veilleur({{QStringLiteral("FrmImprimante"), [](QWidget* w) {
                            auto* f = static_cast<FrmImprimante*>(w);
                            f->TxtPerso->setText(QStringLiteral("Cabinet Dupont"));
                            f->CasImpDate->setChecked(false);
                            f->CasInfoTech->setChecked(true);
                            f->CmdOk->click();
                        }}});
    Executer([this, &veilleur](FrmPelwick&) {
        OptInt[67] = 1;
        Commande(265);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
        // The options file holds them: read back over other values in memory.
        OptStr[0] = QStringLiteral("autre");
        OptInt[67] = 1;
        OptInt[225] = 0;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptStr[0], QStringLiteral("Cabinet Dupont"));
        EXPECT_EQ(OptInt[67], 0);
        EXPECT_EQ(OptInt[225], 1);
    });
}

// The "printer choice" box lists the system's printers, one choice each; on a system without
// printers it says so and that printing offers a PDF file, instead of standing empty and greyed.
TEST_F(OptionsImprimanteChemin, ThePrinterChoiceListsTheSystemsPrintersOrSaysThereIsNone)
{
    const QStringList systeme = QPrinterInfo::availablePrinterNames();
    bool vu = false;
    Veilleur veilleur({{QStringLiteral("FrmImprimante"), [&](QWidget* w) {
                            auto* f = static_cast<FrmImprimante*>(w);
                            vu = true;
                            auto* cadre = f->findChild<QGroupBox*>(QStringLiteral("CadIP"));
                            ASSERT_NE(cadre, nullptr);
                            EXPECT_TRUE(cadre->isEnabled());
                            QStringList choix;
                            // (a long name is cut to the column, whole in the tool tip)
                            for (auto* b : cadre->findChildren<QRadioButton*>())
                                choix << (b->toolTip().isEmpty() ? b->text() : b->toolTip());
                            EXPECT_EQ(choix, systeme);
                            auto* aucune = cadre->findChild<QLabel*>(QStringLiteral("EtiAucuneImprimante"));
                            if (systeme.isEmpty()) {
                                ASSERT_NE(aucune, nullptr);
                                EXPECT_EQ(aucune->text().toStdString(),
                                          "Aucune imprimante n'est install\u00e9e sur ce syst\u00e8me : "
                                          "l'impression propose alors un fichier PDF.");
                            } else {
                                EXPECT_EQ(aucune, nullptr);
                            }
                            f->CmdCan->click();
                        }}});
    Executer([this](FrmPelwick&) { Commande(265); });
    EXPECT_TRUE(vu);
}

// Help opens the printer options' topic (context 2750), in the other help format with the right
// button; the dialog stays open.
TEST_F(OptionsImprimanteChemin, HelpOpensThePrinterOptionsTopic)
{
    AidesDemandees aides;
    bool ouvert = false;
    Veilleur veilleur({{QStringLiteral("FrmImprimante"), [&](QWidget* w) {
                            auto* f = static_cast<FrmImprimante*>(w);
                            EXPECT_EQ(f->CmdAid->text(), QStringLiteral("&Aide"));
                            aides = PresserAide(f->CmdAid);
                            ouvert = f->isVisible();
                            f->CmdCan->click();
                        }}});
    Executer([this](FrmPelwick&) { Commande(265); });
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(aides, (AidesDemandees{{2750, false}, {2750, true}}));
}

// F1 on any control of the dialog opens the page its Help button opens (the printer's topic 2750,
// the page of the print command), also when the dialog comes from the Options menu, whose own
// command has a page of its own.
TEST_F(OptionsImprimanteChemin, F1OpensThePageOfTheHelpButton)
{
    std::string parF1, parBouton;
    Veilleur veilleur({{QStringLiteral("FrmImprimante"), [&](QWidget* w) {
                            auto* f = static_cast<FrmImprimante*>(w);
                            QTest::keyClick(f->ChxOrient[0], Qt::Key_F1);
                            parF1 = essai::PageAideMontree(248);
                            f->CmdAid->click();
                            parBouton = essai::PageAideMontree(248);
                            f->CmdCan->click();
                        }},
                       // The frame of the help window, read and closed by the steps above.
                       {QStringLiteral("QWidget"), [](QWidget*) {}}});
    Executer([this](FrmPelwick&) { Commande(265); });
    EXPECT_EQ(parF1, "Imprimer.htm");
    EXPECT_EQ(parBouton, "Imprimer.htm");
}

// Opened for printing from a window (the text product's Print menu) the dialog has no Options
// menu, whose pages no options loop would open (before any options page was closed, the next
// page is still 0); opened from the Options menu it has one.
TEST_F(OptionsImprimanteChemin, PrintingFromAWindowOffersNoOptionsMenu)
{
    std::vector<bool> menus;
    Veilleur veilleur({{QStringLiteral("FrmImprimante"), [&](QWidget* w) {
                            auto* f = static_cast<FrmImprimante*>(w);
                            menus.push_back(f->findChild<QMenu*>(QStringLiteral("MenOpt1")) != nullptr);
                            f->CmdCan->click();
                        }}});
    Executer([&](FrmPelwick&) {
        CommandeOptions = 0;
        FrmImprimante::Afficher();
        Commande(265);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(menus, (std::vector<bool>{false, true}));
}

TEST_F(OptionsImprimanteChemin, CancelBeforePrintingPrintsNothing)
{
    Executer(
        [this](FrmPelwick&) {
            MontrerThemeNatal();
            // Made once the natal chart is shown: it cancels every window it does not know, and would race
            // the chart parameters dialog that the natal chart's own helper accepts.
            Veilleur veilleur;
            ASSERT_EQ(CommandeFenetre, 78);
            veilleur.vus.clear();
            Commande(248);
            // The printer options come first; cancelled, the system's print dialog never shows.
            ASSERT_EQ(veilleur.vus.size(), 1) << veilleur.vus.join(u'\n').toStdString();
            EXPECT_TRUE(veilleur.vus[0].startsWith(QStringLiteral("FrmImprimante"))) << veilleur.vus[0].toStdString();
            EXPECT_TRUE(DialogueImprimanteFerme);
            EXPECT_FALSE(DialogueAnnule);
        },
        [] { ThemeDuDemarrage(kJour); });
}

// A chart drawn at a size of its own (the traditional square chart) is printed at that size: the
// printer options offer no typed size for it, while a wheel's size can be typed.
TEST_F(OptionsImprimanteChemin, ASquareChartOffersNoTypedSize)
{
    for (const int16_t type : {int16_t(0), int16_t(6)}) {
        SCOPED_TRACE(testing::Message() << "drawing type " << type);
        bool vu = false, tailleSaisie = false, tailleLibelle = false;
        Executer(
            [&](FrmPelwick&) {
                OptInt[29] = type;
                MontrerThemeNatal();
                ASSERT_EQ(TypeDessinCarte, type);
                Veilleur veilleur({{QStringLiteral("FrmImprimante"), [&](QWidget* w) {
                                        auto* f = static_cast<FrmImprimante*>(w);
                                        vu = true;
                                        tailleSaisie = f->TxtDim->isEnabled();
                                        tailleLibelle = f->EtiDim->isEnabled();
                                        f->CmdCan->click();
                                    }}});
                Commande(248);
            },
            [] { ThemeDuDemarrage(kJour); });
        ASSERT_TRUE(vu);
        EXPECT_EQ(tailleSaisie, type == 0);
        EXPECT_TRUE(tailleLibelle);
    }
}

TEST_F(OptionsImprimanteChemin, PrintingATableWindowOffersNoChartPageOptions)
{
    bool cadreCiel = true, fondGrille = false, reponse = false;
    Veilleur veilleur({{QStringLiteral("FrmImprimante"), [&](QWidget* w) {
                            auto* f = static_cast<FrmImprimante*>(w);
                            reponse = true;
                            cadreCiel = f->CadIPCiel->isVisibleTo(f);
                            fondGrille = f->ChkFondGrille->isVisibleTo(f);
                            f->CmdCan->click();
                        }}});
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Commande(368);
            FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(table, nullptr);
            for (QMdiSubWindow* s : ZoneMdiPrincipale->subWindowList())
                if (s->widget() == table) ZoneMdiPrincipale->setActiveSubWindow(s);
            // The active window is the table window and shows the table of the last table command.
            EXPECT_FALSE(FenetreCarteActive);
            EXPECT_EQ(CommandeFenetreActive, CommandeTableau);
            EXPECT_TRUE(AS::EstMemeCartePrecedente());
            Commande(248);
        },
        [] { ThemeDuDemarrage(kJour); });
    ASSERT_TRUE(reponse);
    EXPECT_FALSE(cadreCiel);
    EXPECT_TRUE(fondGrille);
    for (const QString& v : veilleur.vus) EXPECT_FALSE(v.startsWith(QStringLiteral("QPrintDialog"))) << v.toStdString();
}

}  // namespace

}  // namespace essai_options_imprimante
