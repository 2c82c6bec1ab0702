// The command availability rules that the palette, the executor, the panels and the chart bar
// share, as a table of window states and commands; the palette's buttons enabled by them.
#include "common/ClassesCommandesInstallees.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "palette/Disponibilite.h"
#include "palette/EtatPalette.h"
#include "shell/TableCommandes.h"
#include "palette/GestionRevaru.h"
#include "shell/BoutonAutomatique.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"

#include <array>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace essai_disponibilite {

using namespace GestionRevaru;

// Registered while globals are initialised, so the environment's SetUp runs before any test.
// GoogleTest takes ownership of the pointer, so nothing here may delete it. The tests below share
// one pattern: they write the program's global window state, call the rule or click function, and
// compare its answer with a fixed value. They must therefore put back what later tests could read.
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

struct Cas {
    const char* nom;
    // The loop copies this into CommandeCarte as well, so a row cannot describe a window and a
    // chart of different kinds.
    int16_t fenetre;        // CommandeFenetre, the window's kind
    int16_t precedente;     // CommandePrecedente
    int16_t commande;
    bool bloquee;
    int32_t codeDemarrage;
    // Compared with resultat, which can differ from applicable both ways: command 129 applies but
    // is refused on a single wheel, while 191 under start code 44 is granted although it does not
    // apply.
    bool attendu;
    int applicable;         // -1: not checked
};

// Gives each test the same starting state of one visible wheel with only slot 0 calculated. The
// window kinds are not set here: each test assigns its own before asking for a rule.
class Disponibilites : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The start code is the one global whose earlier value is saved and given back; the others
        // get fixed values.
        m_code = CodeDemarrage;
        TypeDessinCarte = 0;
        TypeDisposition = 0;
        TypeDispositionAffichee = 0;
        NombreRouesVisibles = 1;
        FacteurDivisionnel = 0;
        ThemeCalculeSlot = {true, false, false, false};
        CommandesNiveaux = {78, 345, 345, 345};
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so a test may leave the palette locked, as
        // the button test does, without locking it for the next one.
        PaletteBloquee = false;
        CodeDemarrage = m_code;
        CommandeFenetre = 254;
        CommandeCarte = CommandePrecedente = 254;
    }
    int32_t m_code = 0;
};

TEST_F(Disponibilites, TheRulesAnswerByWindowKindAndCommand)
{
    // Neighbouring rows often change one input only, which shows what decides the answer: 52 and
    // 29 under kind 107 differ by command, the two rows for 191 by start code.
    const Cas cas[] = {
        {"refresh", 78, 78, 127, false, 0, true, 1},
        {"everything is locked", 78, 78, 127, true, 0, false, 0},
        {"an option set", 78, 78, 901, false, 0, true, 1},
        {"help on buttons", 78, 78, 575, false, 0, true, 1},
        {"any command over a list", 36, 36, 340, false, 0, true, 1},
        {"zoom in kind 337", 337, 337, 440, false, 0, false, 0},
        {"zoom elsewhere", 78, 78, 440, false, 0, true, 1},
        {"save never applies", 78, 78, 191, false, 0, false, 0},
        {"save under start code 44", 78, 78, 191, false, 44, true, 0},
        {"chart under start code 44", 78, 78, 193, false, 44, true, 0},
        {"one level shown", 78, 78, 128, false, 0, true, 1},
        {"no second ring", 78, 78, 129, false, 0, false, 1},
        {"no third ring", 78, 78, 343, false, 0, false, 1},
        {"heliocentric: strengths", 107, 107, 102, false, 0, false, 0},
        {"heliocentric: domitudes", 107, 107, 119, false, 0, false, 0},
        {"heliocentric: a table of group H", 107, 107, 52, false, 0, false, 0},
        {"heliocentric: a table without H", 107, 107, 29, false, 0, true, 1},
        {"natal: the same table of group H", 78, 78, 52, false, 0, true, 1},
        {"kind 637: level 2 aspects", 637, 637, 43, false, 0, true, 1},
        {"kind 637: natal aspects", 637, 637, 60, false, 0, false, 0},
        {"past on a composite", 117, 117, 174, false, 0, false, 0},
        {"past on a natal chart", 78, 78, 174, false, 0, true, 1},
        {"next point on a wheel", 78, 78, 38, false, 0, true, 1},
        {"next point on a chart without houses", 55, 55, 38, false, 0, false, 0},
        {"a table tab on kind 55", 55, 55, 576, false, 0, false, 0},
        {"a command outside the rules", 78, 78, 5, false, 0, false, 0},
        {"local space: a table of group S", 299, 299, 29, false, 0, false, 0},
        {"Uranian kind: a table of group U", 415, 415, 87, false, 0, false, 0},
    };
    for (const Cas& c : cas) {
        // Adds the row's name to a failure message, since the expectations alone would not tell
        // which row failed.
        SCOPED_TRACE(c.nom);
        // Every row rewrites all five globals, so no row depends on the one before it.
        CommandeFenetre = c.fenetre;
        CommandeCarte = c.fenetre;
        CommandePrecedente = c.precedente;
        PaletteBloquee = c.bloquee;
        CodeDemarrage = c.codeDemarrage;
        const Disponibilite d = DisponibiliteCommande(false, c.commande);
        EXPECT_EQ(d.resultat, c.attendu);
        if (c.applicable >= 0) { EXPECT_EQ(d.applicable, c.applicable == 1); }
    }
}

