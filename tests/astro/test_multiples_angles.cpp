// The rotations by the whole multiples of an angle that the Moon's series build by angle addition,
// over the ranges the series ask (a range may stop short of -Max, or start at 0), against the C
// library's cosine and sine of k x.
#include "astro/MultiplesAngles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_multiples_angles {

namespace {

// Every multiple of the range against cos(k x) and sin(k x), to 1e-14 (ten multiples of an angle by
// angle addition lose a few units of the last place).
template <int Max, int Min>
void VerifierMultiples(double x)
{
    const MultiplesAngles::Multiples<Max, Min> m(x);
    for (int k = Min; k <= Max; ++k) {
        EXPECT_NEAR(m[k].c, std::cos(k * x), 1e-14) << "range " << Min << ".." << Max << ", x " << x << ", k " << k;
        EXPECT_NEAR(m[k].s, std::sin(k * x), 1e-14) << "range " << Min << ".." << Max << ", x " << x << ", k " << k;
    }
}

}  // namespace

TEST(MultiplesAngles, EachRangeHoldsTheCosinesAndSinesOfItsMultiples)
{
    for (double x : {0.0, 0.3, 1.7, -2.9, 5.2}) {
        VerifierMultiples<4, -4>(x);    // the whole range, as before
        VerifierMultiples<4, 0>(x);     // D in the Moon's osculating orbit: no negative multiple
        VerifierMultiples<4, -3>(x);    // M': three below, four above
        VerifierMultiples<4, -8>(x);    // l of the true apogee: the negatives reach further
        VerifierMultiples<10, 0>(x);    // D of the true apogee
        VerifierMultiples<0, 0>(x);     // a range of 0 alone
    }
}

TEST(MultiplesAngles, TheRotationOfASmallAngleAgreesWithTheLibrary)
{
    for (double x : {0.0, 1e-6, -0.003, 0.02, -0.05}) {
        const MultiplesAngles::Rotation r = MultiplesAngles::RotationPetitAngle(x);
        EXPECT_NEAR(r.c, std::cos(x), 1e-17) << x;
        EXPECT_NEAR(r.s, std::sin(x), 1e-17) << x;
    }
}

}  // namespace essai_multiples_angles
