// The windows of the orb dialogs, offscreen: OK with a refused value keeps the dialog open and
// stores nothing, OK with good values stores them, Escape is Cancel and leaves the options.
#include "common/LangueChargee.h"
#include "options/BoucleOptions.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "test_noms_commun.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

class FenetresOrbes : public EtatNoms {
protected:
    static void SetUpTestSuite()
    {
        if (!QApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            s_app = new QApplication(s_argc, s_argv);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_app;
        s_app = nullptr;
    }
    static QApplication* s_app;
    static inline int s_argc = 1;
    static inline char s_nom[] = "options_tests";
    static inline char* s_argv[] = {s_nom, nullptr};
    LangueChargee m_langue{1, QStringLiteral("FR")};
};
QApplication* FenetresOrbes::s_app = nullptr;

}  // namespace

TEST_F(FenetresOrbes, OkChecksEveryBoxAgain)
{
    OptInt2[251] = 40;
    DialoguesOrbesFenetres::FrmMin f(1);
    f.show();
    f.OM[0]->setText(QStringLiteral("150"));
    f.CmdOP[0]->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(OptInt2[251], 40);
    f.OM[0]->setText(QStringLiteral("33%"));
    f.CmdOP[0]->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(OptInt2[251], 33);
}

TEST_F(FenetresOrbes, EscapeIsCancelAndPutsTheApplyingSettingBack)
{
    OptInt2[147] = 10;
    DialoguesOrbesFenetres::OrbAutre f(QStringLiteral("10"), QStringLiteral("Conjonction"));
    f.show();
    f.HScroll1->setValue(40);
    EXPECT_EQ(OptInt2[147], 40);   // the callers see it while the dialog is open
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(OptInt2[147], 10);
}

TEST_F(FenetresOrbes, MethodMenuDropsTheEditsAndReopensTheOrbDialog)
{
    OptInt2[17 + 1] = 100;
    OptInt[62] = 0;
    CommandeOptions = 261;
    DialoguesOrbesFenetres::frmOpt3 f;
    f.show();
    f.OA[0]->setText(QStringLiteral("7"));
    QAction* methode = f.findChild<QAction*>(QStringLiteral("MenMet(1)"));
    ASSERT_NE(methode, nullptr);
    methode->trigger();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_EQ(OptInt[62], 1);
    EXPECT_EQ(CommandeOptions, 261);
    EXPECT_EQ(OptInt2[17 + 1], 100);
}

TEST_F(FenetresOrbes, AspectLinesLinkStoresAndMovesOn)
{
    OptInt2[17 + 1] = 100;
    CommandeOptions = 261;
    DialoguesOrbesFenetres::frmOpt3 f;
    f.show();
    f.OA[0]->setText(QStringLiteral("7,5"));
    QPushButton* lien = nullptr;
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->text() == Ressources::Texte(4883)) lien = b;
    ASSERT_NE(lien, nullptr);
    lien->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(CommandeOptions, 262);
    EXPECT_EQ(ZoneCommandeOptions, 3);
    EXPECT_EQ(OptInt2[17 + 1], 75);
}
