// The date-search options dialog in the real program (start-up, installers and options loop as
// main() runs them, offscreen): the transits command opens it on the transits tab and a duration
// typed there reaches the option slots and the options file when OK starts the search; Cancel
// after changes, a preset and a size estimate leaves the options as they were; a wrong start date
// keeps the dialog open at its box with the message.
#include "ProgrammeEssai.h"
#include "ReponsesModales.h"
#include "SaisiesDialogues.h"
#include "core/Commandes.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "predictive/forms/AspFigures.h"
#include "predictive/forms/DirSymb.h"
#include "predictive/forms/FrmFatum.h"
#include "predictive/forms/FrmOpt5.h"
#include "shell/PostMenu.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

class DialogueDatesProgramme : public ProgrammeEssai {};

TEST_F(DialogueDatesProgramme, TheTransitsCommandOpensOnTheTransitsTabAndOkStoresTheDuration)
{
    QChar lettre;
    QString onglet;
    QString dureeVue;
    Executer([&](FrmPelwick&) {
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         lettre = f->modele.LettreCourante();
                         onglet = f->PicTab->tabText(f->PicTab->currentIndex());
                         dureeVue = f->panneaux[3].TxtDur->text();
                         Taper(f->panneaux[3].TxtDur, QStringLiteral("18"));
                         f->CmdOP[0]->click();
                     }}});
        OptInt2[55] = 12;
        Lancer(106, QStringLiteral("Transits"));
        EXPECT_TRUE(r.fini());
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(OptInt2[55], 18);
        // The options loop saved what the dialog accepted: the snapshot a later Cancel goes back to.
        const int16_t garde = OptInt2[55];
        OptInt2[55] = 0;
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, GestionOptions::CheminInstantane(), false));
        EXPECT_EQ(OptInt2[55], 18);
        OptInt2[55] = garde;
    });
    EXPECT_EQ(lettre, u'T');
    EXPECT_EQ(onglet, QStringLiteral("Transits (2)"));
    EXPECT_EQ(dureeVue, QStringLiteral("12"));
}

TEST_F(DialogueDatesProgramme, CancelAfterChangesPresetsAndAnEstimateLeavesTheOptionsByteForByte)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    Executer([&](FrmPelwick&) {
        OptInt[98] = u'P';
        // The loop's Cancel ends any preview, which aligns the zodiac memo of level 2 (OptInt 167)
        // with OptInt(6), whatever the dialog: start from that state.
        OptInt[167] = OptInt[6];
        const QByteArray avant = OptionsEnMemoire(temp.path() + QStringLiteral("/avant.dat"));
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         // Every tab: a duration typed, every point and aspect ticked, the size
                         // estimate of the aspectarian panel, the authors' preset of the directions.
                         for (int16_t t = 1; t <= 5; ++t) {
                             frmOpt5::ControlesPanneau& c = f->panneaux[size_t(t)];
                             if (c.TxtDur) Taper(c.TxtDur, QStringLiteral("77"));
                             for (QCheckBox* b : c.points) b->click();
                             for (QCheckBox* b : c.aspects) b->click();
                         }
                         for (QAction* a : f->Menus->findChildren<QAction*>())
                             if (a->text() == Ressources::Texte(2559)) a->trigger();
                         f->CmdOP[1]->click();
                     }}});
        Lancer(263, QStringLiteral("Recherches de dates"));
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(OptionsEnMemoire(temp.path() + QStringLiteral("/apres.dat")), avant);
    });
}

