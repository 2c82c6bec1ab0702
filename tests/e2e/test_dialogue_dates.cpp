// The date-search options dialog in the real program (start-up, installers and options loop as
// main() runs them, offscreen): the transits command opens it on the transits tab and a duration
// typed there reaches the option slots and the options file when OK starts the search; Cancel
// after changes, a preset and a size estimate leaves the options as they were; a wrong start date
// keeps the dialog open at its box with the message.
#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "ReponsesModales.h"
#include "SaisiesDialogues.h"
#include "astro/CalculTheme.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "dialoguesoptions/forms/PageOptions.h"
#include "predictive/forms/AspFigures.h"
#include "predictive/forms/DirSymb.h"
#include "predictive/forms/FrmFatum.h"
#include "predictive/forms/FrmOpt5.h"
#include "predictive/forms/MultiDat.h"
#include "shell/PostMenu.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <map>

namespace essai_dialogue_dates {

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

// The transit search's orbs are a percentage of the natal orbs (the factory options keep 100 %):
// under the coefficient the dialog says what that means with the natal trine's orb, and follows
// what the user types; with fixed orbs or exact dates there is no such rule. Natal trine orb: the
// factory options' 7°00' (OptInt2(22), in tenths of a degree).
TEST_F(DialogueDatesProgramme, TheTransitsTabStatesItsOrbRule)
{
    struct Vu {
        QString usine, moitie, fixes;
        int hauteur = 0, lignes = 0;
    };
    Vu vu;
    Executer([&](FrmPelwick&) {
        ASSERT_EQ(OptInt2[22], 70) << "the factory orb of the trine";
        ASSERT_EQ(OptInt2[72], 100) << "the factory coefficient of the transit search";
        ASSERT_EQ(OptInt2[182], 0) << "proportional orbs";
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         frmOpt5::ControlesPanneau& c = f->panneaux[3];
                         ASSERT_NE(c.EtiRegleOrbe, nullptr);
                         vu.usine = c.EtiRegleOrbe->text();
                         // The rule's lines are whole at the label's width (the last one was cut).
                         QApplication::processEvents();
                         vu.hauteur = c.EtiRegleOrbe->height();
                         vu.lignes = c.EtiRegleOrbe->heightForWidth(c.EtiRegleOrbe->width());
                         Taper(c.TxtOrb, QStringLiteral("50"));
                         vu.moitie = c.EtiRegleOrbe->text();
                         c.ChxTypOrb[2]->click();
                         vu.fixes = c.EtiRegleOrbe->text();
                         f->CmdOP[1]->click();
                     }}});
        Lancer(106, QStringLiteral("Transits"));
        EXPECT_TRUE(r.fini());
    });
    EXPECT_EQ(vu.usine.toStdString(),
              "Orbe retenue : 100 % de l'orbe natal (un trigone de 07\u00b000 devient 07\u00b000).");
    EXPECT_EQ(vu.moitie.toStdString(),
              "Orbe retenue : 50 % de l'orbe natal (un trigone de 07\u00b000 devient 03\u00b030).");
    EXPECT_TRUE(vu.fixes.isEmpty()) << qPrintable(vu.fixes);
    EXPECT_GT(vu.lignes, 0);
    EXPECT_GE(vu.hauteur, vu.lignes);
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
    QString titre, selection;
    Executer([&](FrmPelwick&) {
        OptSimple[9] = 1.5f;
        ASSERT_TRUE(ServicesParametres.AfficherSousDialogue);
        Reponses r({{QStringLiteral("DirSymb"), [&](QWidget* w) {
                         auto* d = static_cast<DirSymb*>(w);
                         titre = d->windowTitle();
                         selection = d->TxtVitSym->selectedText();
                         d->ChxVit[2]->click();   // the mean motion of the Moon
                         d->CmdOk->click();
                     }}});
        ServicesParametres.AfficherSousDialogue(QStringLiteral("DirSymb"));
        EXPECT_TRUE(r.fini());
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_FLOAT_EQ(OptSimple[9], 13.1764f);
    });
    EXPECT_EQ(titre, QStringLiteral("Pas des Directions Symboliques"));
    // The stored rate opens selected in its box.
    EXPECT_EQ(selection, QStringLiteral("1.5"));
}

