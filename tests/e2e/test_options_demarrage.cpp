// The advanced-users page (Options -> advanced users) and the start-up options (Options -> start of
// the program) on the user's path, from their menu commands: what OK writes into the options file,
// the file settings and the settings store, what a refusal says, and that Cancel and a fixed chart
// chosen then cancelled change nothing.
#include "ProgrammeEssai.h"

#include "charts/DialoguesFichiers.h"
#include "charts/forms/FrmFichiers.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmOptAvance.h"
#include "dialoguesoptions/forms/FrmOptionsSaisie.h"
#include "dialoguesoptions/forms/FrmOptRevaru.h"
#include "core/Commandes.h"
#include "platform/SurfaceDessin.h"
#include <QAction>
#include <QTest>
#include <QGroupBox>
#include <QMenuBar>
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/CycleOptions.h"
#include "options/OptionsFichier.h"
#include "core/Dossiers.h"
#include "shell/FichiersReglages.h"
#include "shell/OuvertureBureau.h"
#include "shell/SequenceDemarrage.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace essai_options_demarrage {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
// The second record differs from the first in name, year and place, so the tests can tell from a
// label or a stored line which of the two was taken.
const QString kAutre =
    QStringLiteral("Oltrane*Marie,1971080206.15,004E5000,45N4500,France #Rhone-Alpes,Lyon,01E00,F.,,,,");

// Gives the raw bytes, for comparing a file before and after a dialog. A file that cannot be
// opened reads as empty.
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file settings as saved: memory replaced by what Fichiers.dat holds.
std::array<QString, kNombreFichiers> ReglagesEnregistres()
{
    // The settings in memory are set aside and blanked before the read, so whatever the result
    // holds came from the read and not from an earlier assignment. They are put back before
    // returning, so a test can call this between two dialogs without disturbing the program.
    const auto memo = Fichiers;
    Fichiers.fill(QString());
    A2::LireEcrireFichiers(false);
    // Copied out before the next line overwrites the global with the saved state.
    const auto lus = Fichiers;
    Fichiers = memo;
    return lus;
}

// Adds to the common fixture only the resetting of the globals that these tests change.
class OptionsDemarrage : public ProgrammeEssai {
protected:
    void TearDown() override
    {
        // The advanced page can set a start code for the session. Both variables are process
        // globals, so they are reset here, or the next test would start under a code such as 174.
        OPNEW::CodeDemarrageSession = -1;
        CodeDemarrage = 0;
        // The file settings stay in memory from one run to the next of this process: a fixed
        // chart and a start choice left there would be the next test's start.
        Fichiers.fill(QString());
        // The base teardown comes last, once the globals of this class are reset.
        ProgrammeEssai::TearDown();
    }
};

