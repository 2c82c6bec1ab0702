// The substitution of a mandala axis: the dialog opens modeless on the axis asked for, titled with
// the technique's name and the three axes, its list the 20 Uranian points with the axis's point
// chosen. OK with Pluto chosen puts Pluto on the third axis and keeps the former axis; Cancel
// leaves the axes as they were; a second request closes the open dialog as OK does.
#include "ProgrammeEssai.h"

#include "core/Ressources.h"
#include "dialoguesoptions/AxesMandala.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "drawing/EtatDessin.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace essai_substitution_axe {

namespace {

QRadioButton* Entree(FrmEcranChoix* f, int code)
{
    for (QRadioButton* b : f->ChxOpt1)
        if (b->property("Tag").toInt() == code) return b;
    return nullptr;
}

class SubstitutionAxe : public ProgrammeEssai {};

TEST_F(SubstitutionAxe, OkPutsTheChosenPointOnTheAxisAndCancelLeavesTheAxes)
{
    Executer([&](FrmPelwick&) {
        AxesMandala::Axes = {0, 4, 100};
        AxesMandala::Precedents = {0, 4, 100};
        AxesMandala::Modifies = false;
        FrmEcranChoix* f = FrmEcranChoix::OuvrirSubstitutionAxe(2, QStringLiteral("Mandala"));
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->isModal());
        EXPECT_TRUE(f->isVisible());
        ASSERT_EQ(f->ChxOpt1.size(), 20u);
        EXPECT_TRUE(f->ChxCad1[2]->isChecked());
        EXPECT_FALSE(f->ChxCad1[0]->isEnabled());
        EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Mandala (1. ") + GestionOptions::NomPoint(0)));
        EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("-2. ") + GestionOptions::NomPoint(4)));
        EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("-3. ")));
        EXPECT_TRUE(f->LibNote->text().startsWith(Ressources::Texte(4154).section(u'|', 0, 0)));
        QRadioButton* mejuUsed = Entree(f, 100);
        ASSERT_NE(mejuUsed, nullptr);
        EXPECT_TRUE(mejuUsed->isChecked());
        // Choosing the second axis shows its point (Mars) in the list.
        f->ChxCad1[1]->click();
        EXPECT_TRUE(Entree(f, 4)->isChecked());
        f->ChxCad1[2]->click();
        Entree(f, 9)->click();   // Pluto
        f->CmdOp[0]->click();
        EXPECT_EQ(AxesMandala::Axes, (std::array<int16_t, 3>{0, 4, 9}));
        EXPECT_EQ(AxesMandala::Precedents[2], 100);
        EXPECT_TRUE(AxesMandala::Modifies);
        QApplication::processEvents();

        // Cancel: nothing changes.
        FrmEcranChoix* g = FrmEcranChoix::OuvrirSubstitutionAxe(1, QStringLiteral("Mandala"));
        Entree(g, 2)->click();
        g->CmdOp[1]->click();
        EXPECT_EQ(AxesMandala::Axes, (std::array<int16_t, 3>{0, 4, 9}));
        QApplication::processEvents();

        // A second request while one is open: the pending choice is applied as by OK.
        FrmEcranChoix* h = FrmEcranChoix::OuvrirSubstitutionAxe(1, QStringLiteral("Mandala"));
        Entree(h, 41)->click();
        FrmEcranChoix* i = FrmEcranChoix::OuvrirSubstitutionAxe(2, QStringLiteral("Mandala"));
        EXPECT_EQ(AxesMandala::Axes, (std::array<int16_t, 3>{0, 41, 9}));
        EXPECT_EQ(AxesMandala::Precedents[1], 4);
        i->CmdOp[1]->click();
        QApplication::processEvents();
        AxesMandala::Axes = {0, 4, 100};
        AxesMandala::Precedents = {0, 4, 100};
        AxesMandala::Modifies = false;
    });
}

}  // namespace

// The chart menus' axis choice reaches this window through what the program installs at start-up:
// the window in its axis mode on the axis asked for, titled with the technique's name and the
// three axes, the axis's point chosen in its list.
TEST_F(SubstitutionAxe, TheAxisChoiceOfTheChartMenusOpensTheWindowOnTheAxis)
{
    Executer([&](FrmPelwick&) {
        AxesMandala::Axes = {0, 4, 100};
        AxesMandala::Precedents = {0, 4, 100};
        AxesMandala::Modifies = false;
        Visual::ModeEcranChoix = 0;
        // The mandala's window is the current technique.
        const int16_t techniqueAvant = CommandeTechnique;
        CommandeTechnique = 409;
        Visual::AfficherChoixAxe(1);
        EXPECT_EQ(Visual::ModeEcranChoix, 2);
        FrmEcranChoix* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<FrmEcranChoix*>(w); e && e->isVisible()) f = e;
        ASSERT_NE(f, nullptr) << "no choice window is shown";
        EXPECT_FALSE(f->isModal());
        EXPECT_TRUE(f->ChxCad1[1]->isChecked());
        const QString technique = TI::GetNomTechnique(1);
        EXPECT_TRUE(f->windowTitle().startsWith(technique + QStringLiteral(" (1. ") + GestionOptions::NomPoint(0)))
            << f->windowTitle().toStdString();
        EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("-2. ") + GestionOptions::NomPoint(4)));
        EXPECT_TRUE(Entree(f, 4)->isChecked()) << "the second axis's point, Mars, is chosen";
        f->CmdOp[1]->click();
        QApplication::processEvents();
        EXPECT_EQ(AxesMandala::Axes, (std::array<int16_t, 3>{0, 4, 100}));
        CommandeTechnique = techniqueAvant;
    });
}

}  // namespace essai_substitution_axe