// Closed by its close box, the symbolic rate dialog counts as accepted for the retrograde option
// shown and keeps the rate stored before: the rate typed is not taken.
TEST_F(DialogueDatesProgramme, TheSymbolicRateClosedByItsCloseBoxKeepsTheRetrogradeOptionOnly)
{
    Executer([&](FrmPelwick&) {
        OptSimple[9] = 1.0f;
        OptInt[208] = 0;
        Reponses r({{QStringLiteral("DirSymb"), [&](QWidget* w) {
                         auto* d = static_cast<DirSymb*>(w);
                         Taper(d->TxtVitSym, QStringLiteral("0,5"));
                         d->ChkRetro->click();
                         d->close();
                     }}});
        ServicesParametres.AfficherSousDialogue(QStringLiteral("DirSymb"));
        EXPECT_TRUE(r.fini());
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_FLOAT_EQ(OptSimple[9], 1.0f);
        EXPECT_EQ(OptInt[208], 1);
    });
}

// The fixed orbs window names each point in the point's colour on the chart's background, as the
// colour options give them, and entering a box selects its first five characters.
TEST_F(DialogueDatesProgramme, TheFixedOrbsNameThePointsInTheirColoursAndSelectFiveCharacters)
{
    std::vector<std::pair<QColor, QColor>> vues, attendues;
    QString choisi;
    Executer([&](FrmPelwick&) {
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         for (QAction* a : f->Menus->findChildren<QAction*>())
                             if (a->text() == Ressources::Texte(4865)) a->trigger();
                         f->CmdOP[1]->click();
                     }},
                    {QStringLiteral("AspFigures"), [&](QWidget* w) {
                         auto* d = static_cast<AspFigures*>(w);
                         for (size_t i = 0; i < d->modele.lignes.size(); ++i) {
                             const auto* l = d->findChild<QLabel*>(QStringLiteral("LibAsp(%1)").arg(i));
                             if (!l) continue;
                             vues.emplace_back(l->palette().color(QPalette::WindowText),
                                               l->palette().color(QPalette::Window));
                             const int32_t c = Voisin::CouleurPoint(d->modele.lignes[i].cle), fond = OptCouleur[241];
                             attendues.emplace_back(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF),
                                                    QColor(fond & 0xFF, (fond >> 8) & 0xFF, (fond >> 16) & 0xFF));
                         }
                         if (d->TxtAsp.size() > 1) {
                             d->TxtAsp[1]->setText(QStringLiteral("12.25"));
                             d->TxtAsp[0]->setFocus();
                             d->TxtAsp[1]->setText(QStringLiteral("123.25"));
                             d->TxtAsp[1]->setFocus();
                             QApplication::processEvents();
                             choisi = d->TxtAsp[1]->selectedText();
                         }
                         d->CmdCan->click();
                     }}});
        Lancer(106, QStringLiteral("Transits"));
        EXPECT_TRUE(r.fini());
    });
    ASSERT_GT(vues.size(), 1u);
    EXPECT_EQ(vues, attendues);
    EXPECT_EQ(choisi, QStringLiteral("123.2"));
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

// The level-3 and converse boxes of the transits, outside the tabs: ticking the first names the
// level-3 chart over the natal points; OK gives both to the table window of the search that
// follows, whose chart computations then measure against the level-3 chart (through the hook the
// program's start-up installs). Help is disabled while the program has no help.
TEST_F(DialogueDatesProgramme, TheLevel3AndConverseBoxesGoWithTheTableOfTheSearch)
{
    QString avant, apres;
    bool aide = true, boites = false;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         aide = f->CmdOP[2]->isEnabled();
                         boites = f->ChkNiv3 && f->ChkRegresse && f->CadPlaNat;
                         if (!boites) return f->CmdOP[1]->click();
                         avant = f->CadPlaNat->title();
                         f->ChkNiv3->click();
                         f->ChkRegresse->click();
                         apres = f->CadPlaNat->title();
                         f->CmdOP[0]->click();
                     }}});
        const int ouvertes = FenetresTableau::NombreOuvertes();
        Lancer(106, QStringLiteral("Transits"));
        for (int i = 0; i < 250 && FenetresTableau::NombreOuvertes() == ouvertes; ++i) QTest::qWait(20);
        EXPECT_TRUE(r.fini());
        ASSERT_EQ(FenetresTableau::NombreOuvertes(), ouvertes + 1) << qPrintable(r.autres.join(u'|'));
        const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(FenetresTableau::Courante());
        EXPECT_TRUE(d.niveauMemorise);
        EXPECT_TRUE(d.converse);
        // One-shot choices: the next table will not have them.
        EXPECT_FALSE(RechercheSurNiveau3);
        EXPECT_FALSE(ConverseTableauSuivant);
        EXPECT_EQ(ASTHEME::GetSlotNiveau3(), 3);
        FenetresTableau::FermerTout();
        EXPECT_EQ(ASTHEME::GetSlotNiveau3(), 0);
    });
    EXPECT_TRUE(aide);   // the program installs its help at start-up
    ASSERT_TRUE(boites);
    EXPECT_EQ(avant, QStringLiteral("Thème Natal, Sélectionner les planètes ou points particuliers :"));
    EXPECT_EQ(apres, QStringLiteral("Thème de Niveau 3, Sélectionner les planètes ou points particuliers :"));
}

