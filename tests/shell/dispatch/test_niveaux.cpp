// The chart levels of a chart window: the reset, the levels each layout fills, the number of
// levels and rings of a command, the pictures of a layout and the level translations.
#include "common/ImpressionQt.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "shell/Dispatch.h"

#include <cmath>
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"

#include <gtest/gtest.h>

#include "astro/CalculTheme.h"
#include "drawing/GeometrieRoue.h"
#include "astrogeo/CarteMonde.h"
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

// The reset takes the glyph sets of the signs and of the points from the options (OptInt(79) and
// OptInt(80)), whatever the previous chart window cycled them to.
TEST_F(NiveauxTest, ResetTakesTheGlyphSetsFromTheOptions)
{
    struct Cas {
        int16_t signes, points;
    };
    for (const Cas& c : {Cas{1, 1}, Cas{5, 4}, Cas{2, 3}, Cas{0, 0}}) {
        OptInt[79] = c.signes;
        OptInt[80] = c.points;
        StyleSymbolesSignes = 3;
        StyleSymbolesPoints = 2;
        AS::ReinitNiveaux();
        EXPECT_EQ(StyleSymbolesSignes, c.signes);
        EXPECT_EQ(StyleSymbolesPoints, c.points);
    }
    StyleSymbolesSignes = StyleSymbolesPoints = 1;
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

// A new chart forgets what the previous one was left with: the rotation its wheel kept while
// stepped in time, the globe turned by dragging (back to 45 degrees east of the natal place and
// 15 degrees south), the animation state and the emblem.
TEST_F(NiveauxTest, ResetForgetsTheSteppedRotationAndTheGlobeView)
{
    const float lieu = LongitudeLieuSlot[0];
    LongitudeLieuSlot[0] = 10;
    RotationMemorisee = 123.5f;
    EtatAnimation = 2;
    ASTROGEO::LongitudeVue = -80;
    ASTROGEO::LatitudeVue = 60;
    AS::ReinitNiveaux();
    EXPECT_EQ(RotationMemorisee, -9999.0f);
    EXPECT_EQ(EtatAnimation, 0);
    EXPECT_NEAR(ASTROGEO::LongitudeVue, 55, 1e-4);
    EXPECT_EQ(ASTROGEO::LatitudeVue, -15);
    LongitudeLieuSlot[0] = lieu;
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


// A dated lunar phase series on the outer ring of a zodiacal-circle chart: the phases stand at
// their mundane positions in the sky of the natal chart. Reference places from the geometry of
// the sphere, whatever the mundane method: with the RAMC at 270 degrees, a point of the equator at
// right ascension 0 is rising (the Ascendant, 0), one at 180 is setting (180), and the summer
// solstice point (right ascension 90) is on the lower meridian (the IC, 90).
TEST_F(NiveauxTest, APhaseSeriesAroundAZodiacalCircleStandsAtItsMundanePositions)
{
    constexpr double kDeg = 3.14159265358979323846 / 180;
    struct Gardes {
        decltype(LongitudePoint) l = LongitudePoint;
        decltype(LongitudeTropicalePoint) t = LongitudeTropicalePoint;
        decltype(LatitudePoint) b = LatitudePoint;
        decltype(TempsSideralSlot) ts = TempsSideralSlot;
        decltype(LatitudeLieuSlot) lat = LatitudeLieuSlot;
        ~Gardes()
        {
            LongitudePoint = l;
            LongitudeTropicalePoint = t;
            LatitudePoint = b;
            TempsSideralSlot = ts;
            LatitudeLieuSlot = lat;
        }
    } gardes;
    struct Cas {
        int16_t methode, type;
        bool mondain;
    };
    for (const Cas& c : {Cas{0, 7, true}, Cas{1, 7, true}, Cas{0, 9, true}, Cas{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "method " << c.methode << ", type " << c.type);
        OptInt[263] = 1;
        OptInt[4] = c.methode;
        OptInt[216] = 0;
        OptInt[1] = 0;
        TempsSideralSlot[0] = 270 * kDeg;
        LatitudeLieuSlot[0] = 48.87f;
        const double tropicales[3] = {0, 180, 90};
        for (int i = 0; i < 3; ++i) {
            LongitudeTropicalePoint[2][size_t(2 + i)] = tropicales[i] * kDeg;
            // A sidereal chart: the longitudes of the chart are 24 degrees behind.
            LongitudePoint[2][size_t(2 + i)] = (tropicales[i] + 336) * kDeg;
            LatitudePoint[2][size_t(2 + i)] = 0;
        }
        CommandesNiveaux = {149, 149, 345, 345};
        SaisiesNiveaux = {0, 2, 1, 3};
        CommandeCarte = 149;
        SlotCourant = 2;
        NiveauCourant = 0;
        NombreAnneaux = 2;
        AnneauCourant = 2;
        TypeDessinCarte = c.type;
        AS::PreparerTraceCarte();
        EXPECT_EQ(AnneauMondain, c.mondain);
        const double attendus[3] = {0, 180, 90};
        for (int i = 0; i < 3; ++i) {
            const double affiche = PositionsAffichees[2][size_t(2 + i)] / kDeg;
            if (c.mondain) {
                EXPECT_NEAR(std::remainder(affiche - attendus[i], 360.0), 0, 1e-3) << i;
                EXPECT_EQ(PositionMondainePoint[2][size_t(2 + i)], PositionsAffichees[2][size_t(2 + i)]) << i;
            } else {
                EXPECT_NEAR(affiche, tropicales[i] + 336, 1e-3) << i;
            }
        }
    }
}

// The fixed houses of a zodiacal circle want the Asc-MC system to be replaced: the message says
// where the house systems are chosen, the menu and its command, then what to do.
TEST_F(NiveauxTest, TheFixedHousesMessageGivesTheMenuPathOfTheHouseSystems)
{
    Messages::Enregistreur messages;
    // The four angles are shown: the chart has its houses.
    struct GardeChoix {
        decltype(OptStr) memo = OptStr;
        ~GardeChoix()
        {
            OptStr = memo;
            FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        }
    } gardeChoix;
    const QString choix = QString(10, u'1') + QString(9, u'0') + QString(4, u'1') + QString(24, u'0');
    for (int k : {9, 10, 11}) OptStr[size_t(k)] = choix;
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    SansHeureSlot[0] = 0;
    OptInt[263] = 1;
    OptInt[1] = 9;
    CommandesNiveaux = {254, 345, 345, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    CommandeCarte = 254;
    SlotCourant = 0;
    NiveauCourant = 0;
    NombreAnneaux = 1;
    AnneauCourant = 1;
    TypeDessinCarte = 7;
    AS::PreparerTraceCarte();
    ASSERT_EQ(messages.textes.size(), 1);
    const QString& t = messages.textes[0];
    EXPECT_TRUE(t.startsWith(Ressources::Texte(1584))) << t.toStdString();
    EXPECT_TRUE(t.contains(u'\'' + Ressources::NettoyerLibelle(Ressources::TexteMenu(1957, 0)) + u'\'')
                || t.contains(u'\'' + Ressources::TexteMenu(1957, 0) + u'\''))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(Ressources::Texte(2999))) << t.toStdString();
}

}  // namespace essai_niveaux
