// "Back to the previous dates" on the user's road (command 555, the Del key of the tools menu):
// the chart slots whose dates the tools palette remembered get them back; a slot with nothing
// remembered keeps its date; the chart shown is computed again.

#include "RechercheEssai.h"
#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "palette/EtatPalette.h"

namespace essai_dates_palette {

namespace {

class DatesPalette : public TableauxListes {};

}  // namespace

TEST_F(DatesPalette, TheRememberedDatesComeBack)
{
    // The natal chart of the start shown in its window.
    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        ASSERT_TRUE(FenetreCarteActive);
        const double natal = JourJulienSlot[0];
        JoursJuliensSaisis = {natal, 8765.5, 0, 0};
        // The user stepped the chart and the second chart on.
        JourJulienSlot[0] = natal + 30;
        JourJulienSlot[1] = 9000.25;
        JourJulienSlot[2] = 1234.5;
        JourJulienCalculSlot[0] = natal + 30;
        Veilleur veilleur;
        QAction* action = ActionCommande(fenetre.menuBar(), 555);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(JourJulienSlot[0], natal);
        EXPECT_EQ(JourJulienSlot[1], 8765.5);
        EXPECT_EQ(JourJulienSlot[2], 1234.5);
        // The chart shown is computed again at the restored moment.
        EXPECT_EQ(JourJulienCalculSlot[0], natal);
    });
}

}  // namespace essai_dates_palette