// "Change chart data" of the risings and settings runs the chart entry from the dialog and shows
// the start date the entry leaves in chart slot 1; the other searches have no such button.
TEST_F(DialogueDatesProgramme, ChangeChartDataOfTheRisingsRunsTheChartEntryAndShowsItsDate)
{
    QString dateVue, saisie;
    bool bouton = false, boutonTransits = true;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        OptionsVoisins::DefinirFichiers(63, QStringLiteral("c"));
        Reponses t({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         boutonTransits = f->CmdSaisie != nullptr;
                         f->CmdOP[1]->click();
                     }}});
        Lancer(106, QStringLiteral("Transits"));
        EXPECT_TRUE(t.fini());
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         bouton = f->CmdSaisie && f->CmdSaisie->isVisible();
                         if (!bouton) return f->CmdOP[1]->click();
                         f->CmdSaisie->click();
                         dateVue = f->TxtDat->text();
                         f->CmdOP[1]->click();
                     }},
                    {QStringLiteral("FrmSaisie9"), [&](QWidget* w) {
                         saisie = w->windowTitle();
                         // The date the entry leaves in slot 1: 1 March 2024 0h UT.
                         JourJulienSlot[1] = 8825.5;
                         static_cast<QDialog*>(w)->reject();
                     }}});
        Lancer(310, QStringLiteral("Levers et couchers"));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
    });
    EXPECT_FALSE(boutonTransits);
    ASSERT_TRUE(bouton);
    EXPECT_FALSE(saisie.isEmpty());
    EXPECT_EQ(dateVue.left(11), QStringLiteral("01.Mar.2024"));
}

// The length and the aspects chosen in the transits tab reach the search that OK runs: one month
// and the conjunction alone give the conjunctions of January 2024 only. Reference row (astronomy-
// engine 2.1.19, as in the date-search user paths): Mars reaches the conjunction with natal
// Neptune on 2024-01-12 06:36:59 UT, while its opposition to the natal Sun (2024-01-07) is left out.
TEST_F(DialogueDatesProgramme, TheLengthAndAspectsChosenReachTheSearchThatOkRuns)
{
    QStringList lignes;
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* transits = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(transits, nullptr);
        const int avant = FenetresTableau::NombreOuvertes();
        Veilleur veilleur({{QStringLiteral("frmOpt5"), [](QWidget* w) {
                                auto* f = static_cast<frmOpt5*>(w);
                                frmOpt5::ControlesPanneau& t = f->panneaux[3];
                                Taper(t.TxtDur, QStringLiteral("1"));
                                const auto& aspects = f->modele.panneaux[3].aspects;
                                for (size_t i = 0; i < t.aspects.size(); ++i)
                                    if (t.aspects[i]->isChecked() != (aspects[i].code == 1)) t.aspects[i]->click();
                                f->CmdOP[0]->click();
                            }}});
        transits->trigger();
        for (int i = 0; i < 250 && FenetresTableau::NombreOuvertes() == avant; ++i) QTest::qWait(20);
        ASSERT_EQ(FenetresTableau::NombreOuvertes(), avant + 1) << qPrintable(veilleur.vus.join(u'\n'));
        const ModeleGrille& m = FenetresTableau::Fenetre(FenetresTableau::Courante())->Modele();
        for (int r = 0; r < m.rowCount(); ++r) lignes << CellulesCodes(m, r, {38, 36, 35, 32});
        EXPECT_EQ(OptInt2[55], 1);
        EXPECT_EQ(OptStr[34], QStringLiteral("01 "));
    });
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_TRUE(lignes.contains(QStringLiteral("12.Jan.2024 06h 38 (033a07m)|Mars|000°+|Neptune")))
        << qPrintable(lignes.join(u'\n'));
    for (const QString& l : lignes) {
        EXPECT_TRUE(l.contains(QStringLiteral("|000°"))) << qPrintable(l);
        EXPECT_TRUE(l.contains(QStringLiteral(".Jan.2024")) || l.startsWith(QStringLiteral("01.Fév.2024")))
            << qPrintable(l);
    }
}

