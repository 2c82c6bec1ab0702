// The statistics date search (its natal points, the options it puts back, the event count) and
// the table of the oblique ascensions of the Ascendant's semi-arcs.

#include "astro/Symboliques.h"
#include "astro/SphereLocale.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "test_calcul_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using test_calcul::CalculTest;
using test_calcul::kDeg;

class Passages : public CalculTest {
protected:
    void TearDown() override
    {
        Symboliques::InstallerServicesStatistiques({});
        CalculTest::TearDown();
    }
};

TEST_F(Passages, TheNearestPlanetToTheMcIsNeverItsRuler)
{
    // MC at 1.5 radians (Gemini, ruled by Mercury under this string); values exact in binary.
    OptStr[27] = QStringLiteral("050403020106040503070809");
    LongitudePoint[0][19] = LongitudeTropicalePoint[0][19] = 1.5;
    for (int p = 1; p <= 9; ++p) LongitudeTropicalePoint[0][p] = 4 + 0.1 * p;
    LongitudeTropicalePoint[0][2] = 1.5 + 0.0625;   // the ruler, nearest of all
    LongitudeTropicalePoint[0][6] = 1.25;           // 0.25 radian
    LongitudeTropicalePoint[0][4] = 1.75;           // 0.25 radian too: the lower number wins
    EXPECT_EQ(Symboliques::PointsPassagesPlanetes(), (std::vector<int16_t>{0, 2, 19, 4}));
}

TEST_F(Passages, TheSearchOptionsComeBackAndTheCountNeverFallsBelowNone)
{
    OptStr[9] = QStringLiteral("user natal");
    OptStr[12] = QStringLiteral("user transits");
    OptInt2[55] = 12;
    OptInt2[182] = 3;
    OptInt2[21] = 7;
    OptInt[107] = 100;
    CommandeCourante = 78;
    AngleAspectCourant = 42;
    int32_t compte = 0;
    QString natalsVus;
    Symboliques::ServicesStatistiques s;
    s.RechercherDates = [&] { natalsVus = OptStr[9]; };
    s.NombreEvenements = [&] { return compte; };
    s.EcrireNombreEvenements = [&](int32_t n) { compte = n; };
    Symboliques::InstallerServicesStatistiques(s);
    Symboliques::ChercherPassagesPlanetes();
    // The search saw its own selection; the user's options are back.
    EXPECT_EQ(natalsVus.size(), 46);
    EXPECT_EQ(natalsVus[0], u'2');
    EXPECT_EQ(natalsVus[19], u'2');
    EXPECT_EQ(OptStr[9], QStringLiteral("user natal"));
    EXPECT_EQ(OptStr[12], QStringLiteral("user transits"));
    EXPECT_EQ(OptInt2[55], 12);
    EXPECT_EQ(OptInt2[182], 3);
    EXPECT_EQ(OptInt2[21], 7);
    EXPECT_EQ(CommandeCarte, 78);
    // No event: the aspect value keeps its content and the count stays at none.
    EXPECT_EQ(AngleAspectCourant, 42.0f);
    EXPECT_EQ(compte, 0);
}

TEST_F(Passages, TheLastEventReadLeavesItsValues)
{
    CommandeCourante = 78;
    OptInt[107] = 100;
    int32_t compte = 3;
    float valeur2 = 0;
    Symboliques::ServicesStatistiques s;
    s.LireResultats = [] {
        return std::vector<Symboliques::ServicesStatistiques::Resultat>{
            {QStringLiteral("a"), 1.5f, 2.5f}, {QStringLiteral("b"), 3.5f, 4.5f}, {QStringLiteral("FIN"), 9, 9}};
    };
    s.NombreEvenements = [&] { return compte; };
    s.EcrireNombreEvenements = [&](int32_t n) { compte = n; };
    s.EcrireValeurAspectCourant = [&](float v) { valeur2 = v; };
    Symboliques::InstallerServicesStatistiques(s);
    Symboliques::ChercherPassagesPlanetes();
    EXPECT_EQ(AngleAspectCourant, 3.5f);
    EXPECT_EQ(valeur2, 4.5f);
    EXPECT_EQ(compte, 2);
}

class SphereLocaleTable : public CalculTest {};

TEST_F(SphereLocaleTable, RowZeroIsTheNatalAscendant)
{
    CalculerNatal();
    const auto lignes = Symboliques::CalculerTableSphereLocale();
    ASSERT_EQ(lignes.size(), 12u);
    EXPECT_NEAR(FC::NormaliserPi(lignes[0].degreLevant - LongitudeTropicalePoint[0][20]), 0, 1e-6);
    GestionGrille::InstallerDestination(nullptr);
    Symboliques::AfficherTableSphereLocale();
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 13u);
    EXPECT_EQ(t.Texte(1, 0), QStringLiteral("00"));
    EXPECT_EQ(t.Texte(12, 0), QStringLiteral("11"));
}

TEST_F(SphereLocaleTable, AtTheEquatorTheObliqueAscensionsStepByThirtyDegrees)
{
    for (int s = 0; s < 4; ++s) LatitudeLieuSlot[s] = 0;
    CalculerNatal();
    const auto lignes = Symboliques::CalculerTableSphereLocale();
    ASSERT_EQ(lignes.size(), 12u);
    for (size_t i = 1; i < 12; ++i)
        EXPECT_NEAR(FC::NormaliserDeuxPi(lignes[i].ascensionOblique - lignes[i - 1].ascensionOblique) / kDeg, 30, 1e-9)
            << i;
}

}  // namespace
