// The choice panel of the program's solar-return text as the user reads it, the program started in
// French or in English (its language switch): the panel's frame is captioned with the return's date,
// in bold, and moves with the previous/next return buttons; the label over the boxes names the
// technique. The natal text's frame keeps saying whose texts they are.
//
// The year typed in the entry (1 June 2024) gives the return of 2024: the birth Sun (24 Taurus) comes
// back in mid-May, so the date line names 2024, and 2025 after the next-return button.
#include "CarteAnne.h"
#include "MenusEssai.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/LigneCommande.h"
#include "shell/GestionLangue.h"
#include "texts/forms/FrmShowTextes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <functional>

namespace essai_legende_revolution {

namespace {

struct Langue {
    const char* code;        // the language switch of the command line
    const char* prefixe;     // how the return's date line opens
    const char* technique;   // the label over the boxes
    const char* suivante;    // the next-return button
    const char* natal;       // the natal text's frame
};

using LegendeRevolution = ProgrammeEnLangue<Langue>;

// Anne's natal chart shown (by the fixture's `montrer`) and the program's solar-return text (423)
// opened from its menu item, the year 2024 typed in the entry (1 June 2024).
FrmShowTextes* OuvrirRevolution2024(FrmPelwick& fenetre, const std::function<void()>& montrer)
{
    EssaiCartes::CarteAnne();
    montrer();
    QAction* action = essai::ActionMenu(fenetre, 423);
    if (!action || !action->isEnabled()) return nullptr;
    essai::RepondreSecondTheme(true, QStringLiteral("Durand"), {"1", "6", "2024", "12", "0"});
    action->trigger();
    QApplication::processEvents();
    SaisieFenetres::AvantAffichage = nullptr;
    return FrmShowTextes::Derniere();
}

}  // namespace

TEST_P(LegendeRevolution, TheSolarReturnPanelIsCaptionedWithTheReturnsDateAndFollowsTheNextReturn)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        const Langue& l = GetParam();
        FrmShowTextes* t = OuvrirRevolution2024(fenetre, [] { MontrerThemeNatal(); });
        ASSERT_TRUE(t) << "the solar return text's command runs";
        const auto legende = [t] { return t->LegendeCadre().toStdString(); };
        EXPECT_TRUE(t->LegendeCadre().startsWith(QString::fromUtf8(l.prefixe))) << legende();
        EXPECT_NE(legende().find("2024"), std::string::npos) << legende();
        EXPECT_TRUE(t->CadVelmor->styleSheet().contains(QStringLiteral("bold")));
        // Only the caption is bold: the boxes keep the window's weight.
        ASSERT_FALSE(t->QorChk.empty());
        EXPECT_FALSE(t->QorChk[0]->font().bold());
        EXPECT_EQ(t->LibQor->text().toStdString(), l.technique);
        EXPECT_EQ(t->CmdPlus1R->text().toStdString(), l.suivante);
        t->CmdPlus1R->click();
        EXPECT_NE(legende().find("2025"), std::string::npos) << legende();
        EXPECT_EQ(t->LibQor->text().toStdString(), l.technique);
        t->close();
        QApplication::processEvents();

        // The natal text: its frame says whose texts they are, not in bold.
        FrmShowTextes* natal = essai::OuvrirTextesMenu(fenetre, 421, 1);
        ASSERT_TRUE(natal);
        EXPECT_EQ(natal->LegendeCadre().toStdString(), l.natal);
        EXPECT_TRUE(natal->CadVelmor->styleSheet().isEmpty());
        natal->close();
    });
}

INSTANTIATE_TEST_SUITE_P(FrancaisAnglais, LegendeRevolution,
                         ::testing::Values(Langue{"FR", "RS le ", "R\u00e9volution Solaire", "R\u00e9volution suivante",
                                                  "Interpr\u00e9tation Velmor"},
                                           Langue{"US", "SR on ", "Solar Return", "Next return",
                                                  "Velmor interpretation"}),
                         [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_legende_revolution

namespace essai_legende_revolution {

namespace {

using RevolutionLangues = ProgrammeEssai;

// The language frame's button of a language, clicked, then OK: the text is made again in it.
void Refaire(FrmShowTextes* t, int langue)
{
    for (QRadioButton* b : t->CadLangue->findChildren<QRadioButton*>())
        if (b->property("langue").toInt() == langue) b->click();
    t->CmdOk->click();
    QApplication::processEvents();
}

}  // namespace

// The solar return text read in English, then in French again through the window's language frame:
// each language tells of the same return chart. Reference values from npm astronomy-engine 2.1.19
// (apparent geocentric ecliptic longitudes of date): Anne's birth Sun (54.50) comes back on 14 May
// 2024 at 19:51:49 UT, when Mars stands at 10.88 (10 Aries); her natal Mars is at 348.41 (18 Pisces).
TEST_F(RevolutionLangues, TheSolarReturnTextSwitchedToEnglishAndBackTellsOfTheSameReturn)
{
    Executer([](FrmPelwick& fenetre) {
        FrmShowTextes* t = OuvrirRevolution2024(fenetre, [] { MontrerThemeNatal(); });
        ASSERT_TRUE(t);
        const QString premier = t->TxtLib->toPlainText();
        ASSERT_TRUE(premier.contains(QStringLiteral("Mars (R\u00e9volution Solaire) - B\u00e9lier\n")))
            << qPrintable(premier.left(600));
        Refaire(t, 2);
        const QString anglais = t->TxtLib->toPlainText();
        EXPECT_TRUE(anglais.contains(QStringLiteral("Solar return"))) << qPrintable(anglais.left(400));
        Refaire(t, 1);
        const QString francais = t->TxtLib->toPlainText();
        EXPECT_TRUE(francais.contains(QStringLiteral("Mars (R\u00e9volution Solaire) - B\u00e9lier\n")));
        EXPECT_FALSE(francais.contains(QStringLiteral("Mars - Poissons\n"))) << "the natal Mars read as the return's";
        EXPECT_EQ(francais.toStdString(), premier.toStdString());
        t->close();
    });
}

}  // namespace essai_legende_revolution