// The size estimate of the transits aspectarian follows the points ticked and the length typed:
// one natal point a moving point, two aspects, and the steps of the search over its length, the step
// following the points ticked: the Sun alone 3.5 days (104 steps in a tropical year of 365.2422
// days), with the Moon half a day (730 steps, 1461 over two years).
TEST_F(DialogueDatesProgramme, TheSizeEstimateFollowsThePointsTickedAndTheLengthTyped)
{
    QStringList commentaires;
    std::vector<int16_t> codes;
    int natals = 0;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        for (int16_t p = 0; p <= 46; ++p) natals += FC::PointSelectionne(false, 0, p, 2) ? 1 : 0;
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         frmOpt5::ControlesPanneau& a = f->panneaux[1];
                         const auto& aspects = f->modele.panneaux[1].aspects;
                         for (size_t i = 0; i < a.aspects.size(); ++i)
                             if (a.aspects[i]->isChecked() != (aspects[i].code == 1 || aspects[i].code == 4))
                                 a.aspects[i]->click();
                         for (QCheckBox* b : a.points)
                             if (b->isChecked()) b->click();
                         Taper(a.TxtDur, QStringLiteral("12"));
                         for (size_t i = 0; i < 3 && i < a.points.size(); ++i)
                             codes.push_back(f->modele.panneaux[1].points[i].code);
                         a.points[0]->click();
                         commentaires << a.EtiComment->text();
                         a.points[1]->click();
                         commentaires << a.EtiComment->text();
                         Taper(a.TxtDur, QStringLiteral("24"));
                         a.points[2]->click();
                         commentaires << a.EtiComment->text();
                         f->CmdOP[1]->click();
                     }}});
        Lancer(186, QStringLiteral("Aspectarian"));
        EXPECT_TRUE(r.fini());
    });
    ASSERT_GT(natals, 0);
    const auto attendu = [natals](int jours, int points) {
        return QStringLiteral("%1 x [ %2 Couples planétaires x 2 Aspects = %3 + 0 Amas ]")
            .arg(jours)
            .arg(natals * points)
            .arg(natals * points * 2);
    };
    ASSERT_EQ(codes, (std::vector<int16_t>{0, 1, 2}));   // the Sun, the Moon, Mercury
    EXPECT_EQ(commentaires, (QStringList{attendu(104, 1), attendu(730, 2), attendu(1461, 3)}));
}

