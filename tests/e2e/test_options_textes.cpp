// The interpretation-text options on the user's path: the natal text on screen, its window's
// Options menu opens the page of the text family; a house ingress of 2 degrees accepted is saved
// in the options file; a value above 3 is refused with a beep when the field is left; Cancel after
// changes leaves the options file as it was.
#include "CarteAnne.h"
#include "MenusEssai.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"

#include "core/Commandes.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmOptTextes.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/FilePrnt.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace essai_options_textes {

namespace {

using EssaiCartes::CarteAnne;

// A file that cannot be opened reads as an empty array, the same result as an empty file. The
// tests compare two such readings byte for byte, so a file created between them counts as a
// change.
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Goes through menu command 421 as a user would, then lets pending events run before asking for
// the window. Returns null when the action is missing or disabled, so callers assert the pointer
// before they use it.
FrmShowTextes* TexteNatal(FrmPelwick& fenetre)
{
    QAction* a = essai::ActionMenu(fenetre, 421);
    if (!a || !a->isEnabled()) return nullptr;
    a->trigger();
    QApplication::processEvents();
    return FrmShowTextes::Fenetre(1, false);
}

class OptionsTextesProgramme : public ProgrammeEssai {};

TEST_F(OptionsTextesProgramme, TheTextWindowsOptionsMenuOpensThePageOfItsFamilyAndOkSavesTheHouseIngress)
{
    // The page is driven inside the watcher's callback, so what it finds is copied into these
    // locals and checked once the menu action has returned.
    bool vu = false, refuse = false;
    QString titreCadre, etiquette;
    int bipsAvantRefus = 0;
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        ASSERT_TRUE(natal->menOptTextes);
        ASSERT_TRUE(natal->menOptTextes->isEnabled()) << "the page is registered at start-up";
        EXPECT_EQ(natal->menOptTextes->text(), Ressources::Texte(4036));
        // Puts a known 1 in both memory and the file: the page must then show "1", and the 2 typed
        // later is certain to differ from what was saved.
        OptInt[16] = 1;
        OPNEW::LireEcrireOptions(false, true);
        const QString chemin = OPNEW::CheminOptionsCourant(true);
        // Read after the setup's own save, so that only what the dialog writes can make the later
        // comparison differ.
        const QByteArray avant = Contenu(chemin);
        // The watcher has to exist before the menu action is triggered, because its callback is
        // what fills in the page and closes it.
        Veilleur veilleur({{QStringLiteral("FrmOptTextes"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptTextes*>(w);
                                vu = true;
                                titreCadre = f->Cad1->title();
                                etiquette = f->Eti1->text();
                                EXPECT_FALSE(f->Cad2->isVisibleTo(f)) << "family -1's groups are hidden";
                                EXPECT_EQ(f->Txt1->text(), QStringLiteral("1"));
                                // Above 3: the previous text comes back with a beep when the field is left.
                                f->Txt1->setFocus();
                                // Lets the focus settle in the field first; without that, moving
                                // it away below might not count as leaving the field.
                                QApplication::processEvents();
                                f->Txt1->setText(QStringLiteral("3.5"));
                                // Counted just before the field is left, so the check below
                                // demands exactly one more beep, not merely some beep since
                                // start-up.
                                bipsAvantRefus = m_bips;
                                // Only takes the focus away from the field. The button is not
                                // clicked, so the page stays open for the valid value that
                                // follows.
                                f->CmdOP[2]->setFocus();
                                QApplication::processEvents();
                                refuse = f->Txt1->text() == QStringLiteral("1") && m_bips == bipsAvantRefus + 1;
                                f->Txt1->setText(QStringLiteral("2"));
                                f->CmdOP[0]->click();
                            }}});
        natal->menOptTextes->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        // Without this check, a page that never opened would let the expectations inside the
        // callback go by unexecuted.
        ASSERT_TRUE(vu);
        EXPECT_TRUE(refuse);
        EXPECT_EQ(titreCadre, Ressources::Texte(2304) + SuffixeLibelle);
        EXPECT_EQ(etiquette, Ressources::Texte(2029) + SuffixeLibelle);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_NE(Contenu(chemin), avant);
        // Overwrites the value in memory so that the 2 can only come from the file: 1 saved, 2
        // typed and accepted, 0 forced here, 2 read back.
        OptInt[16] = 0;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptInt[16], 2);
        natal->close();
    });
}

// Changes one control of each kind, a text field, a check box and a radio button, before pressing
// Cancel, then compares both the file and the options in memory with their earlier state.
TEST_F(OptionsTextesProgramme, CancelAfterChangesLeavesTheOptionsFileAsItWas)
{
    bool vu = false;
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        FrmShowTextes* natal = TexteNatal(fenetre);
        ASSERT_TRUE(natal);
        const QString chemin = OPNEW::CheminOptionsCourant(true);
        const QByteArray avant = Contenu(chemin);
        // The file alone would not show an option changed in memory and left unsaved, so the
        // memory is captured as well before the page opens.
        const auto memoire = InstantaneOptions::Prendre();
        Veilleur veilleur({{QStringLiteral("FrmOptTextes"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptTextes*>(w);
                                vu = true;
                                f->Txt1->setText(QStringLiteral("3"));
                                f->ChkAspBis->click();
                                f->ChxLN[2]->click();
                                f->CmdOP[1]->click();
                            }}});
        natal->menOptTextes->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(vu);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_EQ(Contenu(chemin), avant);
        EXPECT_TRUE(InstantaneOptions::Prendre() == memoire);
        natal->close();
    });
}

