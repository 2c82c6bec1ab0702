// The chart levels of a chart window: the reset, the levels each layout fills, the number of
// levels and rings of a command, the pictures of a layout and the level translations.
#include "common/ImpressionQt.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Messages.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"

#include <gtest/gtest.h>

#include "astro/CalculTheme.h"
#include "drawing/GeometrieRoue.h"
#include "shell/InstallationDispatch.h"

namespace essai_niveaux {

namespace {

using Niveaux = std::array<int16_t, 4>;

class NiveauxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = OptInt;
        OptInt[63] = 0;
        ModeAffichage = 0;
        CommandeCarte = 78;
        CommandeFenetre = 78;
        TypeDessinCarte = 0;
        AS::ReinitNiveaux();
    }
    void TearDown() override
    {
        OptInt = m_options;
        AS::ReinitNiveaux();
    }
    decltype(OptInt) m_options{};
};

TEST_F(NiveauxTest, ResetGivesOneEmptyNatalLayout)
{
    TypeDisposition = 3;
    CommandesNiveaux = {78, 256, 74, 85};
    SaisiesNiveaux = {2, 1, 0, 3};
    CentreSlot = {1, 0, 3, 0};
    NiveauCourant = 2;
    AS::ReinitNiveaux();
    EXPECT_EQ(CommandesNiveaux, (Niveaux{345, 345, 345, 345}));
    EXPECT_EQ(SaisiesNiveaux, (Niveaux{0, 1, 2, 3}));
    EXPECT_EQ(TypeDisposition, 0);
    EXPECT_EQ(NombreImagesFenetre, 1);
    EXPECT_EQ(NiveauCourant, 0);
    EXPECT_EQ(CentreSlot, (Niveaux{0, 0, 0, 0}));
    EXPECT_EQ(AxesNiveaux, (std::array<int16_t, 3>{251, 251, 251}));
    EXPECT_EQ(AS::NombreSlotsRemplis(true), 0);
}

// The reset takes the chart's house system from the options (OptInt(1)), whatever the previous
// chart used (a system chosen in its parameters dialog).
TEST_F(NiveauxTest, ResetTakesTheHouseSystemFromTheOptions)
{
    for (const int16_t maisons : {int16_t(0), int16_t(5), int16_t(103), int16_t(-1)}) {
        OptInt[1] = maisons;
        SystemeMaisonsChoisi = 77;
        AS::ReinitNiveaux();
        EXPECT_EQ(SystemeMaisonsChoisi, maisons);
    }
}