// The multiple search says, as a moving point is ticked in its aspectarians' tab, how many days a
// line of its results stands for: the line height times the step of the search from the points
// ticked. The step by the points chosen: Mars 2.5 days, the Moon 0.5 day, so a line with Mars alone
// stands for five times as many days as with the Moon. The years of a page of 42 lines are told
// under start code 1 only. The other searches show their size estimate instead.
TEST_F(DialogueDatesProgramme, TheMultipleSearchTellsTheDaysALineOfResultsStandsFor)
{
    for (const int32_t code : {0, 1}) {
        SCOPED_TRACE(code);
        QStringList textes, commentaires;
        bool cache = false;
        Executer([&](FrmPelwick&) {
            ChargerNatal();
            OptStr[8] = QStringLiteral("1   1         ");
            // The start code of the session, which the options read back during the dialog keep.
            const int32_t demarrage = CodeDemarrage, session = OPNEW::CodeDemarrageSession;
            CodeDemarrage = OPNEW::CodeDemarrageSession = code;
            Reponses r({{QStringLiteral("MultiDat"), [](QWidget* w) { static_cast<MultiDat*>(w)->CmdOk->click(); }},
                        {QStringLiteral("frmOpt5"), [&](QWidget* w) {
                             auto* f = static_cast<frmOpt5*>(w);
                             frmOpt5::ControlesPanneau& a = f->panneaux[1];
                             ASSERT_NE(a.Eti1, nullptr);
                             cache = !a.Eti1->isVisibleTo(f);
                             const auto& points = f->modele.panneaux[1].points;
                             for (const int16_t choisi : {int16_t(4), int16_t(1)}) {
                                 for (size_t i = 0; i < a.points.size(); ++i)
                                     if (a.points[i]->isChecked() && points[i].code != choisi) a.points[i]->click();
                                 for (size_t i = 0; i < a.points.size(); ++i)
                                     if (!a.points[i]->isChecked() && points[i].code == choisi) a.points[i]->click();
                                 textes << a.Eti1->text();
                                 commentaires << a.EtiComment->text();
                             }
                             f->CmdOP[1]->click();
                         }}});
            Lancer(296, QStringLiteral("Recherche de dates multiples"));
            CodeDemarrage = demarrage;
            OPNEW::CodeDemarrageSession = session;
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
        });
        EXPECT_TRUE(cache);
        ASSERT_EQ(textes.size(), 2);
        const QRegularExpression forme(QStringLiteral("^\\(environ (\\d+\\.\\d) jours par ligne\\)$"));
        const auto m = forme.match(textes[0]), l = forme.match(textes[1]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(textes[0]);
        ASSERT_TRUE(l.hasMatch()) << qPrintable(textes[1]);
        const double mars = m.captured(1).toDouble(), lune = l.captured(1).toDouble();
        EXPECT_NEAR(mars / lune, 5.0, 0.01);
        if (code == 1) {
            // Mars: more than five years a page of 42 lines.
            const double annees = std::nearbyint(mars * 42 / 365.24219647);
            ASSERT_GT(annees, 5);
            EXPECT_EQ(commentaires[0], QStringLiteral("( - environ %1 ans)").arg(annees, 0, 'f', 1));
        } else {
            EXPECT_FALSE(commentaires[0].startsWith(u'(')) << qPrintable(commentaires[0]);
        }
    }
}

// The stellium orbs of the aspectarian's tab follow the stellium aspects clicked: the orb in
// declination is open while the stellium in declination (8) is ticked; the orb in longitude, after
// a click on a stellium in longitude (9), while one of the grid's first three boxes is ticked.
TEST_F(DialogueDatesProgramme, TheStelliumOrbsOpenWithTheStelliumAspectsClicked)
{
    std::vector<std::pair<bool, bool>> etats;   // (longitude, declination) enabled after each click
    bool grilleComplete = false;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         frmOpt5::ControlesPanneau& a = f->panneaux[1];
                         const auto& aspects = f->modele.panneaux[1].aspects;
                         int decli = -1, longi = -1;
                         for (size_t i = 0; i < aspects.size(); ++i) {
                             if (aspects[i].code == 8) decli = int(i);
                             if (aspects[i].code == 9) longi = int(i);
                         }
                         grilleComplete = a.TxtOrbAmas && a.TxtOrbAmasDecli && decli >= 3 && longi >= 3;
                         if (grilleComplete) {
                             const auto noter = [&] {
                                 etats.emplace_back(a.TxtOrbAmas->isEnabled(), a.TxtOrbAmasDecli->isEnabled());
                             };
                             for (int i = 0; i < 3; ++i)
                                 if (a.aspects[size_t(i)]->isChecked()) a.aspects[size_t(i)]->click();
                             if (!a.aspects[size_t(decli)]->isChecked()) a.aspects[size_t(decli)]->click();
                             a.aspects[size_t(decli)]->click();
                             noter();   // declination unticked
                             a.aspects[size_t(decli)]->click();
                             noter();   // declination ticked
                             a.aspects[size_t(longi)]->click();
                             noter();   // longitude clicked, none of the first three ticked
                             a.aspects[0]->click();
                             a.aspects[size_t(longi)]->click();
                             noter();   // longitude clicked again, the first box ticked
                         }
                         f->CmdOP[1]->click();
                     }}});
        Lancer(186, QStringLiteral("Aspectarian"));
        EXPECT_TRUE(r.fini());
    });
    ASSERT_TRUE(grilleComplete);
    EXPECT_EQ(etats, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, true}, {true, true}}));
}

