// The five-point interpolation of the date searches: the facts its difference table gives for a
// straight line, a parabola and a quartic (reproduced exactly), and the limits of the zero and
// extremum searches.
#include "predictive/Interpolation.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace essai_interpolation {

namespace {

DAT1::Interpolation5 Echantillonner(const std::function<double(double)>& f)
{
    DAT1::Interpolation5 i;
    for (int k = 0; k < 5; ++k) i.echantillons[size_t(k)] = f(k - 2);
    return i;
}

TEST(Interpolation, AStraightLineHasItsZeroAtMinusY2OverTheSlope)
{
    const struct {
        double a, b;     // y = a + b n
        int nombre;      // 0 when the zero lies beyond half a step
    } cas[] = {{1, 4, 1}, {-1, 4, 1}, {0.5, -2, 1}, {2, 4, 1}, {2.04, 4, 0}, {-3, 2, 0}};
    for (const auto& c : cas) {
        auto i = Echantillonner([&](double n) { return c.a + c.b * n; });
        EXPECT_FALSE(i.Preparer());   // |F| = 0 < |B + C|
        double t = -99;
        int nombre = -1;
        i.Zero(2.0, 100.0, t, nombre);
        EXPECT_EQ(nombre > 0, c.nombre > 0) << c.a << " " << c.b;
        if (c.nombre > 0) {
            EXPECT_LE(nombre, 2);
            EXPECT_NEAR(t, 100.0 + 2.0 * (-c.a / c.b), 1e-9);
        }
    }
}

TEST(Interpolation, AZeroAtHalfAStepIsKeptAndOneJustBeyondIsLeftToTheNextWindow)
{
    for (const auto& [zero, garde] : {std::pair{0.5, true}, std::pair{-0.5, true}, std::pair{0.51, false}}) {
        const double n0 = zero;  // clang 14 cannot capture a structured binding in a lambda
        auto i = Echantillonner([&](double n) { return n - n0; });
        i.Preparer();
        double t = 0;
        int nombre = 0;
        i.Zero(1.0, 0.0, t, nombre);
        EXPECT_EQ(nombre > 0 && nombre < 30, garde) << n0;
        EXPECT_NEAR(t, n0, 1e-12);
    }
}

TEST(Interpolation, FiveEqualSamplesHaveNoZeroAndLeaveTheDateAlone)
{
    auto i = Echantillonner([](double) { return 3.0; });
    i.Preparer();
    double t = 42;
    int nombre = -1;
    i.Zero(1.0, 0.0, t, nombre);
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(t, 42);
}

TEST(Interpolation, AParabolaHasItsExtremumAtItsVertexInTwoIterations)
{
    auto i = Echantillonner([](double n) { return (n - 0.3) * (n - 0.3) - 1; });
    EXPECT_TRUE(i.Preparer());
    double t = 0, n = 0;
    int nombre = 0;
    i.Extremum(0.5, 10.0, t, n, nombre);
    EXPECT_EQ(nombre, 2);
    EXPECT_NEAR(n, 0.3, 1e-12);
    EXPECT_NEAR(t, 10.15, 1e-12);
    EXPECT_NEAR(i.Valeur(0.5, 10.0, t), -1, 1e-12);
}

TEST(Interpolation, AQuarticIsReproducedExactlyBetweenAndBeyondItsSamples)
{
    auto f = [](double n) { return 2 - 0.7 * n + 0.3 * n * n - 0.11 * n * n * n + 0.05 * n * n * n * n; };
    auto i = Echantillonner(f);
    i.Preparer();
    for (double n : {-2.0, -1.3, -0.5, 0.0, 0.25, 1.0, 1.9, 3.0})
        EXPECT_NEAR(i.Valeur(3.0, 7.0, 7.0 + 3.0 * n), f(n), 1e-10) << n;
}

TEST(Interpolation, AZeroSearchThatJumpsMoreThanTwoStepsStopsAtTheCentre)
{
    // Coefficients K = 0, K - 12F = 12, H + J = 0, 6(B + C) - (H + J) = 1 and y2 = -0.05: the
    // iterates are 0.6, then 2.76, a jump of 2.16 steps.
    DAT1::Interpolation5 i;
    i.echantillons = {0, 0, -0.05, 0, 0};
    i.Preparer();
    i.coefs = {0, 12, 0, 1};
    double t = 0;
    int nombre = 0;
    i.Zero(1.0, 5.0, t, nombre);
    EXPECT_EQ(nombre, 30);
    EXPECT_EQ(t, 5.0);
}

TEST(Interpolation, AnExtremumSearchThatRunsAwayFailsWithTheMeanOfItsLastTwoIterates)
{
    // n' = 1 + 9 n^2: 1, 10, 901, then 7306210, beyond 1000.
    DAT1::Interpolation5 i;
    i.Preparer();
    i.coefs = {0, 1, 3, 1};
    double t = 0, n = 0;
    int nombre = -1;
    i.Extremum(2.0, 1.0, t, n, nombre);
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(n, (901.0 + 7306210.0) / 2);
    EXPECT_EQ(t, 2.0 * n + 1.0);
}

}  // namespace

}  // namespace essai_interpolation
