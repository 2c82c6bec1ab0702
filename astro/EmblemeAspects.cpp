/*
 * Turns ten longitudes into an emblem number in one pass: the planets are ranked, the arcs between
 * neighbours measured, the wide ones kept, and the circle cut into groups there. The letters,
 * widths and midpoints of the groups then choose the number. Later steps read what earlier ones
 * left, so their order matters. The arcs stay in the result beside the groups, whose planets are
 * given by number again, not by rank.
 */
#include "astro/EmblemeAspects.h"

#include "core/FC.h"
#include "core/Ressources.h"

#include <algorithm>
#include <cmath>

namespace Blason {

namespace {

constexpr int kGroupes = 7;
// Widths and arcs that the program computed from the same numbers compare equal; the unwrapped
// arcs and the reduced widths are computed apart, so they are compared within this margin.
constexpr double kEgalite = 1e-6;

bool Egal(double a, double b) { return std::abs(a - b) < kEgalite; }

// The exchange sort in descending order (exchange when the earlier is smaller).
template <size_t N> std::array<double, N> TrierDecroissant(std::array<double, N> v)
{
    for (size_t i = 0; i + 1 < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (v[i] < v[j]) std::swap(v[i], v[j]);
    return v;
}

double Ratio(double a, double b) { return b != 0 ? a / b : 1e9; }

}  // namespace

ResultatBlason CalculerBlason(const std::array<double, 10>& longitudes)
{
    ResultatBlason r;
    // Ranked planets (exchange sort by ascending longitude; equal longitudes keep their order).
    std::array<int16_t, 10> rang{};
    for (int16_t i = 0; i < 10; ++i) rang[static_cast<size_t>(i)] = i;
    std::array<double, 10> lon{};
    for (size_t i = 0; i < 10; ++i) lon[i] = FC::Normaliser360(longitudes[i]);
    for (size_t i = 0; i + 1 < 10; ++i)
        for (size_t j = i + 1; j < 10; ++j)
            if (lon[static_cast<size_t>(rang[i])] > lon[static_cast<size_t>(rang[j])]) std::swap(rang[i], rang[j]);
    // L(1..10) in entries 0..9.
    auto L = [&](int k) { return lon[static_cast<size_t>(rang[static_cast<size_t>(k - 1)])]; };

    std::array<double, 10>& G = r.ecarts;
    for (int k = 0; k <= 8; ++k) G[static_cast<size_t>(k)] = L(k + 2) - L(k + 1);
    // The tenth arc closes the circle over 0 degrees: with the first planet at 10 and the last at
    // 350 it is 10 + 360 - 350 = 20.
    G[9] = L(1) + 360 - L(10);
    auto g = [&G](int k) { return G[static_cast<size_t>(((k % 10) + 10) % 10)]; };
    const double m = *std::min_element(G.begin(), G.end());

    // Finds how far a tight cluster reaches on one side, from the running distances to the first
    // three neighbours: 10 when the first is already 3 degrees away, 1 or 2 when only the second
    // or third is, 3 when none is. Arcs of 1, 1 and 5 give distances 1, 2 and 7, hence 2.
    auto amas = [](double d1, double d2, double d3) -> int {
        if (d1 >= 3) return 10;
        if (d2 >= 3) return 1;
        if (d3 >= 3) return 2;
        return 3;
    };
    std::array<int, 10> A{}, B{};
    for (int k = 0; k < 10; ++k) {
        A[static_cast<size_t>(k)] = amas(g(k - 1), g(k - 2) + g(k - 1), g(k - 3) + g(k - 2) + g(k - 1));
        B[static_cast<size_t>(k)] = amas(g(k + 1), g(k + 1) + g(k + 2), g(k + 1) + g(k + 2) + g(k + 3));
    }
    // Arcs to step to get past the cluster: code 2 steps 3, which in that example lands on the arc
    // of 5.
    auto pas = [](int code) { return code == 10 ? 1 : code + 1; };   // 10, 1, 2, 3 -> 1, 2, 3, 4

    // Significant gaps.
    std::array<double, 10> S{};
    for (int k = 0; k < 10; ++k) {
        const double gk = g(k);
        const int a = A[static_cast<size_t>(k)], b = B[static_cast<size_t>(k)];
        bool voisin = false;
        if (b != 10 && std::abs(g(k + pas(b)) - gk) < 12) voisin = true;
        if (a != 10 && std::abs(g(k - pas(a)) - gk) < 12) voisin = true;
        if (g(k + 1) > 40 && std::abs(g(k + 1) - gk) < 12) voisin = true;
        if (g(k - 1) > 40 && std::abs(g(k - 1) - gk) < 12) voisin = true;
        // Above 48 degrees an arc counts alone; above 40 it needs a neighbour within 12 degrees of
        // it, met across a cluster or directly, the direct one being above 40 too. So 42 beside 45
        // counts.
        if (gk > 48 || (gk > 40 && voisin)) S[static_cast<size_t>(k)] = gk;
    }
    auto s = [&S](int k) { return S[static_cast<size_t>(((k % 10) + 10) % 10)]; };

    // Wide gaps.
    std::array<double, 10>& W = r.larges;
    // An arc over 40 that missed that test is still wide when the arcs beyond the cluster on both
    // sides are significant. It reads S and not W, so an arc promoted here cannot promote the
    // next.
    for (int k = 0; k < 10; ++k) {
        if (s(k) > 0) {
            W[static_cast<size_t>(k)] = s(k);
        } else if (g(k) > 40 && s(k - pas(A[static_cast<size_t>(k)])) > 0 &&
                   s(k + pas(B[static_cast<size_t>(k)])) > 0) {
            W[static_cast<size_t>(k)] = g(k);
        }
    }
    const std::array<double, 10> Wt = TrierDecroissant(W);
    const double W1 = Wt[0], W2 = Wt[1], W3 = Wt[2];

    // Groups: runs of ranks between the wide gaps.
    std::vector<std::pair<int, int>> paires;   // (rank before the gap, rank after it), 1..10
    for (int k = 0; k < 10; ++k)
        if (W[static_cast<size_t>(k)] > 0) paires.push_back({k + 1, k == 9 ? 1 : k + 2});
    struct G7 {
        bool existe = false;
        int premier = 0, dernier = 0;   // ranks
        double debut = 0, fin = 0, largeur = 0.00001;
    };
    std::array<G7, kGroupes> grp{};
    // Group i runs from the planet after wide arc i to the planet before the next one, the last
    // group wrapping to arc 0. A single wide arc gives one group going all the way round; none
    // gives no group.
    for (size_t i = 0; i < paires.size() && i < kGroupes; ++i) {
        G7& e = grp[i];
        e.existe = true;
        e.premier = paires[i].second;
        e.dernier = (i + 1 < paires.size() ? paires[i + 1] : paires[0]).first;
        e.debut = L(e.premier);
        e.fin = L(e.dernier);
        // Reduced to 360 for a group across 0: from 350 to 20 is 30. A lone planet keeps 0.00001,
        // so the width ratios never divide by zero.
        if (e.fin != e.debut) e.largeur = FC::Normaliser360(e.fin - e.debut);
    }
    std::array<double, kGroupes> largeurs{};
    for (size_t i = 0; i < kGroupes; ++i) largeurs[i] = grp[i].existe ? grp[i].largeur : 0.00001;
    const std::array<double, kGroupes> V = TrierDecroissant(largeurs);
    const double V1 = V[0], V2 = V[1], V3 = V[2];

    // Unwrapped boundaries S0, E0, S1, E1 ... (a missing one stands for S0 and counts as
    // smaller than the one before it).
    std::array<double, 2 * kGroupes> bornes{};
    std::array<bool, 2 * kGroupes> presentes{};
    {
        double decalage = 0, precedente = 0;
        for (size_t b = 0; b < bornes.size(); ++b) {
            const G7& e = grp[b / 2];
            const double v = e.existe ? (b % 2 == 0 ? e.debut : e.fin) : grp[0].debut;
            presentes[b] = e.existe;
            // From the first boundary that drops or is missing, 360 is added to all that follow.
            // Groups 10-40 and 200-230 give 10, 40, 200, 230, 370, so the closing arc is 370 - 230
            // = 140.
            if (b > 0 && decalage == 0 && (!e.existe || v < precedente)) decalage = 360;
            bornes[b] = v + decalage;
            precedente = v;
        }
    }
    std::array<double, 12> R{};
    // Even entries are the group widths, odd ones the arc after that group; -1 marks a group that
    // does not exist.
    for (size_t n = 0; n < R.size(); ++n) R[n] = presentes[n] ? bornes[n + 1] - bornes[n] : -1;

    // Letters.
    int nP = 0, nS = 0;
    for (size_t i = 0; i < 6; ++i) {
        if (R[2 * i] == -1) continue;
        if (R[2 * i] >= 3) {
            r.lettres += u'P';
            ++nP;
        } else {
            r.lettres += u'S';
            ++nS;
        }
    }
    // Tens count the P groups, units the S groups: PPS is 21.
    const int C = 10 * nP + nS;
    const QString& T = r.lettres;

    // Measures.
    std::array<double, kGroupes> M{};
    for (size_t i = 0; i < kGroupes; ++i) M[i] = FC::Normaliser360(grp[i].debut + largeurs[i] / 2);
    double D01 = std::abs(M[0] - M[1]);
    if (360 - D01 < D01) D01 = 360 - D01;
    int Q = 0;
    if (D01 >= 0 && D01 < 110) Q = 101;
    else if (D01 >= 110 && D01 < 160) Q = 102;
    else if (D01 >= 160 && D01 < 181) Q = 103;
    const double K = Ratio(V1, V2);
    int Z = 0;
    if (K < 1.8) Z = 201;
    else if (K < 1000) Z = 202;
    double reference = 0;
    for (int i = 0; i < 3; ++i)
        if (i < T.size() && T[i] == u'P') {
            reference = M[static_cast<size_t>(i)];
            break;
        }
    const double a0 = FC::Normaliser360(M[0] - reference), a1 = FC::Normaliser360(M[1] - reference),
                 a2 = FC::Normaliser360(M[2] - reference);
    const double amax = std::max({a0, a1, a2});
    // With one P group and two S groups the P angle is 0, so this is the arc between the other two
    // on the side away from it: 0, 150 and 210 give 60.
    const double X = amax - (a0 + a1 + a2 - amax);
    double F = 0;
    // F is the arc facing the widest of three groups, between the other two: for group 0 it is the
    // arc after group 1.
    if (Egal(V1, R[0])) F = R[3];
    else if (Egal(V1, R[2])) F = R[5];
    else if (Egal(V1, R[4])) F = R[1];
    const int p = static_cast<int>(T.indexOf(u'S')) + 1;
    double l = 0, H = 0;
    switch (p) {
    case 1: l = M[0] - M[2]; H = Ratio(R[1], R[7]); break;
    case 2: l = M[1] - M[3]; H = Ratio(R[1], R[3]); break;
    case 3: l = M[2] - M[0]; H = Ratio(R[3], R[5]); break;
    default: l = M[3] - M[1]; H = Ratio(R[5], R[7]); break;
    }
    const double Y = FC::Normaliser360(l + 180);
    // Y is the departure of the two midpoints from exact opposition; a cosine above 0.94 accepts
    // about 20 degrees either way.
    const int O = std::cos(Y * FC::Degre) > 0.94 ? 1 : 2;
    if (H < 1 && H != 0) H = 1 / H;
    const int U = H < 1.33 ? 1 : 4;
    const bool sps = T.contains(QStringLiteral("SPS"));
    const bool psp = T.contains(QStringLiteral("PSP"));

    int16_t n = 0;
    // Branches are tried in order, so a later one relies on the failure of those above it. A count
    // or measure without a branch leaves 0.
    switch (C) {
    case 10:
        if (W1 >= 75 && W1 < 150) n = 2;
        else if (W1 >= 150 && W1 < 225) n = 3;
        else if (W1 >= 225 && W1 < 360) n = 4;
        break;
    case 11:
        if (V1 > 135) n = 5;
        else if (const double t = W1 - W2; t < 40) n = 8;
        else if (t < 140) n = 6;
        else if (t < 360) n = 7;
        break;
    case 12:
        if (V1 >= 165) n = 16;
        else if (W1 >= 140 && X >= 140) n = 17;
        else if (W1 >= 140) n = 18;
        else n = 15;
        break;
    case 13: n = 29; break;
    case 14: n = 37; break;
    case 20:
        if (Z == 201 && Q == 103) n = 9;
        else if (V2 > 30 && Z == 201 && Q == 102) n = 10;
        else if (Q == 101 && V2 > 30) n = 10;
        else if (Q == 101) n = 11;
        else if (Z == 202 && Q == 102) n = 12;
        else if (Z == 202 && Q == 103 && V2 > 30) n = 13;
        else if (Z == 202 && Q == 103) n = 14;
        break;
    case 21:
        if (W1 >= 135) {
            const int seul = static_cast<int>(T.indexOf(u'S'));
            const bool face =
                (seul == 0 && Egal(R[3], W1)) || (seul == 1 && Egal(R[5], W1)) || (seul == 2 && Egal(R[1], W1));
            n = face ? 22 : 23;
        } else if (V1 > 90 && V2 < 30) {
            n = 19;
        } else {
            n = Ratio(V1, V2) < 1.6 ? 20 : 21;
        }
        break;
    case 22:
        if (T == QStringLiteral("SPSP") || T == QStringLiteral("PSPS")) n = 30;
        else n = Ratio(V1, V2) < 2.4 ? 31 : 32;
        break;
    case 23: n = sps ? 38 : 39; break;
    case 30:
        if (V1 > 80 && V3 > 10 && F > 110) n = 27;
        else if (V1 < 80 && V3 > 10 && W2 > 80 && Egal(F, W3)) n = 28;
        else if (Ratio(V1, V2) < 1.5 && Ratio(V2, V3) < 1.5 && W1 < 110 && V3 > 30) n = 24;
        else if (Ratio(V1, V2) < 1.5 && Ratio(V2, V3) < 1.5 && W1 > 110 && V3 > 20) n = 25;
        else n = 26;
        break;
    case 31: n = (U == 1 && O == 1) ? 33 : 34; break;
    case 32: n = psp ? 41 : 40; break;
    case 40: n = W1 >= 110 ? 36 : 35; break;
    case 41: n = 42; break;
    case 50: n = 43; break;
    default: break;
    }
    // These two tests replace what the switch chose, the six letters having the last word. A
    // smallest arc of 20 with a widest of 70 gives 80 > 70, hence 1; so does a chart without wide
    // arcs whose smallest is above 15.
    if (4 * m > W1 && m > 15) n = 1;
    if (T.size() == 6) n = 44;
    r.numero = n;

    for (size_t i = 0; i < kGroupes; ++i) {
        if (!grp[i].existe) continue;
        GroupeBlason b;
        b.premier = rang[static_cast<size_t>(grp[i].premier - 1)];
        b.dernier = rang[static_cast<size_t>(grp[i].dernier - 1)];
        b.debut = grp[i].debut;
        b.fin = grp[i].fin;
        b.largeur = grp[i].largeur;
        r.groupes.push_back(b);
    }
    return r;
}

QString GetNomBlason(int16_t numero)
{
    if (numero <= 0) return QString();
    return Ressources::Texte(4511 + numero);
}

}  // namespace Blason