TEST_F(OptionsDemarrage, TheAdvancedPageWritesTheOptionsTheSettingsAndASessionStartCode)
{
    bool vu = false;
    Executer([&](FrmPelwick&) {
        // The first three characters and the fourth are all "n", so the result shows which of them
        // the page rewrites.
        Fichiers[77] = QStringLiteral("nnnnyyyyyy");
        // Written out before the dialog opens, so that file and memory agree at the start.
        ASSERT_TRUE(A2::LireEcrireFichiers(true));
        // Known to be 0 before the page opens, so the read at the end can show that the typed code
        // 174 was not stored here.
        OptInt[239] = 0;
        const int16_t tailleAvant = OptInt[194];
        // Makes sure that 120 is a real change; otherwise the check after OK would prove nothing.
        ASSERT_NE(tailleAvant, 120);
        Veilleur veilleur({{QStringLiteral("FrmOptAvance"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptAvance*>(w);
                                vu = true;
                                EXPECT_EQ(f->windowTitle(), Ressources::Texte(4458));
                                EXPECT_FALSE(f->ChkContext->isChecked());
                                auto* etiquette = f->findChild<QLabel*>(QStringLiteral("EtiHor"));
                                ASSERT_NE(etiquette, nullptr);
                                // Only the start is compared, as the label may carry more text
                                // after the library's caption.
                                EXPECT_TRUE(etiquette->text().startsWith(Ressources::Texte(1965)))
                                    << qPrintable(etiquette->text());
                                f->TxtTailleFixe->setText(QStringLiteral("120"));
                                f->ChkContext->click();
                                f->ChkTraitsIP->setChecked(true);
                                f->TxtCle->setText(QStringLiteral("174"));
                                f->TxtHor->setText(QStringLiteral("90"));
                                // QLineEdit::setText does not emit textEdited, which Qt keeps for
                                // the user's typing. The signal is therefore sent by hand so that
                                // the page reacts as it would to keys.
                                f->TxtHor->textEdited(QStringLiteral("90"));
                                // The typed 90 is not kept as it stands: V1Hor goes to 1, and
                                // after OK option 50 holds 60.
                                EXPECT_EQ(f->V1Hor->value(), 1);
                                f->CmdGo->click();
                            }}});
        Commande(498);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(vu);
        EXPECT_EQ(OptInt[194], 120);
        EXPECT_EQ(OptInt[232], 1);
        EXPECT_EQ(OptInt[50], 60);
        EXPECT_EQ(CodeDemarrage, 174);
        // Saved: the options file holds the sizes, not the start code.
        OptInt[194] = OptInt[232] = 0;
        // Entries 194 and 232 were zeroed just before, so the values found after this read can
        // only come from the options file.
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptInt[194], 120);
        EXPECT_EQ(OptInt[232], 1);
        EXPECT_EQ(OptInt[239], 0);
        // A read of the options keeps the session's code.
        EXPECT_EQ(CodeDemarrage, 174);
        // From "nnnnyyyyyy" the box turns the first three characters into "y" together. The fourth
        // stays "n" and the six after it are kept, which gives "yyynyyyyyy".
        EXPECT_EQ(ReglagesEnregistres()[77], QStringLiteral("yyynyyyyyy"));
    }, [] { ThemeDuDemarrage(kJour); });
}

// The contextual information is read from the file settings one way at start-up, in the advanced
// page and in the windows: off when line 77 starts with "y" (the page writes its first three
// characters together). With it on, the windows get their tool tips; the box of the page, ticked,
// takes them off at once.
TEST_F(OptionsDemarrage, TheContextualInformationIsReadOneWayAndTheBoxTakesTheToolTipsOff)
{
    struct Cas {
        const char* ligne;
        // The expected state follows the first character alone: "ynn" masks the tool tips although
        // two "n" follow, "nny" does not although a "y" comes third, and an empty line counts as
        // not masked.
        bool coupee;
    } cas[] = {{"yyynnnnnnn", true}, {"nnnnyyyyyy", false}, {"", false}, {"ynn       ", true}, {"nny       ", false}};
    // Each case runs the program anew, because the line is read at start-up as well as in the
    // page.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        bool vu = false;
        Executer([&](FrmPelwick&) {
            // Checked before any dialog is opened, so this is the result of the start-up reading
            // alone.
            EXPECT_EQ(InfoBullesMasquees, c.coupee) << "at start-up";
            Veilleur veilleur({{QStringLiteral("FrmOptAvance"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOptAvance*>(w);
                                    vu = true;
                                    EXPECT_EQ(f->ChkContext->isChecked(), c.coupee) << "in the advanced page";
                                    // A click toggles the box, so it is made only where the box is
                                    // clear. All five cases then reach OK with the box ticked.
                                    if (!c.coupee) f->ChkContext->click();
                                    f->CmdGo->click();
                                }}});
            Commande(498);
            ASSERT_TRUE(vu);
            EXPECT_TRUE(InfoBullesMasquees) << "after the box is ticked";
        }, [&] {
            ThemeDuDemarrage(kJour);
            // This preparation writes the line to the settings file so that the start-up reading
            // finds it there.
            Fichiers[77] = QString::fromLatin1(c.ligne);
            A2::LireEcrireFichiers(true);
        });
        // TearDown runs once, after the last case, so the settings have to be emptied here between
        // two passes.
        Fichiers.fill(QString());
    }
}

