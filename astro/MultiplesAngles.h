#pragma once
// Sines and cosines of the whole multiples of an angle by angle addition, for the periodic series
// of the Moon (astro/Lune.cpp, astro/LuneBas.cpp): a term's argument is a sum of small multiples
// of four fundamental arguments, and its sine and cosine are the product of the rotations of
// those multiples, so that a series of N terms costs four sines and cosines instead of N.
// Header only; nothing to install.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace MultiplesAngles {

// A rotation by an angle: its cosine and sine.
struct Rotation {
    double c = 1, s = 0;
};

inline Rotation operator*(const Rotation& a, const Rotation& b)
{
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// cos x and sin x by their series, for |x| up to 0.05 radian (the terms left out are below 1e-19):
// a small turn of an angle whose rotation is known, without a sine and a cosine.
inline Rotation RotationPetitAngle(double x)
{
    // Multiplied by the inverses rather than divided: a division costs many multiplications.
    constexpr double k2 = 1.0 / 2, k12 = 1.0 / 12, k30 = 1.0 / 30, k56 = 1.0 / 56;
    constexpr double k6 = 1.0 / 6, k20 = 1.0 / 20, k42 = 1.0 / 42, k72 = 1.0 / 72;
    const double x2 = x * x;
    return {1 - x2 * k2 * (1 - x2 * k12 * (1 - x2 * k30 * (1 - x2 * k56))),
            x * (1 - x2 * k6 * (1 - x2 * k20 * (1 - x2 * k42 * (1 - x2 * k72))))};
}
inline constexpr double kPetitAngleMax = 0.05;

// The rotations by k x for k = Min .. Max (-Max .. Max unless told): a series whose terms hold no
// multiple below Min (or above Max) has none of them made. The negative multiples are the
// conjugates of the positive ones, which are made up to the larger of Max and -Min.
template <int Max, int Min = -Max>
class Multiples {
    static_assert(Min <= 0 && Max >= 0, "the range holds 0");
    static constexpr int Haut = Max > -Min ? Max : -Min;

public:
    explicit Multiples(double x) { Calculer(x); }
    // From the rotation by x itself (its cosine and sine worked out otherwise).
    explicit Multiples(const Rotation& x) { Calculer(x); }
    // The rotations of another angle, in place.
    void Calculer(double x) { Calculer(Rotation{std::cos(x), std::sin(x)}); }
    void Calculer(const Rotation& x)
    {
        r_[-Min] = {1, 0};
        if constexpr (Haut >= 1) r_[1 - Min] = x;
        for (int n = 2; n <= Haut; ++n) r_[n - Min] = r_[n - 1 - Min] * r_[1 - Min];
        for (int n = 1; n <= -Min; ++n) r_[-n - Min] = {r_[n - Min].c, -r_[n - Min].s};
    }
    const Rotation& operator[](int k) const { return r_[k - Min]; }

private:
    std::array<Rotation, Haut - Min + 1> r_;
};

// The terms of a series' table that pass a test (a lambda without capture), as a table of their own
// made when compiling, in the table's order: a series splits its terms by the multiples they hold,
// so that a term skips the rotations by the multiples it has not (a rotation by 0 leaves a product
// as it is).
template <const auto& Table, auto Garde>
constexpr auto Selection()
{
    constexpr std::size_t n = static_cast<std::size_t>(std::count_if(std::begin(Table), std::end(Table), Garde));
    std::array<std::remove_cvref_t<decltype(*std::begin(Table))>, n> choisis{};
    std::size_t i = 0;
    for (const auto& terme : Table)
        if (Garde(terme)) choisis[i++] = terme;
    return choisis;
}

}  // namespace MultiplesAngles
