// The five-point zero search and the latitude at a mundane position for primary directions with
// latitude.

#include "astro/SphereLocaleArcs.h"

#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "core/CartesSlots.h"
#include "core/FC.h"

#include <cmath>

namespace SphereLocale {

void ChercherZeroCinqPoints(const std::array<double, 5>& y, double pas, double centre, double& x, int16_t& compte)
{
    // Differences of the five samples; the curve is
    // 24 y(n) = 24 y3 + n (12 (B + C) - 2 (H + J)) + n^2 (12 F - K) + n^3 2 (H + J) + n^4 K.
    const double A = y[1] - y[0], B = y[2] - y[1], C = y[3] - y[2], D = y[4] - y[3];
    const double E = B - A, F = C - B, G = D - C;
    const double H = F - E, J = G - F, K = J - H;
    const double c1 = 12 * (B + C) - 2 * (H + J);
    const double c2 = 12 * F - K;
    const double c3 = 2 * (H + J);
    const double c4 = K;
    double n = 0;
    compte = 30;
    for (int16_t i = 1; i <= 29; ++i) {
        const double f = 24 * y[2] + n * (c1 + n * (c2 + n * (c3 + n * c4)));
        const double df = c1 + n * (2 * c2 + n * (3 * c3 + n * 4 * c4));
        if (df == 0 || !std::isfinite(df)) break;
        const double dn = -f / df;
        n += dn;
        if (!std::isfinite(n)) break;
        if (std::fabs(dn) < 0.00001) {
            compte = i;
            break;
        }
    }
    if (compte != 30 && std::fabs(n) > 0.5001) compte = 0;
    x = n * pas + centre;
}

bool AffinerZero(const std::function<double(double)>& ecart, double& x, double pas, int passes, double portee)
{
    for (int passe = 0; passe < passes; ++passe) {
        std::array<double, 5> y{};
        for (int i = -2; i <= 2; ++i) y[size_t(i + 2)] = ecart(x + i * pas);
        double zero = 0;
        int16_t compte = 0;
        ChercherZeroCinqPoints(y, pas, x, zero, compte);
        // 0: converged more than half a step away from the centre; 30: did not converge.
        const bool pris = compte > 0 && compte < 30
                              ? true
                              : compte == 0 && std::isfinite(zero) && std::fabs(zero - x) <= portee * pas;
        if (!pris) return false;
        x = zero;
        pas /= 10;
    }
    return true;
}

double CalculerArcPrimaire(double M, double lambda)
{
    // Semi-arc mundane position of the point (lambda, beta) less the target, in [-pi, pi).
    auto ecart = [M, lambda](double beta) {
        double delta = 0, alpha = 0;
        Interne::EquatorialDe(beta, lambda, delta, alpha);
        return FC::NormaliserPi(CalculerPositionMondaine(2, alpha, delta) - M);
    };
    double beta = 0;
    return AffinerZero(ecart, beta, 0.1, 2, 0.5) ? beta : kSansValeur;
}

}  // namespace SphereLocale