TEST_F(OptionsDemarrage, ASizeOutOfRangeIsRefusedAndCancelLeavesEverythingAsItWas)
{
    QStringList messages;
    bool ouvertApresRefus = false;
    QString attendu;
    Executer([&](FrmPelwick&) {
        attendu = Ressources::Texte(8871);
        const QString chemin = OPNEW::CheminOptionsCourant(true);
        // The options file as bytes and the settings as saved are both recorded before the dialog,
        // to be compared after Cancel.
        const QByteArray avant = Contenu(chemin);
        const auto reglages = ReglagesEnregistres();
        Veilleur veilleur({{QStringLiteral("FrmOptAvance"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptAvance*>(w);
                                // 300 is outside the accepted range. The logo box is changed as
                                // well, so that a refusal or a Cancel that stored part of the page
                                // would show in the comparison.
                                f->TxtTailleFixe->setText(QStringLiteral("300"));
                                f->ChkLogo->click();
                                f->CmdGo->click();   // refused: the message, the page stays
                                // Read once the click has returned, when the message has been
                                // accepted by the other handler: the page must still be open for
                                // the user to correct the size.
                                ouvertApresRefus = f->isVisible();
                                f->CmdOP[1]->click();
                            }},
                           {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                                // The texts are gathered in a list, so a second message would be
                                // noticed by the size check at the end.
                                messages << static_cast<QMessageBox*>(w)->text();
                                static_cast<QMessageBox*>(w)->accept();
                            }}});
        Commande(498);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        // Compared byte for byte, which also catches a change in an option that this test does not
        // know of.
        EXPECT_EQ(Contenu(chemin), avant);
        EXPECT_TRUE(ReglagesEnregistres() == reglages);
    }, [] { ThemeDuDemarrage(kJour); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], attendu);
    EXPECT_TRUE(ouvertApresRefus);
}

TEST_F(OptionsDemarrage, TheStartUpDialogWritesTheChosenStartAndKeepsAValueNoButtonShows)
{
    bool vu = false;
    Executer([&](FrmPelwick&) {
        // The start of the tests' program is a mode no button shows ("accueil").
        ASSERT_EQ(Fichiers[43], QStringLiteral("accueil"));
        // Button ChxNat[i] stands for the stored value i + 1: "3" opens with ChxNat[2] set, and
        // clicking ChxNat[1] below stores "2".
        Fichiers[41] = QStringLiteral("3");
        // ChxEtu has buttons for lower values only, so "7" opens with neither set, and OK must
        // leave it as it is.
        Fichiers[42] = QStringLiteral("7");
        ASSERT_TRUE(A2::LireEcrireFichiers(true));
        // "No" opens with ChxWin8[1] set. The click on ChxWin8[0] then has to write "Yes", so the
        // stored value really changes.
        RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("No"));
        {
            Veilleur veilleur({{QStringLiteral("FrmOptionsSaisie"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOptionsSaisie*>(w);
                                    vu = true;
                                    EXPECT_EQ(f->windowTitle(), Ressources::Texte(3604));
                                    EXPECT_EQ(f->ChxAffCarte[1]->text(), Ressources::Texte(3606) +
                                                                             QStringLiteral(" '") +
                                                                             Ressources::Texte(2203) + u'\'');
                                    // "accueil" matches no button. Showing one as chosen would
                                    // make an untouched OK replace the stored mode.
                                    for (QRadioButton* b : f->ChxAffCarte) EXPECT_FALSE(b->isChecked());
                                    EXPECT_TRUE(f->ChxNat[2]->isChecked());
                                    EXPECT_TRUE(f->CmdThemeFixe->isEnabled());
                                    EXPECT_FALSE(f->ChxEtu[0]->isChecked() || f->ChxEtu[1]->isChecked());
                                    EXPECT_TRUE(f->ChxWin8[1]->isChecked());
                                    f->ChxNat[1]->click();
                                    // The button for the fixed chart belongs to ChxNat[2]. Leaving
                                    // that choice disables it and hides its label at once, before
                                    // OK.
                                    EXPECT_FALSE(f->CmdThemeFixe->isEnabled());
                                    EXPECT_FALSE(f->LibThemeFixe->isVisible());
                                    f->ChxWin8[0]->click();
                                    f->CmdGo->click();
                                }}});
            Commande(418);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        ASSERT_TRUE(vu);
        // Read back from the file after OK: entries 43 and 42, whose buttons were not touched,
        // keep "accueil" and "7", while 41 has become "2".
        const auto lus = ReglagesEnregistres();
        EXPECT_EQ(lus[43], QStringLiteral("accueil"));
        EXPECT_EQ(lus[41], QStringLiteral("2"));
        EXPECT_EQ(lus[42], QStringLiteral("7"));
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Activate")), QStringLiteral("Yes"));
        RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("No"));

        // The first watcher ended with its block, so only this handler answers the second opening
        // of the dialog.
        Veilleur encore({{QStringLiteral("FrmOptionsSaisie"), [&](QWidget* w) {
                              auto* f = static_cast<FrmOptionsSaisie*>(w);
                              // Now a button is chosen in the two groups that showed none. The
                              // unknown values must give way: entry 43 becomes "sphere" and entry
                              // 42 becomes "1".
                              f->ChxAffCarte[3]->click();
                              f->ChxEtu[0]->click();
                              f->CmdGo->click();
                          }}});
        Commande(418);
        EXPECT_TRUE(encore.vus.isEmpty()) << qPrintable(encore.vus.join(u'\n'));
        EXPECT_EQ(ReglagesEnregistres()[43], QStringLiteral("sphere"));
        EXPECT_EQ(ReglagesEnregistres()[42], QStringLiteral("1"));
    }, [] { ThemeDuDemarrage(kJour); });
}

