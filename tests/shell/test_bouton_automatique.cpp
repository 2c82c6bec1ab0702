// The automatic button of the command panel and of the chart windows' button bar.

#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/RegKeys.h"
#include "shell/BoutonAutomatique.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_bouton_automatique {

namespace {

// Checks when AS::AjouterBoutonAutomatique makes a panel button for the running command, with
// which caption and colour, and when it puts an option set on the chart bar instead. SetUp fills
// BoutonAutomatique::Services with lambdas that read the fixture's fields, so a test steers the
// conditions by setting those fields and CommandeCourante before the call. The results come back
// through the same hooks, into crees and barre. The hooks capture this fixture, so TearDown drops
// them before it goes away.
class BoutonAutomatiqueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QSettings applies a path only to objects created afterwards, so both formats are
        // redirected before a test writes its option.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_utilisateur.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_utilisateur.path());
        auto& s = BoutonAutomatique::Services;
        s.PanneauCharge = [this] { return charge; };
        s.EstCommandeSansBouton = [this](int16_t c) { return c == sansBouton; };
        s.ABouton = [this](int16_t c) { return c == dejaLa; };
        s.PanneauCourant = [this] { return panneau; };
        // Changes GroupeMenu as well as returning colour 5, which is why TearDown puts the group
        // back to 0.
        s.IndexCouleurCommande = [](int16_t) {
            GroupeMenu = 3;
            return int16_t(5);
        };
        s.CreerBouton = [this](int16_t c, const QString& libelle, int16_t couleur) {
            crees.push_back({c, libelle, couleur});
        };
        s.AjouterBoutonBarreCarte = [this](int16_t c) { barre.push_back(c); };
    }
    void TearDown() override
    {
        BoutonAutomatique::Services = {};
        CommandeCourante = 254;
        GroupeMenu = 0;
    }
    struct Bouton {
        int16_t commande;
        QString libelle;
        int16_t couleur;
    };
    QTemporaryDir m_utilisateur;
    bool charge = true;
    // -1 matches no command used here, so by default neither hook stands in the way of a button.
    int16_t sansBouton = -1, dejaLa = -1, panneau = 1;
    std::vector<Bouton> crees;
    std::vector<int16_t> barre;
};

TEST_F(BoutonAutomatiqueTest, AButtonOnlyWhenEveryConditionHolds)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    ASSERT_TRUE(fr.charge());
    // The first two rows get a button, with the option empty or Yes; each later row breaks a
    // single condition.
    const struct {
        const char* cas;
        bool charge;
        int16_t sansBouton, dejaLa;
        const char* option;
        bool bouton;
    } cas[] = {
        {"all hold", true, -1, -1, "", true},
        {"option Yes", true, -1, -1, "Yes", true},
        {"panel not loaded", false, -1, -1, "", false},
        {"command without button", true, 78, -1, "", false},
        {"button there already", true, -1, 78, "", false},
        {"option turned off", true, -1, -1, "No", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        charge = c.charge;
        sansBouton = c.sansBouton;
        dejaLa = c.dejaLa;
        // Written for each row, even when empty, because the stored option would otherwise carry
        // over from the row before.
        RegKeys::EcrireOption(QStringLiteral("Metr1Add"), QString::fromLatin1(c.option));
        crees.clear();
        CommandeCourante = 78;
        AS::AjouterBoutonAutomatique(QStringLiteral("Natal"));
        ASSERT_EQ(crees.size(), c.bouton ? 1u : 0u);
        if (c.bouton) {
            EXPECT_EQ(crees[0].commande, 78);
            EXPECT_EQ(crees[0].libelle, QStringLiteral("Natal"));
            EXPECT_EQ(crees[0].couleur, -1);
        }
    }
    EXPECT_TRUE(barre.empty());
}

TEST_F(BoutonAutomatiqueTest, ColouredByMenuGroupOnPanels6And8AndOptionSetsOnTheBar)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    // Panels 6 and 8 take the 5 given by the colour hook; 7, between them, shows that other panels
    // can keep -1.
    for (int16_t p : {6, 8, 7}) {
        SCOPED_TRACE(p);
        panneau = p;
        crees.clear();
        CommandeCourante = 74;
        AS::AjouterBoutonAutomatique(QStringLiteral("Transits"));
        ASSERT_EQ(crees.size(), 1u);
        EXPECT_EQ(crees[0].couleur, p == 7 ? -1 : 5);
    }
    // A command the table does not know gets no panel button; an option set goes on the bar.
    crees.clear();
    // With the panel marked as not loaded, 905 must still reach the bar.
    charge = false;
    CommandeCourante = 905;
    AS::AjouterBoutonAutomatique(QString());
    EXPECT_TRUE(crees.empty());
    EXPECT_EQ(barre, std::vector<int16_t>{905});
}

}  // namespace

}  // namespace essai_bouton_automatique