TEST_F(DialogueDatesProgramme, AWrongStartDateKeepsTheDialogOpenAtItsBox)
{
    QString message;
    bool ouvert = false;
    QString focus;
    Executer([&](FrmPelwick&) {
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         f->TxtDat->setText(QStringLiteral("31.13.2024"));
                         f->CmdOP[0]->click();
                     }},
                    {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         message = static_cast<QMessageBox*>(w)->text();
                         static_cast<QMessageBox*>(w)->accept();
                     }},
                    {QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         ouvert = f->isVisible();
                         focus = f->focusWidget() ? f->focusWidget()->objectName() : QString();
                         f->CmdOP[1]->click();
                     }}});
        Lancer(106, QStringLiteral("Transits"));
        EXPECT_TRUE(r.fini());
    });
    EXPECT_EQ(message, QStringLiteral("Date incorrecte."));
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(focus, QStringLiteral("TxtDat"));
}

// The fixed orbs from the date-search window's menu: a refused row keeps the small window open at
// it; what it accepts goes to the option slots with the date-search window's OK.
TEST_F(DialogueDatesProgramme, TheFixedOrbsMenuStoresTheOrbsWithTheDateSearchOk)
{
    QString refus, premier;
    Executer([&](FrmPelwick&) {
        OptInt2[201] = 30;
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         premier = f->modele.panneaux[3].points.front().legende;
                         for (QAction* a : f->Menus->findChildren<QAction*>())
                             if (a->text() == Ressources::Texte(4865)) a->trigger();
                         f->CmdOP[0]->click();
                     }},
                    {QStringLiteral("AspFigures"), [&](QWidget* w) {
                         auto* d = static_cast<AspFigures*>(w);
                         d->TxtAsp[0]->setText(QStringLiteral("400"));
                         d->CmdOk->click();
                     }},
                    {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         refus = static_cast<QMessageBox*>(w)->text();
                         static_cast<QMessageBox*>(w)->accept();
                     }},
                    {QStringLiteral("AspFigures"), [&](QWidget* w) {
                         auto* d = static_cast<AspFigures*>(w);
                         Taper(d->TxtAsp[0], QStringLiteral("1,5"));
                         d->CmdOk->click();
                     }}});
        Lancer(106, QStringLiteral("Transits"));
        EXPECT_TRUE(r.fini());
        EXPECT_EQ(OptInt2[201], 15);
    });
    EXPECT_EQ(premier, QStringLiteral("Soleil"));
    EXPECT_EQ(refus, QStringLiteral("L'orbe doit être un nombre de degrés de 0 à 360."));
}

// The parameters dialog's sub-dialog for the symbolic directions (command 89), through the hook
// that the start-up installs.
TEST_F(DialogueDatesProgramme, TheParametersDialogShowsTheSymbolicRateAndOkStoresTheChoice)
{
    QString titre;
    Executer([&](FrmPelwick&) {
        OptSimple[9] = 1.0f;
        ASSERT_TRUE(ServicesParametres.AfficherSousDialogue);
        Reponses r({{QStringLiteral("DirSymb"), [&](QWidget* w) {
                         auto* d = static_cast<DirSymb*>(w);
                         titre = d->windowTitle();
                         d->ChxVit[2]->click();   // the mean motion of the Moon
                         d->CmdOk->click();
                     }}});
        ServicesParametres.AfficherSousDialogue(QStringLiteral("DirSymb"));
        EXPECT_TRUE(r.fini());
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_FLOAT_EQ(OptSimple[9], 13.1764f);
    });
    EXPECT_EQ(titre, QStringLiteral("Pas des Directions Symboliques"));
}

// The Fatum constants of command 40 through the same hook: a comma is a decimal point. (The
// refusal of an empty coefficient is tested on the record.)
TEST_F(DialogueDatesProgramme, TheFatumConstantsAreTypedWithADecimalComma)
{
    QString titre;
    Executer([&](FrmPelwick&) {
        OptSimple[7] = 0.75f;
        Reponses r({{QStringLiteral("FrmFatum"), [&](QWidget* w) {
                         auto* d = static_cast<FrmFatum*>(w);
                         titre = d->windowTitle();
                         Taper(d->Text1[1], QStringLiteral("0,5"));
                         d->CmdOk->click();
                     }}});
        ServicesParametres.AfficherSousDialogue(QStringLiteral("FrmFatum"));
        EXPECT_TRUE(r.fini());
        EXPECT_FLOAT_EQ(OptSimple[7], 0.5f);
    });
    EXPECT_EQ(titre, QStringLiteral("Directions Evolutives (Fatum)"));
}

