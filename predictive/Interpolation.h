#pragma once
// Five-point tabular interpolation of the date searches: five equally spaced samples y0..y4 at
// tc - 2h .. tc + 2h, their difference table kept as four coefficients, the value at any
// abscissa, the extremum and the zero of the interpolating quartic near the central sample.
// Knows nothing of astronomy; each search owns its own instance (no shared state). No hook.

#include <array>

namespace DAT1 {

class Interpolation5 {
public:
    // The samples, filled by the caller before each Preparer().
    std::array<double, 5> echantillons{};

    // Computes the coefficients; true when |F| >= |B + C|, the sign that an extremum lies close to
    // the central sample.
    bool Preparer();
    // The interpolated value at t.
    double Valeur(double h, double tc, double t) const;
    // The extremum: t = h n + tc; nombre 1..29 on success, 0 on failure (n is then the mean of the
    // last two iterates). Only when K - 12F is not 0.
    void Extremum(double h, double tc, double& t, double& n, int& nombre) const;
    // The zero: nombre 1..29 found (|n| <= 0.5001), 30 did not settle or ran away, 0 none near the
    // centre (t is not written when the curve is flat).
    void Zero(double h, double tc, double& t, int& nombre) const;

    // K, K - 12F, H + J and 6(B + C) - (H + J).
    std::array<double, 4> coefs{};

private:
    double m_y2 = 0;
};

}  // namespace DAT1