// Builds the output dialog directly, with no natal text opened first, so the family of texts has
// to be set by the dialog's own menu path.
TEST_F(OptionsTextesProgramme, TheOutputDialogsOptionsMenuOpensThePageForTheTextsItSends)
{
    bool vu = false, maisonsSeules = false;
    Executer([&](FrmPelwick&) {
        ChoixDestination::Contexte c;
        // Set before the dialog is constructed, since the context is handed over in the
        // constructor.
        c.menuOptions = true;
        FilePrnt sortie(c);
        ASSERT_TRUE(sortie.MenOpt);
        EXPECT_TRUE(sortie.MenOpt->isEnabled());
        // findChild only sees actions owned by the menu or its descendants. An action shown there
        // but owned by another object is found by the loop over the menu's actions.
        QAction* textes = sortie.MenOpt->findChild<QAction*>(QStringLiteral("menOptTextes"));
        if (!textes)
            for (QAction* a : sortie.MenOpt->actions())
                if (a->objectName() == QLatin1String("menOptTextes")) textes = a;
        ASSERT_TRUE(textes);
        // Global shared with the rest of the program, put back at the end of the test.
        const int16_t famille = FamilleTextes;
        // Starts from a family other than the expected one, so finding 2 afterwards shows that
        // opening the page changed it.
        FamilleTextes = -1;
        OptInt[16] = 0;
        Veilleur veilleur({{QStringLiteral("FrmOptTextes"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOptTextes*>(w);
                                vu = true;
                                maisonsSeules = !f->Cad2->isVisibleTo(f) && !f->CadHr->isVisibleTo(f) &&
                                                f->Cad1->title() == Ressources::Texte(2304) + SuffixeLibelle;
                                f->Txt1->setText(QStringLiteral("3"));
                                f->CmdOP[0]->click();
                            }}});
        textes->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(vu);
        EXPECT_EQ(FamilleTextes, 2) << "the output dialog's texts are of family 2";
        EXPECT_TRUE(maisonsSeules);
        // Cleared again before reading, so the 3 must come from the file.
        OptInt[16] = 0;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptInt[16], 3) << "saved in the options file";
        FamilleTextes = famille;
    });
}

}  // namespace

}  // namespace essai_options_textes

namespace essai_options_textes {

// The Black Moon box of the user's natal text names the Black Moon the text options choose: the true
// one (point 14) at first; the mean one (point 15) chosen in the options and OK pressed, the box
// reads its name at once; the corrected one (18) chosen and Cancel pressed, it stays as it was.
TEST_F(OptionsTextesProgramme, TheBlackMoonBoxFollowsTheBlackMoonTheOptionsChoose)
{
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        // Fixed before the window opens, because the first caption checked depends on this option.
        OptInt[252] = 0;
        FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, 441, 2);
        ASSERT_TRUE(t);
        QCheckBox* lune = t->findChild<QCheckBox*>(QStringLiteral("QorChk23"));
        ASSERT_TRUE(lune);
        EXPECT_EQ(lune->text().toStdString(), "Lune Noire Vraie");
        // Builds the callback for one visit to the page: radio button i is chosen, then button 0
        // accepts or button 1 cancels. Both values are captured by copy because the returned
        // callback outlives this call.
        const auto choisir = [](int i, bool ok) {
            return [i, ok](QWidget* w) {
                auto* f = static_cast<FrmOptTextes*>(w);
                f->ChxLN[size_t(i)]->setChecked(true);
                f->CmdOP[ok ? 0 : 1]->click();
            };
        };
        {
            // Each watcher lives in its own block, so the first is destroyed before the one with
            // the opposite answer is created.
            Veilleur veilleur({{QStringLiteral("FrmOptTextes"), choisir(1, true)}});
            t->menOptTextes->trigger();
            QApplication::processEvents();
        }
        EXPECT_EQ(OptInt[252], 1);
        EXPECT_EQ(lune->text().toStdString(), "Lune Noire Moy.");
        {
            Veilleur veilleur({{QStringLiteral("FrmOptTextes"), choisir(2, false)}});
            t->menOptTextes->trigger();
            QApplication::processEvents();
        }
        // Button 2 was chosen but cancelled, so the option keeps the 1 accepted earlier, and the
        // caption must agree with it.
        EXPECT_EQ(OptInt[252], 1);
        EXPECT_EQ(lune->text().toStdString(), "Lune Noire Moy.");
        t->close();
    });
}

}  // namespace essai_options_textes
