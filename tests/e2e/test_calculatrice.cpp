// The calculator on the user's road: "Calculator" from the menu bar opens the astrological
// calculator beside the main window; the user clicks its keys and reads the display. Expected
// values worked by hand: 12h 30m 45s of time x 15 = 187° 41' 15" of arc; 7 + 3 = 10; a division by
// zero is refused with its message and the first operand stays.

#include "core/DialoguesCommuns.h"
#include "help/SujetsAide.h"
#include "RechercheEssai.h"
#include "speciaux/forms/Calculator.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace essai_calculatrice_fenetre {

namespace {

using CalculatriceFenetre = ProgrammeEssai;

Calculator* Fenetre()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Calculator*>(w); c && c->isVisible()) return c;
    return nullptr;
}

void Cliquer(Calculator& c, const QStringList& touches)
{
    for (const QString& t : touches) {
        QPushButton* b = nullptr;
        for (QPushButton* p : c.findChildren<QPushButton*>())
            if (p->text() == t) b = p;
        ASSERT_NE(b, nullptr) << qPrintable(t);
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

}  // namespace

TEST_F(CalculatriceFenetre, TheMenuOpensTheCalculatorAndItsKeysWork)
{
    Executer([&](FrmPelwick& fenetre) {
        QAction* action = ActionCommande(fenetre.menuBar(), 268);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        Calculator* c = Fenetre();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Calculatrice astrologique"));
        EXPECT_FALSE(c->isModal());
        EXPECT_FALSE(c->ReadOut->isEnabled());
        EXPECT_EQ(c->ReadOut->text(), QString());

        // Made active again after the main window, the calculator gives F1 its own page back.
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        AIDEWIN::CommandeAide = 0;
        c->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c));
        EXPECT_EQ(AIDEWIN::CommandeAide, 268);

        Cliquer(*c, {"1", "2", ".", "3", "0", "4", "5"});
        EXPECT_EQ(c->ReadOut->text(), QStringLiteral("12.3045"));
        QTest::mouseClick(c->Conv[0], Qt::LeftButton);
        EXPECT_EQ(c->ReadOut->text(), QStringLiteral("187.4115"));

        Cliquer(*c, {"C", "7", "+", "3", "="});
        EXPECT_EQ(c->ReadOut->text(), QStringLiteral("10"));

        // 5 / 0 =: the message, answered by the user, then the first operand on the display.
        QString message;
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); m && m->isVisible()) {
                message = m->windowTitle() + QStringLiteral(": ") + m->text();
                m->accept();
            }
        });
        repondeur.start(10);
        Cliquer(*c, {"C", "5", "/", "0", "="});
        repondeur.stop();
        EXPECT_EQ(message, QStringLiteral("Calculatrice astrologique: Division par zéro impossible"));
        EXPECT_EQ(c->ReadOut->text(), QStringLiteral("5"));

        // Help on the button's mouse-down: the calculator's page, the right button asking for the
        // other help format.
        std::vector<std::pair<int32_t, bool>> aides;
        const auto aide = ServicesDialogues.AfficherAide;
        ServicesDialogues.AfficherAide = [&](int32_t contexte, bool autre) { aides.emplace_back(contexte, autre); };
        QTest::mousePress(c->CmdAid, Qt::LeftButton);
        QTest::mousePress(c->CmdAid, Qt::RightButton);
        ServicesDialogues.AfficherAide = aide;
        EXPECT_EQ(aides, (std::vector<std::pair<int32_t, bool>>{{268, false}, {268, true}}));

        // A second "Calculator" brings the same window forward.
        action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Fenetre(), c);
        c->close();
    });
}

}  // namespace essai_calculatrice_fenetre