TEST_F(Disponibilites, TheLevelTransfersFromAPanelNeedAChartWindow)
{
    // The previous command stays 78 throughout; only the window kind and the first argument, true
    // for a request from a panel, change the answers.
    CommandePrecedente = 78;
    CommandeFenetre = 254;
    EXPECT_FALSE(DisponibiliteCommande(true, 284).resultat);
    EXPECT_TRUE(DisponibiliteCommande(false, 284).resultat);
    CommandeFenetre = 74;
    EXPECT_TRUE(DisponibiliteCommande(true, 284).resultat);
    // A panel on a natal window: the transfer does not apply there.
    CommandeFenetre = 78;
    EXPECT_FALSE(DisponibiliteCommande(true, 284).applicable);
}

TEST_F(Disponibilites, TheButtonsOfThePaletteFollowTheRules)
{
    LangueChargee langue{2, QStringLiteral("US")};
    CommandeFenetre = CommandeCarte = CommandePrecedente = 78;
    const std::vector<int16_t>& c = CommandesPaletteOnglets();
    // Fatal because the checks below rely on the list. The colour test of the palette pages copies
    // this same list into an array of 87 entries, so a longer list would overrun it: change both
    // together.
    ASSERT_EQ(c.size(), 87u);
    const std::vector<bool> etats = EtatsBoutonsPalette(c);
    // The states run parallel to the command list, so entry i answers for c[i]. A command without
    // a button is reported as a failure, because a bare false would satisfy the EXPECT_FALSE
    // checks.
    auto etat = [&](int16_t commande) {
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i] == commande) return bool(etats[i]);
        ADD_FAILURE() << "no button for " << commande;
        return false;
    };
    EXPECT_TRUE(etat(128));
    EXPECT_FALSE(etat(129));
    EXPECT_FALSE(etat(191));
    PaletteBloquee = true;
    // The states are asked for again because etats is a copy taken before the lock.
    for (bool e : EtatsBoutonsPalette(c)) EXPECT_FALSE(e);
}

TEST(BoutonsPalette, AShiftClickOnAComparisonTableExchangesTheTwoCharts)
{
    // The two slots must differ, or an exchange could not be seen.
    SlotsAspects[0] = 0;
    SlotsAspects[1] = 2;
    for (int16_t c : {29, 31, 47, 92, 495, 623}) {
        // The click that follows runs the table: the mouse-down itself runs nothing.
        EXPECT_FALSE(AppuyerCommandePalette(c, false, true)) << c;
        EXPECT_EQ(CommandeAide, c);
        EXPECT_EQ(SlotsAspects[0], 2) << c;
        EXPECT_EQ(SlotsAspects[1], 0) << c;
        // Undoes the exchange so that each command starts again from the pair 0, 2.
        std::swap(SlotsAspects[0], SlotsAspects[1]);
    }
    EXPECT_FALSE(AppuyerCommandePalette(29, false, true));
    EXPECT_EQ(SlotsAspects[0], 2);
    EXPECT_EQ(SlotsAspects[1], 0);
    // Without Shift the pair stays.
    EXPECT_FALSE(AppuyerCommandePalette(29, false, false));
    // Still 2 from the Shift-click on 29 just above; a second exchange would have brought back 0.
    EXPECT_EQ(SlotsAspects[0], 2);
    SlotsAspects[0] = SlotsAspects[1] = 0;
}