// The frame of each technique tab names the searches it sets up when the dialog gathers several
// (the Options menu, the multiple search), and is empty for a single search but for the risings
// and settings. A title's "&&" shows one ampersand, as the user reads it. The multiple search keeps
// its own length, so the aspectarians' times frame (length and orbs) is not offered there.
TEST_F(DialogueDatesProgramme, TheTechniqueFramesNameTheSearchesOfTheirTab)
{
    struct Cas {
        int16_t commande;
        const char* libelle;
        const char* choixMultiples;   // OptStr(8), for the multiple search
        std::vector<std::pair<const char*, const char*>> cadres;
    };
    const std::vector<Cas> cas{
        {106, "Transits", "", {{"CadTrans", ""}}},
        {310, "Levers et couchers", "", {{"CadAspecta", "Lever, coucher et culmination des planètes pour un jour"}}},
        // Positions 1 and 5 of the choice: the transits over transits and the secondary directions;
        // the heliocentric aspectarians, which the choice does not list, stay as available, and the
        // heliocentric one is named in place of the geocentric.
        {296, "Recherche de dates multiples", "1   1         ",
         {{"CadAspecta", "Aspectarian : \"Transit/Transit Héliocentrique\" & \"Transit/Natal\""},
          {"CadAutre", "Recherches dates : \"Direction/Natal\" (Secondaires)"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        std::map<QString, QString> vus;
        bool tempsMultiples = true;
        Executer([&](FrmPelwick&) {
            ChargerNatal();
            OptStr[8] = QString::fromUtf8(c.choixMultiples);
            const auto options = [&](QWidget* w) {
                auto* f = static_cast<frmOpt5*>(w);
                for (QGroupBox* g : f->PicTab->findChildren<QGroupBox*>())
                    if (g->objectName().startsWith(QStringLiteral("Cad")))
                        vus[g->objectName()] = g->title().replace(QStringLiteral("&&"), QStringLiteral("&"));
                tempsMultiples = f->panneaux[1].TxtOrb || f->panneaux[1].TxtDur;
                f->CmdOP[1]->click();
            };
            // The multiple search asks its choice of searches first (the one stored is kept).
            std::vector<Reponses::Etape> etapes;
            if (c.commande == 296)
                etapes.push_back(
                    {QStringLiteral("MultiDat"), [](QWidget* w) { static_cast<MultiDat*>(w)->CmdOk->click(); }});
            etapes.push_back({QStringLiteral("frmOpt5"), options});
            Reponses r(std::move(etapes));
            Lancer(c.commande, QString::fromUtf8(c.libelle));
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
        });
        for (const auto& [cadre, titre] : c.cadres) {
            ASSERT_TRUE(vus.count(QString::fromLatin1(cadre))) << cadre;
            EXPECT_EQ(vus[QString::fromLatin1(cadre)].toStdString(), std::string(titre)) << cadre;
        }
        if (c.commande == 296) { EXPECT_FALSE(tempsMultiples); }
    }
}

// The Options menu's date searches gather every search that can run: the aspectarians of tab A
// (the heliocentric one named in place of the geocentric), those of the directions in tab B and the
// directions of tab X, each with its kinds. The menus of points and aspects follow the tab: no
// aspects over the natal points, neither over the presentation.
TEST_F(DialogueDatesProgramme, TheOptionsMenusDateSearchesNameEveryTechniqueAndTheMenusFollowTheTab)
{
    std::map<QString, QString> vus;
    std::vector<std::pair<bool, bool>> menus;   // points, aspects on tabs T, N, "1"
    QString lettres;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         lettres = f->modele.lettres;
                         for (QGroupBox* g : f->PicTab->findChildren<QGroupBox*>())
                             if (g->objectName().startsWith(QStringLiteral("Cad")))
                                 vus[g->objectName()] = g->title().replace(QStringLiteral("&&"), QStringLiteral("&"));
                         for (const QChar l : {u'T', u'N', u'1'}) {
                             f->PicTab->setCurrentIndex(int(f->modele.lettres.indexOf(l)));
                             menus.push_back({f->menPla1->menuAction()->isVisible(),
                                              f->menAspect1->menuAction()->isVisible()});
                         }
                         f->CmdOP[1]->click();
                     }}});
        Lancer(263, QStringLiteral("Recherches de dates"));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
    });
    ASSERT_EQ(lettres, QStringLiteral("PATBXN1"));
    EXPECT_EQ(vus[QStringLiteral("CadAspecta")].toStdString(),
              "Aspectarian : \"Transit/Transit Héliocentrique\" & \"Transit/Natal\"");
    EXPECT_EQ(vus[QStringLiteral("CadAspectaProg")].toStdString(),
              "Aspectarian : \"Direction/Direction\" (Secondaires, Converses, Tertiaires) & \"Direction/Natal\" "
              "(Secondaires, Converses, Tertiaires, Symboliques)");
    EXPECT_EQ(vus[QStringLiteral("CadTrans")].toStdString(), "Recherches dates : \"Transit/Natal\"");
    EXPECT_EQ(vus[QStringLiteral("CadPrim")].toStdString(), "Directions Primaires :");
    EXPECT_EQ(vus[QStringLiteral("CadAutre")].toStdString(),
              "Recherches dates : \"Direction/Natal\" (Secondaires, Converses, Tertiaires, Symboliques)");
    EXPECT_EQ(menus, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {false, false}}));
}

// The heliocentric aspectarian of the transits (601) opened from its menu command: its moving points
// name the Sun and the planets, and none of the points a heliocentric chart cannot take (the Moon,
// the lunar nodes, the angles of the hour), even where the options had them chosen.
TEST_F(DialogueDatesProgramme, TheHeliocentricAspectarianNamesNoPointAHeliocentricChartCannotTake)
{
    QStringList vus;
    QStringList refuses, gardes;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        OptInt[259] = 0;
        OptStr[100] = OptStr[100].leftJustified(47, u'9');
        for (const int p : {0, 1, 4, 12, 19, 20}) OptStr[100][p] = u'2';
        for (const int16_t p : {1, 12, 19, 20}) refuses << GestionOptions::NomPoint(p);
        for (const int16_t p : {0, 4}) gardes << GestionOptions::NomPoint(p);
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         for (QCheckBox* b : f->panneaux[1].points) vus << b->text();
                         f->CmdOP[1]->click();
                     }}});
        Lancer(601, QStringLiteral("Aspectarian"));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
    });
    ASSERT_FALSE(vus.isEmpty());
    for (const QString& n : gardes) EXPECT_TRUE(vus.contains(n)) << qPrintable(n + u':' + vus.join(u','));
    for (const QString& n : refuses) EXPECT_FALSE(vus.contains(n)) << qPrintable(n + u':' + vus.join(u','));
}

