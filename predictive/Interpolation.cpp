/*
 * Works with the quartic that passes through five equally spaced samples. `Preparer` must run
 * after each change of the samples, because the other methods read only its coefficients and the
 * saved central value. They count in n = (t - tc) / h, so n = 0 is the central sample.
 */
#include "predictive/Interpolation.h"

#include <cmath>

namespace DAT1 {

bool Interpolation5::Preparer()
{
    const auto& y = echantillons;
    // Samples 4, 1, 0, 1, 4 give first differences -3, -1, 1, 3, second differences of 2 and
    // coefficients {0, -24, 0, 0}; `Valeur` at n = 1 then returns 24 / 24 = 1, the fourth sample.
    const double a = y[1] - y[0], b = y[2] - y[1], c = y[3] - y[2], d = y[4] - y[3];
    const double e = b - a, f = c - b, g = d - c;
    const double h = f - e, j = g - f;
    const double k = j - h;
    coefs = {k, k - 12 * f, h + j, 6 * (b + c) - (h + j)};
    m_y2 = y[2];
    return std::abs(f) >= std::abs(b + c);
}

double Interpolation5::Valeur(double h, double tc, double t) const
{
    const double n = (t - tc) / h;
    const auto& [k, k12f, hj, lin] = coefs;
    return m_y2 + (n / 12) * (hj * n * n + lin) + (n * n / 24) * (k * n * n - k12f);
}

void Interpolation5::Extremum(double h, double tc, double& t, double& n, int& nombre) const
{
    const auto& [k, k12f, hj, lin] = coefs;
    nombre = 1;
    double courant = 0, suivant = 0;
    for (;;) {
        suivant = (lin + 3 * hj * courant * courant + 2 * k * courant * courant * courant) / k12f;
        if (std::abs(suivant - courant) <= 0.00001 || std::abs(suivant) >= 1000 || nombre >= 30) break;
        ++nombre;
        courant = suivant;
    }
    // An iteration that settles only at the thirtieth step still counts as a failure.
    if (std::abs(suivant) > 1000 || nombre == 30) {
        suivant = (courant + suivant) / 2;
        nombre = 0;
    }
    n = suivant;
    t = h * suivant + tc;
}

void Interpolation5::Zero(double h, double tc, double& t, int& nombre) const
{
    const auto& [k, k12f, hj, lin] = coefs;
    if (std::abs(lin) < 1e-10) {
        nombre = 0;
        return;
    }
    nombre = 1;
    double courant = 0, suivant = 0;
    for (;;) {
        const double n2 = courant * courant;
        suivant = (k12f * n2 - 2 * hj * n2 * courant - k * n2 * n2 - 24 * m_y2) / (2 * lin);
        // From the second pass on, a jump of more than 2 counts as running away: n returns to 0,
        // so t becomes tc, and `nombre` ends at 30.
        if (nombre > 1 && std::abs(courant - suivant) > 2) {
            suivant = 0;
            nombre = 30;
        }
        if (std::abs(suivant - courant) <= 0.00001 || nombre >= 30) break;
        ++nombre;
        courant = suivant;
    }
    t = h * suivant + tc;
    if (std::abs(suivant) > 0.5001) nombre = 0;
}

}  // namespace DAT1