// A Shift-click on the index runs the compact index (no positions, no symbols, the aspect grid),
// and on the eclipse list the eclipses of the second chart; a plain run gives the full index of
// the chart shown.
TEST(BoutonsPalette, AShiftClickRunsThePalettesOwnIndexAndEclipseList)
{
    const auto services = ServicesDispatch;
    const auto options = OptInt;
    struct Table {
        int16_t commande, slot;
        std::array<int16_t, 3> parties;
    };
    std::vector<Table> tables;
    // Records the options and the slot at the moment the table is generated, since they may hold
    // only during that run. The lambda refers to the local vector, so the saved services must be
    // put back before the test returns.
    ServicesDispatch.GenererTableau = [&](int16_t c) {
        tables.push_back({c, SlotCourant, {OptInt[283], OptInt[284], OptInt[285]}});
    };
    CommandeFenetre = CommandeCarte = 78;
    SlotCourant = 0;
    // True means the mouse-down itself ran the command, unlike the comparison tables, which leave
    // that to the click.
    EXPECT_TRUE(AppuyerCommandePalette(295, false, true));
    EXPECT_TRUE(AppuyerCommandePalette(101, false, true));
    // Plain runs of the same two commands, made after the Shift-clicks to show that nothing of
    // them lingers: the index parts go from 0, 0, 2 to 1, 1, 1 and the eclipse slot from 1 to 0.
    CommandeCourante = 295;
    AS::AfficherTableau();
    CommandeCourante = 101;
    AS::AfficherTableau();
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[0].commande, 295);
    EXPECT_EQ(tables[0].parties, (std::array<int16_t, 3>{0, 0, 2}));
    EXPECT_EQ(tables[1].commande, 101);
    EXPECT_EQ(tables[1].slot, 1);
    EXPECT_EQ(tables[2].parties, (std::array<int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(tables[3].slot, 0);
    EXPECT_FALSE(TableauDepuisPalette);
    OptInt = options;
    ServicesDispatch = services;
}

TEST(BoutonsPalette, TheRightClickActionsByCommand)
{
    EXPECT_EQ(ActionDuClicDroit(174), ActionClicDroit::Executer);
    EXPECT_EQ(ActionDuClicDroit(61), ActionClicDroit::Executer);
    EXPECT_EQ(ActionDuClicDroit(127), ActionClicDroit::MenuFond);
    EXPECT_EQ(ActionDuClicDroit(343), ActionClicDroit::MenuFond);
    EXPECT_EQ(ActionDuClicDroit(309), ActionClicDroit::MenuNiveau);
    EXPECT_EQ(ActionDuClicDroit(597), ActionClicDroit::Executeur);
    EXPECT_EQ(ActionDuClicDroit(29), ActionClicDroit::Tableau);
    Palette.TxtAvceTps = QStringLiteral("2,5");
    // The text gives the size of the step, with a comma accepted as decimal mark, and the command
    // gives its sign: "2,5" becomes -2.5 for 174 and 2.5 for 175.
    EXPECT_FLOAT_EQ(PasClicDroit(174), -2.5f);
    EXPECT_FLOAT_EQ(PasClicDroit(175), 2.5f);
    Palette.TxtAvceTps = QStringLiteral("1");
}

// A command run from the palette goes onto the chart's button bar, except the transfers between
// the levels, the redisplays and the file commands.
TEST_F(Disponibilites, ThePaletteAddsItsCommandsToTheChartBarExceptTransfersAndRedisplays)
{
    LangueChargee langue{2, QStringLiteral("US")};
    CommandeFenetre = CommandeCarte = CommandePrecedente = 78;
    std::vector<int16_t> barre;
    const auto avant = BoutonAutomatique::Services.AjouterBoutonBarreCarte;
    // Replaces the service that the function under test calls, so each addition lands in barre. It
    // holds a reference to that local and must be removed before the test ends.
    BoutonAutomatique::Services.AjouterBoutonBarreCarte = [&](int16_t c) { barre.push_back(c); };
    const struct {
        int16_t commande;
        bool ajoutee;
    } cas[] = {
        {56, true},   {70, true},   {127, true},  {251, true}, // tables, refresh, label mode
        {128, false}, {129, false}, {343, false}, {193, false}, // redisplays, "->Chart"
        {282, false}, {285, false}, {290, false}, {324, false}, {470, false}, {479, false}, // transfers
        {308, false}, {309, false}, {34, false},  {432, false},
    };
    for (const auto& c : cas) {
        barre.clear();
        EXPECT_EQ(AjouterBoutonBarreCarte(c.commande), c.ajoutee) << c.commande;
        // Comparing the whole vector also catches a command added twice, or a call to the service
        // when the function returns false.
        EXPECT_EQ(barre, c.ajoutee ? std::vector<int16_t>{c.commande} : std::vector<int16_t>{}) << c.commande;
    }
    BoutonAutomatique::Services.AjouterBoutonBarreCarte = avant;
}

}  // namespace essai_disponibilite