// Command 433 through the command layer's form hook: the minimum numbers of aspects are stored
// and saved to the options file on OK (an emptied box is "indifferent", 0); Cancel stores nothing.
TEST_F(DialogueDatesProgramme, TheMinimumAspectCountsOfCommand433AreSavedOnOkOnly)
{
    QString titre;
    Executer([&](FrmPelwick&) {
        ASSERT_TRUE(ServicesDispatch.AfficherFormulaire);
        CommandeCourante = 433;
        OptStr[40] = QString(100, u' ');
        {
            Reponses r({{QStringLiteral("AspFigures"), [&](QWidget* w) {
                             auto* d = static_cast<AspFigures*>(w);
                             titre = d->windowTitle();
                             Taper(d->TxtAsp[0], QStringLiteral("-1"));   // conjunction (code 1): none
                             d->TxtAsp[1]->clear();                      // opposition (code 7)
                             Taper(d->TxtAsp[2], QStringLiteral("2"));    // trine (code 5)
                             d->CmdOk->click();
                         }}});
            EXPECT_TRUE(ServicesDispatch.AfficherFormulaire(QStringLiteral("AspFigures")));
            EXPECT_TRUE(r.fini());
        }
        EXPECT_EQ(OptStr[40].mid(2, 2), QStringLiteral("-1"));
        EXPECT_EQ(OptStr[40].mid(10, 2), QStringLiteral("2 "));
        EXPECT_EQ(OptStr[40].mid(14, 2), QStringLiteral("0 "));
        const QString stockee = OptStr[40];
        OptStr[40].clear();
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptStr[40].trimmed(), stockee.trimmed());

        Reponses annule({{QStringLiteral("AspFigures"), [&](QWidget* w) {
                              auto* d = static_cast<AspFigures*>(w);
                              Taper(d->TxtAsp[0], QStringLiteral("5"));
                              d->CmdCan->click();
                          }}});
        EXPECT_FALSE(ServicesDispatch.AfficherFormulaire(QStringLiteral("AspFigures")));
        EXPECT_TRUE(annule.fini());
        EXPECT_EQ(OptStr[40].trimmed(), stockee.trimmed());
    });
    EXPECT_EQ(titre, QStringLiteral("Aspects"));
}

// A double click on the symbolic time key of the primary directions opens the symbolic rate.
TEST_F(DialogueDatesProgramme, ADoubleClickOnTheSymbolicTimeKeyOpensTheSymbolicRate)
{
    QString legende;
    float vitesse = 0;
    Executer([&](FrmPelwick&) {
        OptSimple[9] = 1.0f;
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         for (int i = 0; i < f->PicTab->count(); ++i)
                             if (f->PicTab->widget(i)->isAncestorOf(f->ChxDir1C[6])) f->PicTab->setCurrentIndex(i);
                         legende = f->ChxDir1C[6]->text();
                         QTest::mouseDClick(f->ChxDir1C[6], Qt::LeftButton);
                         vitesse = OptSimple[9];
                         f->CmdOP[1]->click();
                     }},
                    {QStringLiteral("DirSymb"), [&](QWidget* w) {
                         auto* d = static_cast<DirSymb*>(w);
                         d->ChxVit[2]->click();   // the mean motion of the Moon
                         d->CmdOk->click();
                     }}});
        Lancer(112, QStringLiteral("Directions primaires"));
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
    });
    EXPECT_EQ(legende, QStringLiteral("Pas Dir.Symb."));
    EXPECT_FLOAT_EQ(vitesse, 13.1764f);
}

}  // namespace
