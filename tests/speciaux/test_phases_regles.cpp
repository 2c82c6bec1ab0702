// The rules of the lunation charts: how many phases each command lists, the angle of each row and
// the colour of a Moon-Sun angle. The expected values are the worked cases of the lunation display's
// rules: eight phases every 45 degrees, twelve every 30, the sixteen-phase table of the twelve
// thirty-degree phases with the four octants between them.

#include "core/Commandes.h"
#include "options/Options.h"
#include "speciaux/PhasesLunaires.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_phases_regles {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180;

class PhasesRegles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_commande = CommandeCarte;
        m_option = OptInt[19];
        m_couleurs = OptCouleur;
        for (size_t i = 0; i < OptCouleur.size(); ++i) OptCouleur[i] = int32_t(1000 + i);
    }
    void TearDown() override
    {
        CommandeCarte = m_commande;
        OptInt[19] = m_option;
        OptCouleur = m_couleurs;
    }
    int16_t m_commande = 0, m_option = 0;
    std::array<int32_t, 280> m_couleurs{};
};

}  // namespace

TEST_F(PhasesRegles, HowManyPhasesEachCommandLists)
{
    struct Cas {
        int16_t commande, option, phases;
    } cas[] = {{149, 4, 13}, {150, 0, 13}, {69, 0, 2}, {69, 1, 4}, {69, 2, 8}, {69, 3, 12}, {69, 4, 16},
               {69, 7, 12}, {69, -1, 12}, {78, 0, 12}};
    for (const Cas& c : cas) {
        CommandeCarte = c.commande;
        OptInt[19] = c.option;
        EXPECT_EQ(NLPROG::NombrePhases(), c.phases) << c.commande << " " << c.option;
    }
}

TEST_F(PhasesRegles, TheAngleOfEachRow)
{
    CommandeCarte = 69;
    struct Cas {
        int16_t option, rang, angle;
    } cas[] = {
        {0, 0, 0}, {0, 1, 180},                     // two phases
        {1, 3, 270},                                // four
        {2, 3, 135}, {2, 7, 315},                   // eight
        {3, 1, 30}, {3, 11, 330},                   // twelve
        {4, 1, 30}, {4, 2, 45}, {4, 3, 60}, {4, 6, 135}, {4, 10, 225}, {4, 15, 330}, {4, 16, 0},   // sixteen
    };
    for (const Cas& c : cas) {
        OptInt[19] = c.option;
        EXPECT_EQ(NLPROG::AnglePhase(c.rang), c.angle) << c.option << " " << c.rang;
    }
}

// 223 at the new moon and one more for each 45 degrees the Moon is ahead (230 at 315), 148 to 154
// between them by the distance from the Sun (half steps to the even: 75 degrees is 2.5, so 150).
TEST_F(PhasesRegles, TheColourOfAMoonSunAngle)
{
    struct Cas {
        double ecart;   // Moon minus Sun, degrees
        int index;
    } cas[] = {{0, 223}, {45, 224}, {90, 225}, {180, 227}, {-90, 229}, {270, 229}, {-45, 230}, {315, 230},
               {15, 148}, {-15, 148}, {30, 149}, {60, 150}, {75, 150}, {105, 152}, {-165, 154}};
    for (const double soleil : {10.0, 350.0}) {
        for (const Cas& c : cas) {
            const double lune = soleil + c.ecart;
            EXPECT_EQ(NLPROG::CouleurAngleSoleilLune(soleil * kDegre, lune * kDegre), 1000 + c.index)
                << soleil << " " << c.ecart;
        }
    }
}

}  // namespace essai_phases_regles