// The transits to the natal chart (106) opened from their menu command: the angles of the transits
// tab are sought one day long, which their boxes say in a smaller caption ("Ascendant (1 Jour)" at
// 8 points); a planet's box keeps the dialog's own caption and size.
TEST_F(DialogueDatesProgramme, TheTransitsTabSaysTheAnglesAreSoughtOneDayLong)
{
    std::map<QString, double> tailles;
    double tailleDialogue = 0;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         tailleDialogue = f->font().pointSizeF();
                         for (QCheckBox* b : f->panneaux[3].points) tailles[b->text()] = b->font().pointSizeF();
                         f->CmdOP[1]->click();
                     }}});
        Lancer(106, QStringLiteral("Transits"));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
    });
    ASSERT_TRUE(tailles.count(QStringLiteral("Ascendant (1 Jour)"))) << tailles.size();
    EXPECT_DOUBLE_EQ(tailles[QStringLiteral("Ascendant (1 Jour)")], 8.0);
    ASSERT_TRUE(tailles.count(QStringLiteral("Mars")));
    EXPECT_DOUBLE_EQ(tailles[QStringLiteral("Mars")], tailleDialogue);
}

// The multiple search's common length (OptInt2 54, in months) opens selected, so that the months
// typed replace it.
TEST_F(DialogueDatesProgramme, TheMultipleSearchsLengthOpensSelectedAndTheMonthsTypedReplaceIt)
{
    QString selection, vu, tape;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        OptStr[8] = QStringLiteral("   1          ");
        OptInt2[54] = 12;
        Reponses r({{QStringLiteral("MultiDat"), [](QWidget* w) { static_cast<MultiDat*>(w)->CmdOk->click(); }},
                    {QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         ASSERT_NE(f->TxtDur0, nullptr);
                         vu = f->TxtDur0->text();
                         selection = f->TxtDur0->selectedText();
                         QTest::keyClicks(f->TxtDur0, QStringLiteral("3"));
                         tape = f->TxtDur0->text();
                         f->CmdOP[1]->click();
                     }}});
        Lancer(296, QStringLiteral("Recherche de dates multiples"));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
    });
    EXPECT_EQ(vu.toStdString(), "12");
    EXPECT_EQ(selection.toStdString(), "12");
    EXPECT_EQ(tape.toStdString(), "3");
}

// The Options menu of the date-search page leads to the other pages of the options loop, its own
// entry disabled: the page chosen closes the date-search page as OK would (what was typed there is
// kept) and opens next. Captions: the interface texts of the menu and its entries.
TEST_F(DialogueDatesProgramme, TheOptionsMenuKeepsTheChoicesAsOkAndOpensThePageChosen)
{
    QString menu, graphisme, recherches;
    bool recherchesActive = true, graphismeVue = false;
    Executer([&](FrmPelwick&) {
        OptInt2[55] = 12;
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         auto* m = f->findChild<QMenu*>(QStringLiteral("MenOpt1"));
                         ASSERT_NE(m, nullptr);
                         menu = m->title();
                         for (QAction* a : m->actions()) {
                             if (a->objectName() == QStringLiteral("MenOpt(0)")) graphisme = a->text();
                             if (a->objectName() == QStringLiteral("MenOpt(5)")) {
                                 recherches = a->text();
                                 recherchesActive = a->isEnabled();
                             }
                         }
                         f->PicTab->setCurrentIndex(int(f->modele.lettres.indexOf(u'T')));
                         Taper(f->panneaux[3].TxtDur, QStringLiteral("18"));
                         for (QAction* a : m->actions())
                             if (a->objectName() == QStringLiteral("MenOpt(0)")) a->trigger();
                     }},
                    {QStringLiteral("FrmOpt1"), [&](QWidget* w) {
                         graphismeVue = true;
                         static_cast<PageOptions*>(w)->CmdGo->click();
                     }}});
        Lancer(263, QStringLiteral("Recherches de dates"));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(OptInt2[55], 18);
    });
    EXPECT_EQ(menu.toStdString(), "&Options");
    EXPECT_EQ(graphisme.toStdString(), "&Graphisme et Affichage...");
    EXPECT_EQ(recherches.toStdString(), "&Recherches de Dates...");
    EXPECT_FALSE(recherchesActive);
    EXPECT_TRUE(graphismeVue);
}

