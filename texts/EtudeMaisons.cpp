/*
 * Computes six cusps directly and gets the other six by adding half a turn. Cusps 0 and 3 have a
 * closed formula; the four between them are refined by iteration or, at high latitudes, spaced
 * evenly from those two. That is why the angles must be stored before the trisection reads them
 * back from positions.
 */
#include "texts/EtudeMaisons.h"

#include "core/Vb.h"
#include "texts/EtudePositions.h"

#include <cmath>

double ZvCalculMaisons::QuotientSinus(double angle, double valeur)
{
    double v = valeur;
    // Keeps the divisor away from zero without losing its sign.
    if (std::abs(v) < 1e-8) v = v < 0 ? -1e-8 : 1e-8;
    return -std::sin(angle) / v;
}

double ZvCalculMaisons::MAISONS(ZvPos& positions, double /*jour*/, double ts, double latitude)
{
    constexpr double pi = Vb::Pi;
    const double g = std::tan(latitude) * 0.4338;
    const bool trisection = std::abs(latitude) >= LimiteLatitude;
    for (int16_t n = 0; n <= 5; ++n) {
        if (trisection && n != 0 && n != 3) continue;
        const double h = (30.0 * n - 90.0) * Vb::Degre;
        const double f = ts + h;
        double num = 0, den = 0;
        if (n == 0 || n == 3) {
            den = g * std::sin(h) - std::cos(f);
            const double d = std::abs(den) >= 1e-9 ? den : 1e-9;
            num = -std::sin(f) / d;
        } else {
            const double k = n - 3;
            const double v = k * g / 3.0 - std::cos(f);
            double x = std::atan(QuotientSinus(f, v));
            if (v < 0) x += pi;
            // The number of passes is fixed; no convergence test is made.
            for (int i = 0; i < 4; ++i) {
                const double o = g * std::sin(x);
                const double od = std::abs(o) >= 1e-9 ? o : 1e-9;
                x = std::atan(std::sqrt(1 - o * o) / od);
                if (o < 0) x += pi;
                x = k * x / 3.0 + ts - pi;
            }
            num = std::tan(x);
            den = std::cos(x);
        }
        double cuspide = std::atan(num * 1.09);
        // The arctangent covers only half a circle, so the sign of den picks the other half: ts =
        // 0 at n = 3 gives den = -1 and cusp pi.
        if (den < 0) cuspide += pi;
        positions.setMais(n, cuspide);
    }
    if (trisection) {
        double l = positions.getMais(3) - positions.getMais(0);
        if (l < 0) l += ZvPos::DeuxPi;
        // An arc l of 120 degrees leaves o = 60, giving steps of 40 and then 20.
        double o = pi - l;
        if (o < 0) o += ZvPos::DeuxPi;
        double v = positions.getMais(0);
        for (int16_t n = 1; n <= 5; ++n) {
            v += n <= 3 ? l / 3.0 : o / 3.0;
            positions.setMais(n, v);
        }
    }
    for (int16_t n = 0; n <= 5; ++n) {
        double c = positions.getMais(n) + pi;
        positions.setMais(int16_t(n + 6), c);
    }
    return positions.getMais(0);
}
