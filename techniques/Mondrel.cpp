/*
 * Gathers, for each of twelve houses, the sign on its cusp and where that sign's ruler stands, and
 * holds the fixed layout in which houses and trees are placed. MaisonsArbre reads the cusps and
 * longitudes of a chart slot, which must be filled beforehand, and turns to LongitudeHypothetique
 * for ruler 92. That helper borrows point 23 of the same slot for its calculation. The layout
 * functions look up small tables and read no chart.
 */
#include "techniques/Mondrel.h"

#include "astro/Analytique.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>
#include <cmath>

namespace Mondrel {

namespace {

// The longitude of the hypothetical planet of elements kind 92 in a slot, computed in point 23 of
// the slot and put back; kSansValeur without elements.
double LongitudeHypothetique(int16_t s)
{
    const auto& services = ASTHEME::ServicesPointsInstalles();
    const QString elements =
        services.ElementsPlaneteHypothetique ? services.ElementsPlaneteHypothetique(92) : QString();
    // Leaves before anything is saved or changed, so without elements the slot stays untouched.
    if (!elements.contains(u',')) return kSansValeur;
    const size_t i = size_t(s);
    const double l = LongitudePoint[i][23], lt = LongitudeTropicalePoint[i][23], b = LatitudePoint[i][23];
    const float d = DistancePoint[i][23], v = VitessePoint[i][23];
    const double calcul = JourJulienCalculSlot[i];
    const Restaurer<int16_t> slot(SlotCourant);
    SlotCourant = s;
    DefinitionPointUtilisateur = elements;
    JourJulienCalculSlot[i] = JourJulienSlot[i];
    double jour = JourJulienSlot[i];
    int16_t point = 23, mode = 1;
    CANEW::CalculerPositions(jour, point, mode);
    // Must be read before the next lines put the former values of point 23 back over it.
    const double r = LongitudeTropicalePoint[i][23];
    LongitudePoint[i][23] = l;
    LongitudeTropicalePoint[i][23] = lt;
    LatitudePoint[i][23] = b;
    DistancePoint[i][23] = d;
    VitessePoint[i][23] = v;
    JourJulienCalculSlot[i] = calcul;
    return r;
}

}  // namespace

std::array<double, 2> PositionMaison(int h, double x0, double dx, double dy)
{
    static constexpr int kX[12] = {-1, -1, -1, 0, 0, 0, 1, 1, 1, 0, 0, 0};
    static constexpr int kY[12] = {1, 0, -1, 2, 1, 0, 1, 0, -1, 0, -1, -2};
    const size_t p = size_t(std::clamp(h, 1, 12) - 1);
    // House 1 lands at (x0 - dx, dy) and house 4 at (x0, 2 dy); a number outside 1 to 12 takes the
    // nearer end.
    return {x0 + kX[p] * dx, kY[p] * dy};
}

Arbre ArbreNumero(int n)
{
    static constexpr Arbre kArbres[6] = {{-1, 0, 1},     {-1, -50, 0.9}, {7, 50, 0.9},
                                         {-1, -65, 0.6}, {7, 0, 0.6},    {8, 65, 0.6}};
    return kArbres[size_t(std::clamp(n, 1, 6) - 1)];
}

std::array<int, 3> ArbresDuChoix(int16_t choix)
{
    // A 0 marks an unused place and has to be skipped: ArbreNumero would clamp it to 1 and return
    // the first tree.
    if (choix == 1) return {2, 3, 0};
    if (choix == 2) return {4, 5, 6};
    return {1, 0, 0};
}

std::array<Maison, 12> MaisonsArbre(int16_t schema, int16_t s)
{
    std::array<Maison, 12> r{};
    for (size_t p = 0; p < 12; ++p) {
        Maison& m = r[p];
        // Start code 196 (a developer's view of the figure): house p takes the middle of sign p,
        // so that every sign and its rulers stand once; the chart's own cusps are left alone.
        const double c = CodeDemarrage == 196 ? (30.0 * double(p) + 15) * FC::Pi / 180 : CuspesSlot[size_t(s)][p];
        // Set before the ruler is sought, so a house that a continue below leaves without a ruler
        // still has its cusp sign.
        m.signeCuspide = I8::SigneDeLongitude(c);
        const int16_t maitre = I8::MaitresDuSigne(schema, I8::kSansSigne, c).premier;
        if (maitre < 0) continue;
        double l;
        // Ruler 47 is placed opposite point 0: with that point at 200 degrees it stands at 20.
        if (maitre == 47) l = FC::NormaliserDeuxPi(FC::Pi + LongitudePoint[size_t(s)][0]);
        else if (maitre == 92) l = LongitudeHypothetique(s);
        else if (maitre <= 46) l = LongitudePoint[size_t(s)][size_t(maitre)];
        else continue;
        if (l == kSansValeur || !std::isfinite(l)) continue;
        m.maitre = maitre;
        m.longitudeMaitre = l;
        m.signeMaitre = I8::SigneDeLongitude(l);
    }
    return r;
}

}  // namespace Mondrel