TEST_F(OptionsDemarrage, AFixedChartChosenThenCancelledChangesNothingAndOkKeepsIt)
{
    QString fichierCartes;
    QStringList libelles;
    int choixListe = 0;
    Executer([&](FrmPelwick&) {
        fichierCartes = DossierAppData + QStringLiteral("Fixes.gam");
        {
            // The file object lives in its own block, so it is closed and its bytes are written
            // out before the dialog reads the file.
            QFile f(fichierCartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // One record to a line, each ended by CR LF, in Latin-1.
            f.write((kJour + QStringLiteral("\r\n") + kAutre + QStringLiteral("\r\n")).toLatin1());
        }
        // With "3" the fixed-chart choice is set when the dialog opens, and its button is enabled
        // without a further click.
        Fichiers[41] = QStringLiteral("3");
        ASSERT_TRUE(A2::LireEcrireFichiers(true));
        const auto avant = ReglagesEnregistres();
        // Answers the request for a file with the path just written, so no file dialog waits for a
        // user. It stays installed until it is replaced by nullptr after the loop.
        AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { return QStringList{fichierCartes}; });
        // Serves the list of charts under both names it is registered for. A plain QDialog may
        // come in as well, so the type is checked with dynamic_cast before its members are used.
        const auto choisirMarie = [&](QWidget* w) {
            auto* d = dynamic_cast<FrmFichiers*>(w);
            ASSERT_NE(d, nullptr);
            ++choixListe;
            EXPECT_EQ(d->windowTitle(), Ressources::Texte(2216) + QStringLiteral(" \"Fixes.gam\""));
            for (QListWidget* l : d->LisFic) {
                // Some places in the array can be empty and some lists hidden; the choice is made
                // only in a list the user could see.
                if (!l || !l->isVisible()) continue;
                for (int i = 0; i < l->count(); ++i)
                    if (l->item(i)->text().startsWith(QStringLiteral("Oltrane"))) l->setCurrentRow(i);
            }
            d->CmdOK->click();
        };
        // Cancel goes first: its checks need the settings as they were before any choice, and the
        // pass with OK changes them for good.
        for (const bool accepter : {false, true}) {
            Veilleur veilleur({{QStringLiteral("FrmOptionsSaisie"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOptionsSaisie*>(w);
                                    f->CmdThemeFixe->click();
                                    // The label is read before the dialog closes, so both passes
                                    // must show the chosen chart, whether it is kept afterwards or
                                    // not.
                                    libelles << f->LibThemeFixe->text();
                                    if (accepter) f->CmdGo->click();
                                    else f->CmdOP[1]->click();
                                }},
                               {QStringLiteral("FrmFichiers"), choisirMarie},
                               {QStringLiteral("QDialog"), choisirMarie}});
            Commande(418);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            const auto lus = ReglagesEnregistres();
            if (!accepter) {
                // After Cancel, both the file and the memory must hold the old chart (entry 40)
                // and the old chart file (entry 20). A choice left in memory would be saved by the
                // next write of the settings.
                EXPECT_EQ(lus[40], avant[40]);
                EXPECT_EQ(lus[20], avant[20]);
                EXPECT_EQ(Fichiers[40], avant[40]);
                EXPECT_EQ(Fichiers[20], avant[20]);
            } else {
                EXPECT_EQ(lus[40], kAutre);
                // The path is compared without regard to case; the chart record above must match
                // exactly.
                EXPECT_EQ(lus[20].compare(fichierCartes, Qt::CaseInsensitive), 0) << qPrintable(lus[20]);
            }
        }
        AS::InstallerPresentateur(nullptr);
    }, [] { ThemeDuDemarrage(kJour); });
    // Once for Cancel and once for OK: the list must have been shown in both passes, or the checks
    // after Cancel would hold for no reason.
    EXPECT_EQ(choixListe, 2);
    ASSERT_EQ(libelles.size(), 2);
    for (const QString& l : libelles) {
        EXPECT_TRUE(l.startsWith(QStringLiteral("Oltrane"))) << qPrintable(l);
        EXPECT_TRUE(l.contains(QStringLiteral("1971"))) << qPrintable(l);
    }
}

