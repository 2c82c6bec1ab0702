// The one-check-box dialog: the close box confirms as OK does, Cancel gives the box back as it
// was shown (the caller ignores it then).
#include "core/DialoguesCommuns.h"
#include "dialoguesoptions/forms/Chk1.h"

#include "core/Commandes.h"
#include "charts/forms/FrmFichiers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace essai_chk1 {

namespace {

TEST(Chk1Dialogue, TheCloseBoxConfirmsAndCancelGivesTheBoxBack)
{
    struct Cas {
        const char* quoi;
        bool fermer;   // close box, else Cancel
        bool accepte, coche;
    };
    const Cas cas[] = {{"close box", true, true, true}, {"Cancel", false, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Chk1 d;
        d.CaseChk1->setChecked(false);
        QTimer::singleShot(0, &d, [&d, &c] {
            d.CaseChk1->setChecked(true);
            if (c.fermer) d.close();
            else d.CmdOP[1]->click();
        });
        EXPECT_EQ(d.Montrer(), c.accepte);
        EXPECT_EQ(d.CaseChk1->isChecked(), c.coche);
    }
}

// The Help button shows the help of the command being run (the options page that opened the
// dialog); the right button asks for the other help format.
TEST(Chk1Dialogue, HelpShowsTheTopicOfTheCommandBeingRun)
{
    const auto avant = ServicesDialogues.AfficherAide;
    const int16_t commande = CommandeCourante;
    std::vector<std::pair<int32_t, bool>> sujets;
    ServicesDialogues.AfficherAide = [&sujets](int32_t s, bool autre) { sujets.emplace_back(s, autre); };
    CommandeCourante = 272;
    {
        Chk1 d;
        d.CmdOP[2]->click();
        emit d.CmdOP[2]->customContextMenuRequested(QPoint(2, 2));
        EXPECT_EQ(d.CmdOP[2]->contextMenuPolicy(), Qt::CustomContextMenu);
    }
    ServicesDialogues.AfficherAide = avant;
    CommandeCourante = commande;
    EXPECT_EQ(sujets, (std::vector<std::pair<int32_t, bool>>{{272, false}, {272, true}}));
}

}  // namespace

}  // namespace essai_chk1
