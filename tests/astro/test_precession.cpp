#include "astro/Precession.h"
#include "core/LigneCommande.h"
#include "options/Options.h"

#include <cmath>
#include <gtest/gtest.h>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_precession {

namespace {
constexpr double kSeconde = 4.848136811095362e-6;
}

TEST(Precession, LongitudeRules)
{
    OptInt[6] = 0;
    EXPECT_EQ(Precession::CalculerPrecessionLongitude(0), 0.0);
    // One century: about 5029" (50.29" a year).
    EXPECT_NEAR(Precession::CalculerPrecessionLongitude(36524.199) / kSeconde, 5029.0966 + 1.111971 + 0.00007732,
                0.0001);

    // Beyond a thousand years the three further terms join.
    const double t1 = 365241.99;
    const double juste = Precession::CalculerPrecessionLongitude(t1 * 1.0000001);
    const double polynome = 50290.966 * 1.0000001 + 111.1971 * std::pow(1.0000001, 2) +
                            0.07732 * std::pow(1.0000001, 3) - 0.235316 * std::pow(1.0000001, 4);
    EXPECT_NEAR(juste / kSeconde - polynome, -0.001617895, 1e-6);

    // Zodiac 9: 51" a year.
    OptInt[6] = 9;
    EXPECT_EQ(Precession::CalculerPrecessionLongitude(0), 0.0);
    EXPECT_NEAR(Precession::CalculerPrecessionLongitude(365.24219647 * 10) / kSeconde, 510 + 0.000175 * 100, 1e-9);
    EXPECT_NEAR(Precession::CalculerPrecessionLongitude(-365.24219647 * 10) / kSeconde, -510 + 0.0002352 * 100, 1e-9);
    CodeDemarrage = 351;   // this start code takes the polynomial
    EXPECT_NEAR(Precession::CalculerPrecessionLongitude(36524.2199) / kSeconde, 5030.2, 0.1);
    CodeDemarrage = 0;
    OptInt[6] = 0;
}

TEST(Precession, PolesAndMatrixAtJ2000)
{
    Vecteur3 k, e;
    Precession::CalculerPolynomesPQ(0, k);
    const double eps0 = 0.4090926006005831;
    EXPECT_NEAR(k[0], 0, 1e-11);
    EXPECT_NEAR(k[1], -std::sin(eps0), 1e-11);
    EXPECT_NEAR(k[2], std::cos(eps0), 1e-11);
    Precession::CalculerPolynomesXY(0, e);
    EXPECT_NEAR(e[0], 0, 1e-11);
    EXPECT_NEAR(e[1], 0, 1e-11);

    Matrice3 m;
    Precession::AppliquerMatricePrecession(0, m);
    const double dx = -8.056148938997164e-8, de = -3.3060414542221496e-8, dr = -7.07827974419923e-8;
    const Matrice3 attendu = {1, dr, -dx, -dr, 1, -de, dx, de, 1};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i], attendu[i], 1e-11) << i;
}

TEST(Precession, StarVectorUsesTheStoredMatrixButNeverForDayZero)
{
    const VecteurEtoile v{1e15, 0, 0, 0, 0, 0};
    const VecteurEtoile a = Precession::PrecesserEtoile(3, 18262.5, v);
    EXPECT_EQ(JourMatricePrecessionMemo, 18262.5);
    // The J2000 equinox seen from the equator of 2050 lies at right ascension zeta + z,
    // about 4612" a century.
    EXPECT_NEAR(std::atan2(a[1], a[0]) / kSeconde, 2306.1, 0.5);
    MatricePrecession[0] = 0;   // a stored day is served from the stored matrix
    EXPECT_EQ(Precession::PrecesserEtoile(3, 18262.5, v)[0], 0.0);
    Precession::PrecesserEtoile(3, 0, v);
    EXPECT_NEAR(Precession::PrecesserEtoile(3, 0, v)[0], 1e15, 1e3);
}

#ifdef VELMOR_AVEC_ERFA
TEST(Precession, AgreesWithTheIauLongTermRoutines)
{
    // The same long-term model with frame bias, over twenty thousand years.
    for (double jour = -3.6e6; jour <= 3.6e6; jour += 370001.7) {
        Matrice3 m;
        Precession::AppliquerMatricePrecession(jour, m);
        double r[3][3];
        eraLtpb(2000.0 + jour / 365.25, r);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[3 * i + j], r[i][j], 1e-12) << jour;
    }
}
#endif

}  // namespace essai_precession