// A chart file without a chart chosen for the fixed chart: the message names the file, the
// list of charts is not shown, and the fixed chart and its label stay as they were.
TEST_F(OptionsDemarrage, AChartFileWithoutAnyChartIsReportedAndTheFixedChartStays)
{
    QString fichierVide, libelle, avantLibelle;
    QStringList messages;
    bool liste = false;
    Executer([&](FrmPelwick&) {
        fichierVide = DossierAppData + QStringLiteral("Vide.gam");
        {
            // Opening for writing and closing again leaves a file that exists with a length of
            // zero.
            QFile f(fichierVide);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // A fixed chart is in place beforehand, so there is something that a wrong handling of the
        // empty file could overwrite.
        Fichiers[40] = kJour;
        Fichiers[41] = QStringLiteral("3");
        ASSERT_TRUE(A2::LireEcrireFichiers(true));
        AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { return QStringList{fichierVide}; });
        Veilleur veilleur({{QStringLiteral("FrmOptionsSaisie"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptionsSaisie*>(w);
                                avantLibelle = f->LibThemeFixe->text();
                                f->CmdThemeFixe->click();
                                libelle = f->LibThemeFixe->text();
                                // The dialog is left with OK, not Cancel, so an unchanged entry 40
                                // shows that the empty file itself was turned down.
                                f->CmdGo->click();
                            }},
                           {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                                messages << static_cast<QMessageBox*>(w)->text();
                                static_cast<QMessageBox*>(w)->accept();
                            }},
                           {QStringLiteral("FrmFichiers"), [&](QWidget* w) {
                                // Not expected to run. If the list did open, it is closed here so
                                // that the test fails on the flag instead of waiting.
                                liste = true;
                                static_cast<QDialog*>(w)->reject();
                            }}});
        Commande(418);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(ReglagesEnregistres()[40], kJour);
    }, [] { ThemeDuDemarrage(kJour); });
    EXPECT_FALSE(liste);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Le fichier \"") + fichierVide +
                               QString::fromUtf8("\"\r\nne contient aucune données de thème"));
    // Without this, two empty labels would count as equal and the next check would prove nothing.
    EXPECT_FALSE(avantLibelle.isEmpty());
    EXPECT_EQ(libelle, avantLibelle);
}

