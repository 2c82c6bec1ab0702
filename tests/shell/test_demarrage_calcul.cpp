// Start-up wiring of the chart calculation: a configurable point that the options made an
// asteroid finds its entry of the asteroid files through the services the start-up installs.
#include "astro/CalculTheme.h"
#include "astro/Etoiles.h"
#include "astro/SphereLocaleInterne.h"
#include "astro/TableauxAspects.h"
#include "astro/ThemesDerives.h"
#include "astro/FichiersEphemerides.h"
#include "astro/PointsConfigurables.h"
#include "astro/test_positions_fixture.h"
#include "charts/EtatCartes.h"
#include "core/Commandes.h"
#include "drawing/EtatDessin.h"
#include "core/Dossiers.h"
#include "shell/Demarrage.h"

#include <cmath>
#include <utility>
#include <gtest/gtest.h>

namespace essai_demarrage_calcul {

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

TEST_F(DemarrageCalcul, ServicesOfTheBuiltOwnersAreInstalledWithTheCalculation)
{
    // What the start-up installs for the chart calculation, each from the owner that answers it:
    // the positions' completion of a point and daily rate of a declination, the drawing's chart
    // of a ring, the point list's hypothetical planets, the entry's slot copies, the busy window,
    // the entry's copy of computed data, the aspect figures' mean direction, the star names and
    // the aspect table of the stars.
    SphereLocale::InstallerServices({});
    CANEW::InstallerServicesPositions({});
    ASTHEME::ServicesCalculInstalles().CopierSaisie = nullptr;
    ASTHEME::ServicesCalculInstalles().CopierLieuSaisie = nullptr;
    ASTHEME::ServicesCalculInstalles().Progression = nullptr;
    ASTHEME::InstallerServicesDerives({});
    ASTHEME::ServicesPointsInstalles().BarycentrePlanetes = nullptr;
    ASP::ServicesTableaux.GetNomsPointsCodes = nullptr;
    ASP::ServicesTableaux.OrbeCategoriePoint = nullptr;
    Etoiles::Services() = {};
    Demarrage::InstallerServicesCalcul();
    const auto& sphere = SphereLocale::Interne::ServicesInstalles();
    EXPECT_TRUE(sphere.AppliquerNutationEtAyanamsa);
    EXPECT_TRUE(sphere.TauxDeclinaison);
    EXPECT_TRUE(sphere.CommandeAnneau);
    const auto& calcul = ASTHEME::ServicesCalculInstalles();
    EXPECT_TRUE(calcul.CopierSaisie);
    EXPECT_TRUE(calcul.CopierLieuSaisie);
    EXPECT_TRUE(calcul.Progression);
    EXPECT_TRUE(ASTHEME::ServicesDerivesInstalles().CopierSlotCalcul);
    EXPECT_TRUE(ASTHEME::ServicesPointsInstalles().BarycentrePlanetes);
    EXPECT_TRUE(ASP::ServicesTableaux.GetNomsPointsCodes);
    EXPECT_TRUE(Etoiles::Services().AfficherTableauAspects);

    // The orb option of a list item's category (the table of the point categories): the star
    // catalogues 0..3 their slots 6..9, the lunar mansions 265, the harmonic points 264, the
    // points of the aspects 33 and 34 (an orb value, not an option) and the categories without
    // an orb option none.
    const auto& orbe = ASP::ServicesTableaux.OrbeCategoriePoint;
    ASSERT_TRUE(orbe);
    const std::pair<int16_t, int16_t> orbes[] = {{0, 6},     {3, 9},    {4, 265},  {-7, 265}, {-8, 264},
                                                 {-11, 262}, {-4, 268}, {-2, 4},   {-1, 5},   {-15, 81},
                                                 {-27, -1},  {-26, -1}, {-25, -1}, {99, -1}};
    for (const auto& [categorie, attendu] : orbes) EXPECT_EQ(orbe(categorie), attendu) << categorie;

    // A point found from the RAMC (the East point of the local sphere) is apparent already: the
    // completion installed adds the slot's nutation to a computed longitude, and the local
    // sphere takes it off first, so the East point is the Ascendant at latitude 0 itself.
    ObliquiteSlot[0] = 23.44 * 0.017453292519943295;
    TempsSideralSlot[0] = 1.2;
    NutationSlot[0] = 8e-5f;
    AyanamsaCourant = 0.4;
    SlotCourant = 0;
    SphereLocale::CalculerMaisonPoint(32, 0);
    const double est = SphereLocale::CalculerAscendant(0, 1.2);
    EXPECT_NEAR(std::remainder(LongitudeTropicalePoint[0][32] - est, 2 * M_PI), 0, 1e-12);
    EXPECT_NEAR(std::remainder(LongitudePoint[0][32] - (est - 0.4), 2 * M_PI), 0, 1e-12);
    AyanamsaCourant = 0;
    NutationSlot[0] = 0;

    // The chart of a ring: 597 (the local sphere) when the level shown says so.
    const auto affichage = AffichageNiveau;
    const int16_t anneaux = NombreAnneaux, niveau = NiveauCourant;
    NombreAnneaux = 1;
    NiveauCourant = 0;
    AffichageNiveau[0] = 597;
    EXPECT_EQ(sphere.CommandeAnneau(2), 597);
    AffichageNiveau[0] = 251;
    EXPECT_EQ(sphere.CommandeAnneau(2), 251);
    AffichageNiveau = affichage;
    NombreAnneaux = anneaux;
    NiveauCourant = niveau;

    SphereLocale::InstallerServices({});
    ASTHEME::ServicesCalculInstalles().CopierSaisie = nullptr;
    ASTHEME::ServicesCalculInstalles().CopierLieuSaisie = nullptr;
    ASTHEME::ServicesCalculInstalles().Progression = nullptr;
    ASTHEME::InstallerServicesDerives({});
    ASTHEME::ServicesPointsInstalles().BarycentrePlanetes = nullptr;
    ASP::ServicesTableaux.GetNomsPointsCodes = nullptr;
    ASP::ServicesTableaux.OrbeCategoriePoint = nullptr;
    Etoiles::Services() = {};
}

}  // namespace essai_demarrage_calcul