TEST_F(NiveauxTest, EachLayoutFillsItsLevels)
{
    struct Cas {
        int16_t disposition, k, d;
        Niveaux niveaux;
        Niveaux saisies;
    };
    const Cas cas[] = {
        {3, 74, 0, {78, 256, 74, 345}, {0, 1, 2, 3}},
        {4, 74, 0, {74, 345, 78, 345}, {2, 1, 0, 3}},
        {5, 74, 85, {78, 345, 74, 85}, {0, 1, 2, 3}},
        {-1, 74, 0, {0, 0, 0, 0}, {0, 1, 2, 3}},
        {1, 419, 0, {78, 345, 407, 74}, {0, 1, 2, 3}},
        {0, 74, 0, {74, 345, 345, 345}, {2, 1, 2, 3}},
        {0, 78, 0, {78, 345, 345, 345}, {0, 1, 2, 3}},
        {2, 256, 0, {256, 345, 256, 345}, {0, 1, 2, 3}},
        {3, 637, 0, {78, 256, 117, 74}, {0, 1, 2, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "layout " << c.disposition << " command " << c.k);
        AS::ReinitNiveaux();
        TypeDisposition = c.disposition;
        CommandeCarte = c.k;
        AS::AffecterCommandesNiveaux(c.k, c.d);
        EXPECT_EQ(CommandesNiveaux, c.niveaux);
        EXPECT_EQ(SaisiesNiveaux, c.saisies);
    }
}

TEST_F(NiveauxTest, LevelsAndRingsOfACommand)
{
    struct Cas {
        int16_t disposition, k;
        int16_t niveaux, anneaux;
    };
    const Cas cas[] = {{0, 107, 1, 1}, {1, 107, 2, 2}, {5, 107, 3, 3}, {0, 78, 1, 1}, {1, 74, 2, 1}, {8, 74, 3, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "layout " << c.disposition << " command " << c.k);
        TypeDisposition = c.disposition;
        CommandeCarte = c.k;
        NombreAnneaux = 1;
        NombreImagesFenetre = 1;
        AS::NombreNiveauxCommande(c.k);
        EXPECT_EQ(NombreNiveauxFenetre, c.niveaux);
        EXPECT_EQ(NombreAnneaux, c.anneaux);
    }
}

TEST_F(NiveauxTest, LayoutShowsItsPicturesAndRecordsTheCurrentPicturesCommand)
{
    struct Cas {
        int16_t disposition;
        int16_t images, niveau, anneaux;
    };
    const Cas cas[] = {{0, 1, 0, 1}, {1, 1, 0, 2}, {2, 2, 1, 1}, {3, 3, 1, 1}, {5, 1, 0, 3}, {7, 1, 0, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.disposition);
        TypeDisposition = c.disposition;
        CommandeCarte = 74;
        CommandeCourante = 74;
        AS::DisposerNiveaux();
        EXPECT_EQ(NombreImagesFenetre, c.images);
        EXPECT_EQ(NiveauCourant, c.niveau);
        EXPECT_EQ(NombreAnneaux, c.anneaux);
        EXPECT_EQ(CommandesPictures[size_t(c.niveau)], 74);
    }
}

TEST_F(NiveauxTest, FilledLevelsAreCountedWithoutEmptyOrZeroLevels)
{
    CommandesNiveaux = {78, 345, 74, 345};
    EXPECT_EQ(AS::NombreSlotsRemplis(true), 2);
    CommandesNiveaux = {78, 0, 74, 85};
    EXPECT_EQ(AS::NombreSlotsRemplis(true), 3);
    CommandesNiveauxMemo = {345, 345, 345, 345};
    EXPECT_EQ(AS::NombreSlotsRemplis(false), 0);
}

TEST_F(NiveauxTest, ZoneOfThePictureInsideTheDrawingArea)
{
    float g, h, d, b, t;
    NombreImagesFenetre = 1;
    NiveauCourant = 0;
    AS::ZoneNiveau(1000, 800, 0, g, h, d, b, t);
    const std::array<float, 5> zone{g, h, d, b, t};
    EXPECT_EQ(zone, (std::array<float, 5>{5, 5, 995, 795, 990}));
    NombreImagesFenetre = 2;
    NiveauCourant = 1;
    AS::ZoneNiveau(1000, 800, 0, g, h, d, b, t);
    EXPECT_EQ(g, 505);
    EXPECT_EQ(d, 995);
    EXPECT_EQ(t, 790);
}

// Each command's preparation sets the centre rule of the four slots, which the chart calculation,
// the entry form and the tables read: the heliocentric chart centres slot 0 on the Sun, or slot 2
// when a layout puts the natal chart beside it; command 75 marks slot 0 geocentric; the
// heliocentric return and the heliocentric searches centre their slots on the Sun; any other
// command and a new chart compute from the Earth again.
TEST_F(NiveauxTest, TheHeliocentricChartCentresItsSlotOnTheSunUntilTheNextCommand)
{
    struct Cas {
        int16_t disposition, k;
        Niveaux regle;
    };
    const Cas cas[] = {
        {0, 107, {1, 0, 0, 0}},
        {1, 107, {0, 0, 1, 0}},
        {0, 78, {0, 0, 0, 0}},
        {0, 75, {2, 0, 0, 0}},
        {0, 603, {1, 1, 1, 0}},
        {0, 313, {1, 3, 3, 0}},
    };
    for (const Cas& c : cas) {
        // Every case starts after a heliocentric chart.
        TypeDisposition = 0;
        AS::InitRegleNiveaux(107);
        ASSERT_EQ(CentreSlot[0], 1);
        TypeDisposition = c.disposition;
        AS::InitRegleNiveaux(c.k);
        const Niveaux regle{CentreSlot[0], CentreSlot[1], CentreSlot[2], CentreSlot[3]};
        EXPECT_EQ(regle, c.regle) << c.k << " in layout " << c.disposition;
    }
    AS::ReinitNiveaux();
    for (int16_t r : CentreSlot) EXPECT_EQ(r, 0);
}

TEST_F(NiveauxTest, TranslationsBetweenLevelsSlotsAndCommands)
{
    EXPECT_EQ(AS::GetFeNivFromSaiNiv(2), 3);
    EXPECT_EQ(AS::GetSaiNivFromFeNiv(3), 2);
    EXPECT_EQ(AS::GetSaiNivFromFeNiv(2), 1);
    Messages::Enregistreur messages;
    EXPECT_EQ(AS::GetSaiNivFromFeNiv(4), 0);
    EXPECT_EQ(messages.textes, QStringList{QStringLiteral("GetSaiNivFromFeNiv")});
    OptInt[98] = 'T';
    EXPECT_EQ(AS::CommandeDeCodeLettre(), 106);
    OptInt[98] = 0;
    EXPECT_EQ(AS::CommandeDeCodeLettre(), 0);
    SlotMemorise = 3;
    CommandesNiveaux = {78, 345, 74, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    EXPECT_EQ(AS::ValeurCommandeNiveau(254), 0);
    EXPECT_EQ(AS::ValeurCommandeNiveau(74), 2);
    EXPECT_EQ(AS::ValeurCommandeNiveau(85), 3);
    NiveauCourant = 2;
    EXPECT_EQ(AS::NiveauAspectsCommande(78), 1);
    NiveauCourant = 0;
    EXPECT_EQ(AS::NiveauAspectsCommande(78), 0);
    EXPECT_EQ(AS::NiveauAspectsCommande(74), 2);
    EXPECT_EQ(AS::NiveauCibleTransfert(288), 2);
    EXPECT_EQ(AS::NiveauSourceTransfert(288), 0);
    EXPECT_EQ(AS::NiveauSourceTransfert(282), 0);
    // A command without a source shows an empty box.
    EXPECT_EQ(messages.textes, (QStringList{QStringLiteral("GetSaiNivFromFeNiv"), QString()}));
    EXPECT_FALSE(AS::SetNiveauxDepuisCommande(2));
}

}  // namespace

namespace {

TEST(InstallationDispatch, EveryHookOfTheDispatchIsSetAndAnswersFromTheLevels)
{
    Dispatch::InstallerServices();
    EXPECT_EQ(Dispatch::ServicesManquants().join(u' '), QString());
    CommandesNiveaux = {78, 345, 74, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    NiveauCourant = 0;
    EXPECT_EQ(ServicesRoue.NiveauAspectsCommande(74), 2);
    EXPECT_EQ(Voisins.NiveauDeSaisie(2), 2);
    EXPECT_EQ(ASTHEME::ServicesCalculInstalles().NombreSlotsRemplis(), 2);
    AS::ReinitNiveaux();
}

}  // namespace

}  // namespace essai_niveaux