TEST_F(OptionsDemarrage, TheTablesPageRefusesASizeOutOfRangeWithABeepAndSavesItsChoicesOnOk)
{
    bool vu = false, ouvertApresRefus = false;
    QString texteApresRefus;
    int bipsRefus = 0;
    bool cadre = false;
    Executer([&](FrmPelwick&) {
        // The values to open with: 1 in both options sets the first button of each pair, and the
        // second button stores 0.
        OptInt[18] = 1;
        OptCouleur[278] = 1;
        OptInt[185] = 110;
        Fichiers[82] = QStringLiteral("1");
        ASSERT_TRUE(A2::LireEcrireFichiers(true));
        Veilleur veilleur({{QStringLiteral("FrmOptRevaru"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptRevaru*>(w);
                                vu = true;
                                EXPECT_EQ(f->windowTitle(), Ressources::TexteParametres(
                                                                4373, {QStringLiteral("|1"), Ressources::Texte(2465)}));
                                EXPECT_TRUE(f->ChxSymb[0]->isChecked());
                                EXPECT_TRUE(f->ChxCoul[0]->isChecked());
                                EXPECT_EQ(f->TxtDimCar->text(), QStringLiteral("110"));
                                // isVisibleTo tells whether the frame itself is hidden within the
                                // page, whatever the state of the page's own window.
                                cadre = f->CadDC->isVisibleTo(f);
                                EXPECT_EQ(cadre, PaletteOnglets);
                                if (cadre) {
                                    // Here the stored number is the button's own index: "1" opens
                                    // with ChxDC[1] set, and the click on ChxDC[2] stores "2".
                                    EXPECT_TRUE(f->ChxDC[1]->isChecked());
                                    f->ChxDC[2]->click();
                                }
                                f->ChxSymb[1]->click();
                                f->ChxCoul[1]->click();
                                f->TxtDimCar->setText(QStringLiteral("45"));
                                // The fixture's count of beeps is taken just before the click, so
                                // the difference belongs to this refusal alone.
                                const int avant = m_bips;
                                f->CmdGo->click();   // refused: a beep, the text back, the page stays
                                bipsRefus = m_bips - avant;
                                ouvertApresRefus = f->isVisible();
                                // The refused 45 must have been replaced by 110, the size the page
                                // opened with.
                                texteApresRefus = f->TxtDimCar->text();
                                // A fraction is accepted and stored as a whole number: 99.5
                                // becomes 100.
                                f->TxtDimCar->setText(QStringLiteral("99.5"));
                                f->CmdGo->click();
                            }}});
        Commande(500);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(vu);
        // Saved.
        OptInt[18] = 1;
        OptCouleur[278] = 1;
        // Set to values other than those expected (1, 1 and 0 against 0, 0 and 100), so that only
        // a real read from the file can pass the checks.
        OptInt[185] = 0;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptInt[18], 0);
        EXPECT_EQ(OptCouleur[278], 0);
        EXPECT_EQ(OptInt[185], 100);
        // Where the frame is not shown, nothing was clicked in it and the entry must keep its "1".
        EXPECT_EQ(ReglagesEnregistres()[82], cadre ? QStringLiteral("2") : QStringLiteral("1"));
    }, [] { ThemeDuDemarrage(kJour); });
    EXPECT_EQ(bipsRefus, 1);
    EXPECT_TRUE(ouvertApresRefus);
    EXPECT_EQ(texteApresRefus, QStringLiteral("110"));
}

TEST_F(OptionsDemarrage, AnEntryOfTheStartUpDialogsOptionsMenuSavesItsChoicesAndOpensThatPage)
{
    bool tableaux = false;
    Executer([&](FrmPelwick&) {
        RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("No"));
        Veilleur veilleur({{QStringLiteral("FrmOptionsSaisie"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptionsSaisie*>(w);
                                f->ChxWin8[0]->click();
                                // ChxAffCarte[4] is the button whose choice is stored as "trans",
                                // checked at the end.
                                f->ChxAffCarte[4]->click();
                                QAction* entree = nullptr;
                                // The entry is found by the command number in its data, 500, the
                                // same number that opens the tables page through Commande, and so
                                // not by its caption.
                                for (QAction* a : f->MenuBarre->findChildren<QAction*>())
                                    if (a->data().toInt() == 500) entree = a;
                                ASSERT_NE(entree, nullptr);
                                EXPECT_TRUE(entree->isEnabled());
                                // OK is not clicked in this test: triggering the entry has to save
                                // the choices by itself before it opens the other page.
                                entree->trigger();
                            }},
                           {QStringLiteral("FrmOptRevaru"), [&](QWidget* w) {
                                tableaux = true;
                                // Cancelled: the start-up choices were saved before it opened.
                                static_cast<FrmOptRevaru*>(w)->CmdOP[1]->click();
                            }}});
        Commande(418);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Metr1Activate")), QStringLiteral("Yes"));
        EXPECT_EQ(ReglagesEnregistres()[43], QStringLiteral("trans"));
    }, [] { ThemeDuDemarrage(kJour); });
    EXPECT_TRUE(tableaux);
}

}  // namespace

