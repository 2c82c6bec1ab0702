// A chart launched from a command panel's button is drawn in the type its function dialog chose;
// the same chart from the menu bar takes the options' drawing type, as the rings are prepared.
#include "common/ImpressionQt.h"
#include "FixtureDispatch.h"

#include "options/Options.h"
#include "shell/EtatDispatch.h"

namespace essai_lancement_panneau {

namespace {

class LancementPanneauTest : public FixtureDispatch {
protected:
    // The natal chart through the dispatch, its dialog closed with OK and the mandala (9) chosen
    // among the drawing types, as the function dialog of a panel closes; the options' type is the
    // classic wheel (0). Gives the drawing type the wheel was drawn in.
    int16_t TypeDessine(bool panneau)
    {
        OptInt[29] = 0;
        OptInt[263] = 0;
        ServicesDispatch.AfficherOptions = [](int16_t type, const QString&) {
            DialogueAnnule = type != 501;
            if (DialogueAnnule) return;
            AS::ReinitNiveaux();
            AS::AffecterCommandesNiveaux(CommandeCarte, 0);
            AS::NombreNiveauxCommande(CommandeCarte);
            TypeDessinCarte = 9;
            AS::AppliquerOptionsCommande(TypeDessinCarte);
        };
        LancementPanneau = panneau;
        Dispatcher(78);
        LancementPanneau = false;
        return m_dessins.empty() ? int16_t(-1) : m_dessins.back().typeDessin;
    }
};

TEST_F(LancementPanneauTest, APanelLaunchedChartKeepsTheDrawingTypeItsDialogChose)
{
    EXPECT_EQ(TypeDessine(true), 9);
}

TEST_F(LancementPanneauTest, TheSameChartFromTheMenuBarTakesTheOptionsDrawingType)
{
    EXPECT_EQ(TypeDessine(false), 0);
}

}  // namespace

}  // namespace essai_lancement_panneau