// The primary directions in the zodiac or in the world (524): the frame takes the window's
// caption and the senses become the two kinds and both. The diurnal profections' box (99) stands
// outside the tabs, with the first part of its text.
TEST_F(DialogueDatesProgramme, TheZodiacOrWorldDirectionsAndTheDiurnalProfectionsHaveTheirOwnCaptions)
{
    QString titreFenetre, cadre, profections;
    QStringList sens;
    bool horsOnglets = false;
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         titreFenetre = f->windowTitle();
                         if (auto* g = f->findChild<QGroupBox*>(QStringLiteral("CadPrim"))) cadre = g->title();
                         for (QRadioButton* b : f->Conv)
                             if (b) sens << b->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
                         f->CmdOP[1]->click();
                     }}});
        Lancer(524, QStringLiteral("Directions zodiacales ou mondaines"));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
        Reponses p({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5*>(w);
                         if (f->ChkDiv) {
                             profections = f->ChkDiv->text();
                             horsOnglets = !f->PicTab->isAncestorOf(f->ChkDiv);
                         }
                         f->CmdOP[1]->click();
                     }}});
        Lancer(99, QStringLiteral("Profections"));
        EXPECT_TRUE(p.fini()) << qPrintable(p.autres.join(u'|'));
    });
    EXPECT_EQ(titreFenetre, QStringLiteral("Directions zodiacales ou mondaines"));
    EXPECT_EQ(cadre, titreFenetre);
    EXPECT_EQ(sens, (QStringList{QStringLiteral("-a- dans le zodiaque"), QStringLiteral("-b- dans le monde (in mundo)"),
                                 QStringLiteral("-a- & -b-")}));
    EXPECT_EQ(profections, QStringLiteral("Profections dans le mouvement diurne"));
    EXPECT_TRUE(horsOnglets);
}

// The method of the tertiary directions (384) in the dialog's menu: the stored method's item is
// ticked; a stored value that is neither method ticks neither item, and OK without a choice keeps
// it.
TEST_F(DialogueDatesProgramme, TheTertiaryMethodMenuTicksTheStoredMethodOnlyAndOkKeepsAnOtherValue)
{
    struct {
        int16_t stocke;
        bool premier, second;
    } cas[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        for (const auto& c : cas) {
            SCOPED_TRACE(c.stocke);
            OptInt[49] = c.stocke;
            QString titre;
            std::vector<bool> coches;
            Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                             auto* f = static_cast<frmOpt5*>(w);
                             for (QAction* a : f->Menus->actions())
                                 if (a->menu() && a->text() == Ressources::Texte(1500)) {
                                     titre = a->text();
                                     for (QAction* item : a->menu()->actions()) coches.push_back(item->isChecked());
                                 }
                             f->CmdOP[0]->click();
                         }}});
            const int ouvertes = FenetresTableau::NombreOuvertes();
            Lancer(384, QStringLiteral("Directions tertiaires"));
            for (int i = 0; i < 250 && FenetresTableau::NombreOuvertes() == ouvertes; ++i) QTest::qWait(20);
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
            EXPECT_EQ(OptInt[49], c.stocke);
            EXPECT_EQ(titre, QStringLiteral("Méthode"));
            EXPECT_EQ(coches, (std::vector<bool>{c.premier, c.second}));
        }
    });
}

// The points menu offers the hylegiacal significators ("Significateurs hylégiaux") to the primary
// directions searched alone (112, 524), not to the general mode nor to the sensitive points, whose
// primary-directions tab serves other searches too.
TEST_F(DialogueDatesProgramme, TheHylegiacalSignificatorsAreOfferedToThePrimaryDirectionsAlone)
{
    const struct {
        int16_t commande;
        const char* legende;
        bool offert;
    } cas[] = {{112, "Directions primaires", true}, {524, "Directions zodiacales ou mondaines", true},
               {263, "Recherches de dates", false}, {120, "Points sensibles", false}};
    Executer([&](FrmPelwick&) {
        ChargerNatal();
        for (const auto& c : cas) {
            SCOPED_TRACE(c.commande);
            QString onglets;
            QStringList items;
            Reponses r({{QStringLiteral("frmOpt5"), [&](QWidget* w) {
                             auto* f = static_cast<frmOpt5*>(w);
                             onglets = f->modele.lettres;
                             for (QAction* a : f->menPla1->actions()) items << a->text();
                             f->CmdOP[1]->click();
                         }}});
            Lancer(c.commande, QString::fromUtf8(c.legende));
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
            EXPECT_TRUE(onglets.contains(u'P')) << qPrintable(onglets);
            EXPECT_EQ(items.contains(QStringLiteral("Significateurs hylégiaux")), c.offert)
                << qPrintable(items.join(u'|'));
            EXPECT_TRUE(items.contains(Ressources::Texte(4611)));
        }
    });
}

}  // namespace

}  // namespace essai_dialogue_dates