// The advanced page shows the emblem beside its font choice. A double-click on a font choice
// writes that font's characters into the current chart picture: the picture cleared, codes 32 to
// 128 and 158 to 255 (29 codes of the control range left out), each in green Arial 10 followed
// by its character in blue at size 25 in the font chosen; rows start at -500 and go 60 units down
// once the writing passed 420.
TEST_F(OptionsDemarrage, ADoubleClickedFontChoiceShowsItsCharactersInTheChartPicture)
{
    // Pairs the index of a font choice with the name of the font that its characters must be drawn
    // in.
    struct Cas {
        int choix;
        const char* police;
    } const cas[] = {{1, "Velmor11"}, {0, "VelmorA"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.police);
        std::vector<PrimitiveDessin> releve;
        bool vu = false;
        Executer([&](FrmPelwick&) {
            Veilleur veilleur({{QStringLiteral("FrmOptAvance"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOptAvance*>(w);
                                    vu = true;
                                    // The hook receives the primitives as they are drawn, and
                                    // copies are kept for the checks after the program has ended.
                                    // It is taken off right after the double-click, so that
                                    // closing the page adds nothing.
                                    SurfaceDessin::Temoin = [&](const SurfaceDessin&, const PrimitiveDessin& p) {
                                        releve.push_back(p);
                                    };
                                    // Beside the choice, the emblem: character 140 of the fixed symbol font at 26
                                    // points.
                                    ASSERT_NE(f->Lib, nullptr);
                                    EXPECT_TRUE(f->Lib->isVisible());
                                    // Characters of symbol fonts are addressed in the private
                                    // range from U+F000: 140 is 0x8C, so the emblem is U+F08C.
                                    EXPECT_EQ(f->Lib->text(), QString(QChar(char16_t(0xF000 + 140))));
                                    EXPECT_EQ(f->Lib->font().family(), QStringLiteral("VelmorSymb"));
                                    EXPECT_EQ(f->Lib->font().pointSize(), 26);
                                    QTest::mouseDClick(f->ChxFont[size_t(c.choix)], Qt::LeftButton);
                                    SurfaceDessin::Temoin = nullptr;
                                    f->CmdOP[1]->click();
                                }}});
            Commande(498);
            ASSERT_TRUE(vu);
        }, [] { ThemeDuDemarrage(kJour); });
        ASSERT_FALSE(releve.empty());
        // The clearing must come before any writing, or it would wipe out the first characters.
        EXPECT_EQ(releve.front().genre, PrimitiveDessin::Genre::Effacement);
        std::vector<PrimitiveDessin> textes;
        for (const PrimitiveDessin& p : releve)
            if (p.genre == PrimitiveDessin::Genre::Texte) textes.push_back(p);
        // 97 codes from 32 to 128 and 98 from 158 to 255, each a number and a character.
        ASSERT_EQ(textes.size(), size_t(2 * 195));
        QStringList nombres;
        // The texts come in pairs, the number at an even index and its character right after it,
        // hence the step of two: 195 codes give 390 texts.
        for (size_t i = 0; i < textes.size(); i += 2) {
            const PrimitiveDessin& n = textes[i];
            const PrimitiveDessin& g = textes[i + 1];
            nombres << n.texte;
            // Red is the low byte of a colour, so 0x00FF00 is green and 0xFF0000 below is blue.
            EXPECT_EQ(n.couleur, 0x00FF00) << qPrintable(n.texte);
            EXPECT_EQ(n.police.Name, QStringLiteral("Arial"));
            EXPECT_EQ(n.police.Size, 10.0f);
            EXPECT_EQ(g.couleur, 0xFF0000);
            EXPECT_EQ(g.police.Name, QLatin1String(c.police));
            EXPECT_EQ(g.police.Size, 25.0f);
            // The character must be the one its number names: for "32" that is 0xF000 + 32, or
            // U+F020.
            EXPECT_EQ(g.texte, QString(QChar(char16_t(0xF000 + n.texte.toInt()))));
            // The character follows its number on the same line.
            EXPECT_EQ(g.debut.y(), n.debut.y());
            EXPECT_GT(g.debut.x(), n.debut.x());
        }
        EXPECT_EQ(nombres.first(), QStringLiteral("32"));
        EXPECT_TRUE(nombres.contains(QStringLiteral("128")));
        // 129 and 157 are the two ends of the range left out, so finding neither shows that the
        // gap starts and stops at the right codes.
        EXPECT_FALSE(nombres.contains(QStringLiteral("129")));
        EXPECT_FALSE(nombres.contains(QStringLiteral("157")));
        EXPECT_EQ(nombres.last(), QStringLiteral("255"));
        // The first code 20 units right of -500 on the first row, at -470.
        EXPECT_DOUBLE_EQ(textes[0].debut.x(), -480.0);
        EXPECT_DOUBLE_EQ(textes[0].debut.y(), -470.0);
        // A new row starts 20 units right of -500, 60 units lower.
        for (size_t i = 2; i < textes.size(); i += 2) {
            // Numbers are compared with the number before them, two places back. The same height
            // means the same row, where nothing more is checked here.
            if (textes[i].debut.y() == textes[i - 2].debut.y()) continue;
            EXPECT_DOUBLE_EQ(textes[i].debut.x(), -480.0);
            EXPECT_DOUBLE_EQ(textes[i].debut.y(), textes[i - 2].debut.y() + 60);
        }
    }
}

