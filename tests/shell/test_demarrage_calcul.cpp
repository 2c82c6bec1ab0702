// Start-up wiring of the chart calculation: a configurable point that the options made an
// asteroid finds its entry of the asteroid files through the services the start-up installs.
#include "astro/Etoiles.h"
#include "astro/FichiersEphemerides.h"
#include "astro/PointsConfigurables.h"
#include "astro/test_positions_fixture.h"
#include "charts/EtatCartes.h"
#include "core/Dossiers.h"
#include "shell/Demarrage.h"

#include <gtest/gtest.h>

using namespace test_positions;

namespace {

class DemarrageCalcul : public PositionsTest {
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        m_programme = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        CANEW::FermerFichiersEphemerides(0, 5);
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
        ASTHEME::PreterTablePointsSupplementaires();
        PointSupplementaire* r = ASTHEME::PointSupplementaireDe(30);
        ASSERT_NE(r, nullptr);
        m_record = *r;
        r->Type = -5;
        r->Code = 18;   // the entry of Ceres (code 238) in the shipped asteroid files
        FC::services.EstPointSecondaire = [](int16_t p) { return p == 30; };
    }
    void TearDown() override
    {
        *ASTHEME::PointSupplementaireDe(30) = m_record;
        FC::services.EstPointSecondaire = nullptr;
        CANEW::InstallerServicesPositions({});
        CANEW::FermerFichiersEphemerides(0, 5);
        EtatJeuEphemerides = 0;
        DossierProgramme = m_programme;
        PositionsTest::TearDown();
    }
    PointSupplementaire m_record;
    QString m_programme;
};

}  // namespace

TEST_F(DemarrageCalcul, AsteroidPointFoundThroughItsRecordOnceInstalled)
{
    ASSERT_EQ(CodesAsteroidesFichier[18], 238);
    // Without the start-up's services the point has no entry and no position.
    CANEW::InstallerServicesPositions({});
    Calculer(0, -1);
    EXPECT_EQ(EtatPointSlot[0][30], 2);

    Demarrage::InstallerServicesCalcul();
    Calculer(-0.5, -1);
    EXPECT_EQ(EtatPointSlot[0][30], 4);
    // Ceres at 2000 Jan 1.0: JPL's heliocentric vector (-2.37753, 0.80078, 0.46284) AU less the
    // Earth's (Sun at 280.00 degrees, 0.98333 AU) gives a geocentric longitude of 184.343 degrees;
    // light time, aberration and nutation stay within 0.02 degree.
    EXPECT_NEAR(Degres(LongitudeTropicalePoint[0][30]), 184.343, 0.02);
}

TEST_F(DemarrageCalcul, StarServicesInstalled)
{
    ASTHEME::ServicesPointsInstalles().CalculerPointEtoile = nullptr;
    Etoiles::Services() = {};
    Demarrage::InstallerServicesCalcul();
    EXPECT_TRUE(ASTHEME::ServicesPointsInstalles().CalculerPointEtoile);
    EXPECT_TRUE(Etoiles::Services().DefinirLigneCarteCourante);
    EXPECT_TRUE(Etoiles::Services().EstDessinCarre);
    Etoiles::Services().DefinirLigneCarteCourante(QStringLiteral("MARJUP"));
    EXPECT_EQ(LigneCarteCourante, QStringLiteral("MARJUP"));
    EXPECT_TRUE(Etoiles::Services().EstDessinCarre(6));
    EXPECT_FALSE(Etoiles::Services().EstDessinCarre(1));
    Etoiles::Services() = {};
}
