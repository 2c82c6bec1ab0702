/*
 * Scores the chart's dominants in two steps: the slot arrays are read into a plain record, and the
 * computation then works on that record alone. Two vectors with the same index layout run side by
 * side, V for the signed scores and T for rounded absolute ones, so one set of formulas serves
 * both. T then becomes percentages stored in V 25 places after the sum they describe, and the
 * emphasis of the angles and zodiac points comes last because the percentage loop also writes over
 * its places.
 */
#include "techniques/DominantesTextes.h"

#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <cmath>

namespace FORCES {

std::vector<double> CalculerDominantes(const DonneesDominantes& d, bool* totalNul)
{
    std::vector<double> V(250, 0.0);
    std::vector<double> T(250, 0.0);
    double total = 0;
    for (size_t p = 0; p < 10; ++p) {
        if (!d.montre[p]) continue;
        const double f = d.force[p];
        const size_t s = size_t(101 + std::clamp<int>(d.signe[p], 0, 11));
        const size_t h = size_t(150 + std::clamp<int>(d.maison[p], 1, 12));
        V[201 + p] = f;
        V[s] += f;
        V[h] += f;
        total += std::fabs(f);
        // T rounds after each addition while total stays unrounded, so percentages can drift: two
        // planets of 2.6 in one sign tally 3, then 5.6 taken to 6, and 6 over a total of 5.2 gives
        // 115.
        T[201 + p] = Vb::ArrondiBanquier(std::fabs(f));
        T[s] = Vb::ArrondiBanquier(T[s] + std::fabs(f));
        T[h] = Vb::ArrondiBanquier(T[h] + std::fabs(f));
    }
    if (totalNul) *totalNul = total == 0;
    if (total == 0) return V;
    if (!d.sansBonus) {
        // The bonus is a share of the absolute total, so it is positive even among negative
        // scores: a total of 40 gives 6 to each angle, and 12 to a sign holding both. T gets no
        // part of it, which keeps it out of the percentages.
        const double bonus = 0.15 * total;
        V[211] = V[212] = bonus;
        V[size_t(101 + std::clamp<int>(d.signeAscendant, 0, 11))] += bonus;
        V[size_t(101 + std::clamp<int>(d.signeMC, 0, 11))] += bonus;
    }
    // The derived sums, by the same formulas on the variables and on the tallies.
    for (std::vector<double>* x : {&V, &T}) {
        std::vector<double>& v = *x;
        for (size_t b : {size_t(0), size_t(50)}) {
            const size_t g = b == 0 ? 100 : 150;   // the signs or the houses
            for (size_t e = 0; e < 4; ++e) v[b + 1 + e] = v[g + 1 + e] + v[g + 5 + e] + v[g + 9 + e];
            for (size_t k = 0; k < 6; ++k) v[b + 8 + k] = v[g + 1 + k] + v[g + 7 + k];
            // Needs the six opposite pairs just summed: k = 0 joins pairs 1/7 and 4/10.
            for (size_t k = 0; k < 3; ++k) v[b + 5 + k] = v[b + 8 + k] + v[b + 11 + k];
            for (size_t k = 0; k < 4; ++k) v[b + 14 + k] = v[g + 1 + 3 * k] + v[g + 2 + 3 * k] + v[g + 3 + 3 * k];
            v[b + 18] = v[b + 14] + v[b + 15];
            v[b + 19] = v[b + 16] + v[b + 17];
            v[b + 20] = v[b + 14] + v[b + 17];
            v[b + 21] = v[b + 15] + v[b + 16];
        }
        // Masculine and feminine signs; even and odd houses.
        v[22] = v[8] + v[10] + v[12];
        v[23] = v[9] + v[11] + v[13];
        v[72] = v[59] + v[61] + v[63];
        v[73] = v[58] + v[60] + v[62];
    }
    // The percentages of the tallies.
    for (size_t i = 0; i <= 224; ++i) {
        // The skipped ranges protect sums already in V: i = 25 to 48 would land on 50 to 73, the
        // house sums, and 176 to 187 on the planets' scores from 201.
        if ((i >= 24 && i <= 49) || (i >= 74 && i <= 99) || (i >= 124 && i <= 149) || (i >= 174 && i <= 199)) continue;
        V[i + 25] = std::floor(T[i] / total * 100 + 0.5);
    }
    // The emphasis of the angles (mundane positions) and of the cardinal points of the zodiac.
    const auto emphase = [&V](double x, double angle, size_t variable, double f) {
        double e = std::fabs(FC::Normaliser360(x - angle));
        if (e > 180) e = 360 - e;
        // Falls evenly from 2f at the exact point to f at 45 degrees and 0 at 90.
        if (e <= 90) V[variable] += (1 - e / 90) * 2 * f;
    };
    // Ascendant, Descendant, MC, IC by mundane position; 0, 180, 90, 270 degrees of the zodiac.
    static constexpr double kAngles[4] = {0, 180, 270, 90};
    static constexpr double kPointsZodiaque[4] = {0, 180, 90, 270};
    for (size_t p = 0; p < 10; ++p)
        for (size_t k = 0; k < 4; ++k) {
            emphase(d.mondaine[p], kAngles[k], 188 + k, V[201 + p]);
            emphase(d.longitude[p], kPointsZodiaque[k], 192 + k, V[201 + p]);
        }
    return V;
}

DonneesDominantes DonneesDominantesSlot()
{
    const int16_t s = int16_t(SlotCourant & 3);
    constexpr double kRadDeg = 180.0 / FC::Pi;
    DonneesDominantes d;
    for (int16_t p = 0; p <= 9; ++p) {
        const size_t i = size_t(p);
        const double l = LongitudePoint[size_t(s)][i];
        d.force[i] = ForcesPlanetes[size_t(s)][i];
        d.montre[i] = FC::PointSelectionne(false, s, p, 1);
        d.signe[i] = I8::SigneDeLongitude(l);
        d.maison[i] = I8::MaisonDeLongitude(s, false, 0, l);
        const double tropicale = LongitudeTropicalePoint[size_t(s)][i];
        const double mondaine = SphereLocale::GetPositionMondainePoint(p, OptInt[4], tropicale);
        d.mondaine[i] = FC::Normaliser360(mondaine * kRadDeg);
        d.longitude[i] = FC::Normaliser360(l * kRadDeg);
    }
    d.signeAscendant = I8::SigneDeLongitude(LongitudePoint[size_t(s)][20]);
    d.signeMC = I8::SigneDeLongitude(LongitudePoint[size_t(s)][19]);
    d.sansBonus = CodeDemarrage == 221;
    return d;
}

std::vector<double> DominantesPourTextes()
{
    return CalculerDominantes(DonneesDominantesSlot());
}

}  // namespace FORCES