// The emblem of the advanced page: its right button opens the folder of the user's own copies of
// the program's files in the desktop's file manager (the folder that holds it when it is missing);
// a folder the desktop does not take is named in a message; the left button does nothing.
TEST_F(OptionsDemarrage, TheEmblemsRightButtonOpensTheFolderOfTheUsersCopies)
{
    struct Cas {
        const char* nom;
        Qt::MouseButton bouton;
        // The first pair sets the scene, whether the folder exists and whether the desktop takes
        // it. The three flags after it are the expected results: a request made, for the parent
        // folder, and a message shown.
        bool dossierPresent, bureauAccepte;
        bool ouvertureDemandee, dansLeParent, message;
    } const cas[] = {
        {"left button", Qt::LeftButton, true, true, false, false, false},
        {"right button", Qt::RightButton, true, true, true, false, false},
        {"folder missing", Qt::RightButton, false, true, true, true, false},
        {"desktop refuses", Qt::RightButton, true, false, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QStringList demandes, messages;
        QString dossier;
        Executer([&](FrmPelwick&) {
            const QString donnees = DossierAppData;
            // The missing folder is a path under the test's home that nothing here creates, two
            // levels deep, so that its parent can be told apart from it.
            dossier = c.dossierPresent ? DossierAppData : m_maison.filePath(QStringLiteral("absent/Velmor11/"));
            // The desktop service is a replaceable function. The one in place is kept and put back
            // after the command, because the replacement refers to variables of this test.
            const auto bureau = ServicesBureau::OuvrirDossier;
            ServicesBureau::OuvrirDossier = [&](const QString& d) {
                // The request is recorded before the answer is given, so a refused folder is still
                // listed as asked for.
                demandes << d;
                return c.bureauAccepte;
            };
            Veilleur veilleur({{QStringLiteral("FrmOptAvance"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOptAvance*>(w);
                                    // The data folder is switched only around the click, so that
                                    // the rest of the page and the program's closing work with the
                                    // real one.
                                    DossierAppData = dossier;
                                    QTest::mouseClick(f->Lib, c.bouton);
                                    DossierAppData = donnees;
                                    f->CmdOP[1]->click();
                                }},
                               {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                                    messages << static_cast<QMessageBox*>(w)->text();
                                    static_cast<QMessageBox*>(w)->accept();
                                }}});
            Commande(498);
            ServicesBureau::OuvrirDossier = bureau;
        });
        // With the folder missing, "absent/Velmor11/" gives way to "absent/" as the path asked
        // for; otherwise it is the folder itself.
        const QString attendu = c.dansLeParent ? m_maison.filePath(QStringLiteral("absent/")) : dossier;
        // Joining the list checks content and count together: no request gives an empty string,
        // and a second one would add a line and fail.
        EXPECT_EQ(demandes.join(u'\n').toStdString(), c.ouvertureDemandee ? attendu.toStdString() : std::string());
        // The French wording of text 8760.
        const QString refus = QStringLiteral("Le dossier ") + attendu + QStringLiteral(" n'a pas pu \u00eatre ouvert.");
        EXPECT_EQ(messages.join(u'\n').toStdString(), c.message ? refus.toStdString() : std::string());
    }
}

}  // namespace essai_options_demarrage
