// Placement of the points of a ring: which points, at which angle, in which circular order, cut
// into the stretches that the spreading works on; and the spreading itself, which moves crowded
// glyphs apart around their mean without ever moving an anchor (an angle, or the vernal point of
// the dials).

#include "drawing/RoueInterne.h"

#include "astro/AutresCalAstronomie.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EmpriseTexte.h"
#include "astro/SphereLocale.h"
#include "options/GestionOptionsNomsVoisins.h"

using namespace RoueInterne;

namespace {

// Settings of the ring being placed, read by the spreading.
struct Anneau {
    int16_t nSect = 12;
    // Sector width in radians: 30 degrees with 12 sectors, 45 with 8.
    double W = kDeuxPi / 12;
    bool modeCadran = false;
};
// PlacerPointsAnneau writes these before it calls EtalerSegment. EtalerSegment and
// EstExtremiteFixe called on their own would work with the values of the last ring placed.
Anneau g_anneau;

int Sc() { return S(SlotCourant); }
// Gives the point at place i of the ring's order. Entry 47 closes the ring and stands for its
// first point a turn further on, so it is translated back to that point.
int16_t PointA(int16_t i)
{
    const int16_t p = OrdrePointsSlot[size_t(Sc())][size_t(i)];
    return p == 47 ? OrdrePointsSlot[size_t(Sc())][0] : p;
}
// Entry 47 is not translated here: it has its own cell, so placing the end of the last stretch
// does not overwrite the first point's angle.
float& Affiche(int16_t i) { return PositionsAffichees[size_t(Sc())][size_t(OrdrePointsSlot[size_t(Sc())][size_t(i)])]; }
int16_t& Etagement(int16_t i) {
    return EtagementSymboleSlot[size_t(Sc())][size_t(OrdrePointsSlot[size_t(Sc())][size_t(i)])];
}

// The angle (radians) that the widest glyph of the stretch d..f takes along the glyph circle: each
// glyph's ink, measured as the ring will draw it, across the circle's tangent at its place (its
// width at the top and bottom of the wheel, its height at the sides).
float LargeurSymbolesSegment(int16_t d, int16_t f)
{
    const SurfaceDessin* s = GR1::SurfaceCourante();
    const float rayon = RayonSymboles * (Opt(83) == 0 ? 0.9f : 1.0f);
    // Without a surface, a radius or a scale nothing can be measured; the 0 returned leaves the
    // caller's gap as it was.
    if (!s || rayon <= 0) return 0;
    const double ux = std::fabs(s->PixelsParUniteX());
    if (ux == 0) return 0;
    double largeur = 0;
    for (int16_t i = d; i <= f; ++i) {
        const int16_t p = PointA(i);
        if (p < 0 || p > 46) continue;
        float k = p > 9 ? (CodeDemarrage == 409 ? 0.8f : Opt(75) == 1 ? 0.7f : 0.9f) : 1.0f;
        // The zodiac circles draw their ring's glyphs smaller, the domitude rings smaller still.
        if (StyleCercleZodiacal) k *= !AnneauMondain ? 0.65f : NombreAnneaux == 2 ? 0.7f : 0.6f;
        GR::OuvrirEmprise(true);
        if (GR::EstDessinCouronne(TypeDessinCarte)) {
            // The rings of a crown draw their glyphs through the dial point drawer.
            const float t = GRP::TailleSymboleCouronne(p);
            GR1::DessinerSymbole(p, 0, 0, Opt(8) * t / 100, t * TailleSymboles, 0);
        } else {
            GR1::DessinerSymbolePoint(0, k, TailleSymboles, p, p, 0, 0);
        }
        const QRectF e = GR::FermerEmprise();
        if (!e.isValid()) continue;
        // The glyph's angle on the wheel weighs the two sides of its ink box. A box of 10 by 10
        // pixels counts 10 at the top or at a side, and about 14 at 45 degrees.
        const double a = (StyleCercleZodiacal || AnneauMondain ? kPi : RotationRoue) - GRP::PositionsTri[size_t(p)];
        largeur = std::max(largeur, e.width() * std::fabs(std::sin(a)) + e.height() * std::fabs(std::cos(a)));
    }
    // Pixels become drawing units and then radians: 12 pixels at 2 pixels per unit on a radius of
    // 100 give 0.06, about 3.4 degrees.
    return float(largeur / ux / rayon);
}

}  // namespace

namespace GRP {

// Sorts the point numbers in OrdreTri from 0 to dernier, that index included. PositionsTri stays
// indexed by point number and is not moved.
void TrierPositions(bool parValeurAbsolue, int16_t dernier)
{
    const auto v = [&](int16_t i) {
        const double x = PositionsTri[size_t(OrdreTri[size_t(i)])];
        return parValeurAbsolue ? std::abs(x) : x;
    };
    for (int16_t i = 0; i < dernier; ++i)
        for (int16_t j = int16_t(i + 1); j <= dernier; ++j)
            if (v(i) > v(j)) std::swap(OrdreTri[size_t(i)], OrdreTri[size_t(j)]);
}

// Keeps an offset, in degrees, away from both edges of a sector. With Opt(8) at 100 the margin is
// 4, so a sector of 30 allows 4 to 26. A sector narrower than two margins returns the margin
// itself, because std::clamp requires its lower bound not to exceed the upper.
float BornerDecalage(float largeur, float valeur)
{
    const float m = 3 + Opt(8) / 100.0f;
    if (largeur - m < m) return m;
    return std::clamp(valeur, m, largeur - m);
}

// Needs sorted positions and returns the index after which the widest gap begins, or -1 when that
// gap runs from the last point round to the first. For 10, 20 and 200 degrees in a turn of 360,
// the gaps are 170 (round), 10 and 180, so the result is 1. On a tie the round gap wins, then the
// earlier one.
int16_t ChercherPlusGrandEcart(int16_t dernier, double tour)
{
    if (dernier <= 0) return -1;
    const auto pos = [](int16_t i) { return PositionsTri[size_t(OrdreTri[size_t(i)])]; };
    double meilleur = pos(0) + tour - pos(dernier);
    int16_t resultat = -1;
    for (int16_t i = 0; i < dernier; ++i) {
        const double ecart = pos(int16_t(i + 1)) - pos(i);
        if (ecart > meilleur) {
            meilleur = ecart;
            resultat = i;
        }
    }
    return resultat;
}

bool EstPointAncre(bool modeCadran, int16_t point)
{
    if (modeCadran) return point == 17;
    return RoueServices::EstAngle(point);
}

// On a zodiac circle a glyph counts as fixed by its place, not by its point: the first of the
// stretch when close to its sector's start, the last when close to its end. With sectors of 30
// degrees and a gap of 4, a first glyph at 62 is fixed because it lies below 64. The test reads
// the displayed angle, so its answer can change while glyphs are being moved.
bool EstExtremiteFixe(bool modeCadran, int16_t i, int16_t d, int16_t f, float ecartAncre)
{
    if (!StyleCercleZodiacal) return EstPointAncre(modeCadran, PointA(i));
    const float W = float(g_anneau.W);
    const float a = FC::NormaliserDeuxPiSimple(Affiche(i));
    const float g = std::floor(a / W);
    if (i == d && a < g * W + ecartAncre) return true;
    if (i == f && a > (g + 1) * W - ecartAncre) return true;
    return false;
}

// Evens out inner glyphs left closer than 70 percent of the gap; the glyphs at d and f are not
// moved.
void CorrigerEcartsSegment(float ecart, int16_t d, int16_t f)
{
    const float l = 0.7f * ecart;
    bool serre = false;
    for (int16_t i = int16_t(d + 1); i < f - 1; ++i)
        if (Affiche(int16_t(i + 1)) - Affiche(i) < l) serre = true;
    if (!serre) return;
    // Average step between the inner glyphs. The crowding flag can be set only when f - d is at
    // least 3, so the divisor is at least 1.
    const float r = (Affiche(int16_t(f - 1)) - Affiche(int16_t(d + 1))) / float(f - d - 2);
    if (r < l) {
        // Too little room on average: the inner glyphs are spaced evenly between the first and
        // last of them. With a minimum of 3, angles 10, 11, 14 become 10, 12, 14.
        const float a0 = Affiche(int16_t(d + 1));
        for (int16_t i = int16_t(d + 2); i <= f - 1; ++i) Affiche(i) = a0 + float(i - d - 1) * r;
    } else {
        // Enough room on average: only glyphs that are too close are pushed forward. With a
        // minimum of 3, angles 10, 11, 20 become 10, 13, 20.
        for (int16_t i = int16_t(d + 2); i <= f - 1; ++i)
            if (Affiche(i) - Affiche(int16_t(i - 1)) < l) Affiche(i) = Affiche(int16_t(i - 1)) + l;
    }
}

// Spreads the glyphs at places d..f of the ring's order. It settles two gaps, then walks through
// the stretch, gathers glyphs that stand too close into a cluster, places it, and merges it
// backwards if it now touches the glyph before it. True angles come from PositionsTri and must
// increase along the order; results go to PositionsAffichees and EtagementSymboleSlot.
void EtalerSegment(int16_t d, int16_t f)
{
    const int sc = Sc();
    // True angles by place in the order. The extra room takes the closing entry, whose place can
    // be 47.
    std::array<float, 48> P{};
    for (int16_t i = d; i <= f; ++i) P[size_t(i)] = float(PositionsTri[size_t(OrdrePointsSlot[size_t(sc)][size_t(i)])]);

    // The two gaps.
    const bool R = (SlotCourant != 0) != PremierAnneauInverse;
    const int16_t niveaux = Voisin::NombreNiveaux();
    const float deg = float(kDegre);
    // EA is the gap beside a fixed glyph, ES the gap between two ordinary ones. On a plain wheel
    // with Opt(8) at 100 and no reduction below, they are 10 and 8 degrees.
    float EA = 10 * deg;
    float ES = 0;
    if (R && NombreAnneaux == 2 && niveaux == 2) EA *= 0.7f;
    if (R && NombreAnneaux == 3 && niveaux == 3) EA *= 0.5f;
    if (!R && StyleCercleZodiacal) EA = (3 + Opt(8) / 100.0f) * deg;
    // Replaces the ring-count reductions above instead of adding to them; ES is derived afterwards
    // and so follows.
    if (CommandeCarte == 465) EA = 5 * deg;
    if (StyleCercleZodiacal) ES = EA * (R ? 0.65f : 1.5f);
    else ES = EA * 0.8f * Opt(8) / 100.0f;
    if (Opt(34) == 1) {
        EA *= 0.95f;
        ES *= 0.7f;
    }
    if (Opt(75) == 1) ES *= 0.8f;
    if (SlotCourant == 0 && TypeDessinCarte == 5) EA *= 0.35f;
    float facteur = 1;
    if (CodeDemarrage == 406) {
        const int16_t o = Opt(292);
        facteur = o == 2 ? 0.8f : o == 3 ? 0.7f : o == 4 ? 0.6f : o > 4 ? 0.5f : 1.0f;
    } else if (CodeDemarrage == 407) {
        facteur = 0.65f;
    }
    EA *= facteur;
    ES *= facteur;
    if (GR::EstDessinCouronne(TypeDessinCarte) || TypeDisposition == 6 || TypeDisposition == 7 || TypeDisposition == 8
        || g_anneau.modeCadran) {
        // Drops what was computed so far. Opt(8) at 100 gives 6 degrees, at 50 gives 4.5. Slots
        // from 2 on take both reductions below, so 6 becomes about 4.7.
        EA = ((Opt(8) / 2.0f - 25) / 100 + 0.75f) * 6 * deg;
        if (SlotCourant >= 1) EA *= 0.87f;
        if (SlotCourant >= 2) EA *= 0.9f;
        ES = EA;
    }
    if (LigneCommande.toUpper().contains(QStringLiteral("SEP"))) {
        EA *= 1.15f;
        ES *= 1.15f;
    }
    // On the classic and crown wheels the gap between two glyphs is never less than the glyphs' own
    // width and a fifth: at a large glyph size or on a small glyph circle the fixed gap let the
    // glyphs of a crowded group cover one another. The gap beside an angle keeps its extra.
    // So on the zodiac circles, where a house sector holds its glyphs side by side.
    const bool cercleSimple = StyleCercleZodiacal && !R;
    if ((cercleSimple || !StyleCercleZodiacal) && !StyleCarre && !g_anneau.modeCadran
        && !(TypeDisposition >= 6 && TypeDisposition <= 8)) {
        const float largeur = 1.2f * LargeurSymbolesSegment(d, f);
        if (largeur > ES) {
            // EA must grow before ES is overwritten, as it uses the old value. With gaps of 10 and
            // 8 degrees and a needed width of 12, they become 14 and 12.
            EA += largeur - ES;
            ES = largeur;
        }
    }
    const float W = float(g_anneau.W);
    const bool cadran = g_anneau.modeCadran;
    const auto fixe = [&](int16_t i) { return EstExtremiteFixe(cadran, i, d, f, EA); };

    // Zodiacal-circle compression: a house that cannot hold its glyphs is packed.
    if (StyleCercleZodiacal) {
        // Ratio of the sector's width to the room its glyphs need. For 7 glyphs with EA 4 and ES 6
        // in a sector of 30 degrees, the need is 8 + 36 = 44 and the ratio about 0.68. Scaling
        // both gaps by it makes the group fill the sector exactly, with the same margin at both
        // ends.
        const float c = W / (2 * EA + float(f - d) * ES);
        if (c < 1) {
            // Relies on CasePointAnneau, which PlacerPointsAnneau fills with the zero-based sector
            // before it spreads that sector.
            float x = float(CasePointAnneau[size_t(PointA(d))]) * W + EA * c;
            // Packed closer than their width, the glyphs take the two rows of the ring in turn
            // (a glyph's angle a turn on is drawn on the outer row): side by side they covered
            // one another.
            const bool deuxRangs = cercleSimple && Opt(83) == 0;
            for (int16_t i = d; i <= f; ++i) {
                Affiche(i) = x + (deuxRangs && (i - d) % 2 == 1 ? float(kDeuxPi) : 0.0f);
                Etagement(i) = 0;
                x += c * ES;
            }
            return;
        }
    }

    // From here s..e is the cluster being built, and somme is the sum of its true angles, kept up
    // to date through merges for the mean.
    int16_t s = d;
    for (;;) {
        int16_t e = s;
        float besoin = 0;
        float somme = P[size_t(s)];
        const bool fixeDebut = fixe(s);
        while (e < f) {
            // The room needed adds up from the cluster's start: EA next to a fixed glyph, ES
            // otherwise.
            besoin += fixe(int16_t(e + 1)) || (fixeDebut && e == s) ? EA : ES;
            // The test is against the start of the cluster, not the neighbour. With ES at 8
            // degrees and angles 0, 5, 14 and 30, the third joins since 14 is below 16, though it
            // is 9 from the second; the fourth stays out since 30 is not below 24.
            if (P[size_t(e + 1)] - P[size_t(s)] >= besoin) break;
            ++e;
            somme += P[size_t(e)];
        }
        float k = 1;
        if (StyleCercleZodiacal && s < e) {
            // An even share of the sector, counting a space before the first glyph and after the
            // last. A share below ES gives the factor k that shortens the steps.
            const float h = W / float(f - d + 2);
            if (h < ES) k = h / ES;
            if (TypeDessinCarte != 15) {
                // Compares the signs of the cluster's first and last glyphs with the signs on the
                // two cusps of the house. The outcome decides which side of the sector the glyphs
                // lean to, so that they stand near the cusp whose sign they share. When both ends
                // match, the general placement below takes over.
                const int16_t pS = PointA(s);
                const int16_t b = RoueServices::MaisonDeLongitude(SlotCourant, LongitudePoint[size_t(sc)][size_t(pS)]);
                const int16_t sg1 = RoueServices::SigneDeLongitude(LongitudePoint[size_t(sc)][size_t(pS)]);
                const int16_t sgL = RoueServices::SigneDeLongitude(LongitudePoint[size_t(sc)][size_t(PointA(e))]);
                const int16_t sgA =
                    RoueServices::SigneDeLongitude(SphereLocale::GetCuspe(true, int16_t(b - 1), SlotCourant));
                // House numbers start at 1 and cusp indices at 0, so b is already the index of the
                // next cusp; the remainder brings house 12 of 12 back to cusp 0.
                const int16_t suivante = int16_t(b % g_anneau.nSect);
                const int16_t sgB = RoueServices::SigneDeLongitude(SphereLocale::GetCuspe(true, suivante, SlotCourant));
                float lo = float(b - 1) * W + EA, hi = float(b) * W - EA;
                // Neither end shares its cusp's sign: the whole stretch is centred on the middle
                // of the sector.
                if (sg1 != sgA && sgL != sgB) {
                    for (int16_t i = d; i <= f; ++i) {
                        Affiche(i) = (float(i - d) - float(f - d) / 2) * ES * k + (float(b) - 0.5f) * W;
                        Etagement(i) = 0;
                    }
                    return;
                }
                if (sg1 == sgA && sgL != sgB) {
                    if (lo + float(f - d) * ES * k > hi && e > s)
                        k = std::min(k, (hi - lo + ES) / ES / float(e - s));
                    // The first glyph shares the opening cusp's sign: glyphs of its sign or the
                    // next one line up from the start of the sector, and the others are laid back
                    // from its end.
                    int16_t i = d;
                    for (; i <= f; ++i) {
                        const int16_t sg =
                            RoueServices::SigneDeLongitude(LongitudePoint[size_t(sc)][size_t(PointA(i))]);
                        if (Mod(sg - sg1, 12) >= 2) break;
                        Affiche(i) = lo;
                        Etagement(i) = 0;
                        lo += k * ES;
                    }
                    for (int16_t j = f; j >= i; --j) {
                        Affiche(j) = hi;
                        Etagement(j) = 0;
                        hi -= k * ES;
                    }
                    return;
                }
                if (sg1 != sgA && sgL == sgB) {
                    if (hi - float(f - d) * k * ES < lo && e > s) {
                        k = std::min(1.0f, (hi - lo + ES) / ES / float(e - s));
                        hi += ES * 2 / 3;
                    }
                    // Only the last glyph shares its cusp's sign: the stretch is laid backwards
                    // from the end of the sector.
                    for (int16_t j = f; j >= d; --j) {
                        Affiche(j) = hi;
                        Etagement(j) = 0;
                        hi -= k * ES;
                    }
                    return;
                }
            }
        }
        {
            const bool A = s == d && fixe(s);
            const bool B = e == f && fixe(e);
            const bool entier = s == d && e == f;
            // Halves the shortening when a cluster with a fixed end covers part of the stretch, or
            // when just one end of a full stretch is fixed. A factor of 0.6 becomes 0.8; a factor
            // of 1 stays 1.
            if ((!entier && (A || B)) || (entier && A != B)) k = 1 - (1 - k) * 0.5f;
        }
        // Place the cluster (again, after each merge with the glyph before it).
        for (;;) {
            if (s == e) {
                // A glyph with enough room on both sides keeps its true angle.
                Affiche(s) = P[size_t(s)];
                Etagement(s) = 0;
                break;
            }
            // A fixed glyph opens the cluster: it keeps its angle and the rest are laid out after
            // it, so no merge backwards is needed.
            if (fixe(s)) {
                Affiche(s) = P[size_t(s)];
                Etagement(s) = 0;
                if (fixe(e)) {
                    // Between two angles the glyphs share the arc evenly. Where the arc is too
                    // short for them at their gap, every second glyph goes to the outer row of the
                    // ring (its angle a turn on, which the ring draws further out): side by side
                    // the glyphs of the crowded arc covered one another.
                    const float pas = (P[size_t(e)] - P[size_t(s)]) / float(e - s);
                    const bool deuxRangs = pas < ES && Opt(83) == 0 && !StyleCercleZodiacal && !StyleCarre && !cadran
                                           && !GR::EstDessinCouronne(TypeDessinCarte);
                    for (int16_t j = 1; j <= e - s; ++j) {
                        float a = P[size_t(s)] + float(j) * pas;
                        // The outer row takes inner glyphs only. The angle is first brought back
                        // to one turn, so that the turn added afterwards is the only one it
                        // carries.
                        if (deuxRangs && j < e - s)
                            a = FC::NormaliserDeuxPiSimple(a) + (j % 2 == 0 ? float(kDeuxPi) : 0);
                        Affiche(int16_t(s + j)) = a;
                        Etagement(int16_t(s + j)) = 0;
                    }
                    // Leaves without CorrigerEcartsSegment, which compares neighbouring angles and
                    // would take the added turn for a spacing.
                    if (deuxRangs && e >= f) return;
                } else {
                    float x = P[size_t(s)] + EA;
                    for (int16_t i = int16_t(s + 1); i <= e; ++i) {
                        Affiche(i) = x;
                        Etagement(i) = 0;
                        x += k * ES;
                    }
                }
                break;
            }
            // A fixed glyph closes the cluster: the others are laid backwards from it and may
            // reach the glyph before the cluster.
            if (fixe(e)) {
                Affiche(e) = P[size_t(e)];
                Etagement(e) = 0;
                float x = P[size_t(e)] - EA;
                for (int16_t i = int16_t(e - 1); i >= s; --i) {
                    Affiche(i) = x;
                    Etagement(i) = 0;
                    x -= k * ES;
                }
                if (s > d) {
                    float ecart = Affiche(s) - Affiche(int16_t(s - 1));
                    // On a zodiac circle a negative difference means the angles passed through
                    // zero, so a turn is added before comparing.
                    if (StyleCercleZodiacal && ecart < 0) ecart += float(kDeuxPi);
                    if (ecart < ES) {
                        // Takes the previous glyph into the cluster and places the whole again.
                        // Each merge lowers s, and none happens at d, so the loop ends.
                        --s;
                        somme += P[size_t(s)];
                        continue;
                    }
                }
                break;
            }
            const int16_t q = int16_t(e - s + 1);
            // A cluster with no fixed end is centred on the mean of its true angles: 10, 12 and 14
            // with a gap of 8 become 4, 12 and 20.
            const float m = somme / float(q);
            bool fusion = false;
            for (int16_t j = 0; j < q; ++j) {
                const int16_t i = int16_t(s + j);
                float a = m + (float(j) - float(e - s) / 2) * ES;
                if (StyleCercleZodiacal) {
                    const int16_t p = PointA(i);
                    const float secteur =
                        std::floor(FC::NormaliserDeuxPiSimple(PositionMondainePoint[size_t(sc)][size_t(p)]) / W);
                    // Keeps a glyph from sliding back over the start of its sector; the term in j
                    // keeps the glyphs that hit this limit one gap apart.
                    a = std::max(a, secteur * W + EA + float(j) * ES);
                }
                Affiche(i) = a;
                // Stacking rank that rises towards the middle of the cluster: five glyphs get 0,
                // 2, 4, 4, 2. The other placements set it to 0.
                Etagement(i) = int16_t(q - std::abs(q - 2 * j));
                // Only the first glyph can touch the one before the cluster. If it does, that
                // glyph joins, the mean changes and the placement starts over; on a zodiac circle
                // glyphs of different sectors do not merge.
                if (j == 0 && s > d) {
                    const float avant = Affiche(int16_t(s - 1));
                    const bool memeSecteur = !StyleCercleZodiacal || std::floor(avant / W) == std::floor(a / W);
                    const float limite = fixe(int16_t(s - 1)) ? EA : ES;
                    if (memeSecteur && a - avant < limite) {
                        --s;
                        somme += P[size_t(s)];
                        fusion = true;
                        break;
                    }
                }
            }
            if (fusion) continue;
            break;
        }
        if (e >= f) {
            // Runs once the last cluster stands, because the adjustment needs the displayed angles
            // of the whole stretch.
            CorrigerEcartsSegment(ES, d, f);
            return;
        }
        s = int16_t(e + 1);
    }
}

// Places one ring: chooses the points, computes their angles, sorts them, cuts the circle at a
// suitable place and turns the order to begin there. The order is then closed with entry 47 and
// handed to EtalerSegment, by house sector or from anchor to anchor.
void PlacerPointsAnneau(int16_t planetesSeules, int16_t slot, bool avecLocal)
{
    const int sc = Sc();
    if (AnneauCommande33) {
        // The last index is the count from Opt(74) less one, so 5 gives 4; no angle is computed on
        // this path.
        DernierIndexOrdre[size_t(sc)] = int16_t(Opt(74) - 1);
        return;
    }
    if (AnneauValeursSpeciales) return;
    const int16_t type = TypeDessinCarte;
    g_anneau.nSect = SystemeMaisonsSlot[size_t(S(slot))] == 18 ? 8 : 12;
    g_anneau.W = kDeuxPi / g_anneau.nSect;
    g_anneau.modeCadran = GR::EstDessinCadran(type);
    const bool cadran = g_anneau.modeCadran;

    bool sansAncre = (AnneauMondain && (PremierAnneauInverse != (AnneauCourant == 1))) || StyleCarre
                     || AnneauPointsSansHeure;
    if (!GRM::EstAvecMaisons() && CommandeCarte != 465) sansAncre = true;
    // The one test that allows anchors again. It has to stay after the two tests above and before
    // those below, which can only take them away.
    if (SphereLocale::EstAngleMilieuMaison(SystemeMaisonsSlot[size_t(S(slot))]) && type == 6) sansAncre = false;
    if (!sansAncre) sansAncre = !RoueServices::AnglesAffiches(slot);
    if (MasquerAnglesNiveau[size_t(NiveauCourant & 3)] != 0) sansAncre = true;
    if (ServicesRoue.AfficheMaisonsNiveau ? ServicesRoue.AfficheMaisonsNiveau(slot)
                                          : SansHeureSlot[size_t(S(slot))] == 1)
        sansAncre = true;
    int16_t dernierPoint = 46;
    // Restricts the ring to points 0..9 and treats it as having no anchors.
    if (planetesSeules != 0) {
        sansAncre = true;
        dernierPoint = 9;
    }
    if (AnneauMondain) {
        // Picks the slot whose sidereal time and latitude serve the mundane positions: the ring's
        // own when it is alone. With several rings it is slot 0, except for type 15 in layout 4,
        // which takes the slot the drawing began with.
        int r = sc;
        if (type == 15 && TypeDisposition == 4) {
            if (NombreAnneaux >= 2) r = S(SlotInitialDessin);
        } else if (NombreAnneaux >= 2) {
            r = 0;
        }
        TempsSideralCourant = TempsSideralSlot[size_t(r)];
        LatitudeCourante = SphereLocale::GetLatitudeRadians(r);
    }
    int v = sc;
    // Type 11 takes the selection of points and the test for a missing longitude from slot 0,
    // while positions are still read from the current slot.
    if (type == 11) {
        v = 0;
        slot = 0;
    }
    PositionsTri.fill(0);
    OrdreTri.fill(0);
    int16_t n = -1;
    int16_t ancres = 0;
    const bool indien = GR::EstDessinIndien(type);

    for (int16_t p = 0; p <= dernierPoint; ++p) {
        const double lon = LongitudePoint[size_t(v)][size_t(p)];
        if (!FC::PointSelectionne(false, slot, p, 1) || lon == kSansValeur || lon == kCuspeSansValeur) continue;
        const bool ancre = EstPointAncre(cadran, p);
        // Counted before the display tests, so the number can include anchors that are not shown.
        if (ancre) ++ancres;
        if (RoueServices::PointDependDeHeure(p)
            && (AnneauPointsSansHeure || (Opt(275) == 1 && CommandeCarte == 74 && SlotCourant == 2)))
            continue;
        bool montre = true;
        if (cadran) {
            if ((p == 21 || p == 22) && type != 14 && type != 22) montre = false;
            if (MasquerAnglesNiveau[size_t(NiveauCourant & 3)] != 0 && RoueServices::PointDependDeHeure(p))
                montre = false;
        } else if (indien && StyleCarre && MasquerAnglesNiveau[size_t(NiveauCourant & 3)] == 0) {
            // The cells of an Indian chart have no axes on which an angle could be read: the
            // angles the chart shows stand in their cells with the planets.
            montre = true;
        } else if (type == 11) {
            montre = !ancre || p == 20 || (p == 19 && CodeDemarrage == 350);
        } else if (sansAncre) {
            montre = !ancre;
        } else if (StyleCercleZodiacal) {
            montre = !ancre || SphereLocale::EstAngleMilieuMaison(SystemeMaisonsSlot[size_t(S(slot))]);
        }
        if (!montre) continue;
        double position = 0;
        if (AnneauMondain) {
            if (CommandeCarte != 523) PositionMondainePoint[size_t(sc)][size_t(p)] = kSansPositionMondaine;
            float m = 0;
            if (CommandeCarte == 523) {
                // Under command 523 the stored mundane positions are input: they are read here and
                // not overwritten.
                m = PositionMondainePoint[size_t(sc)][size_t(p)];
            } else if (type == 15 || (CommandeCarte == 148 && SlotCourant == 2)) {
                double dec = 0, ra = 0;
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(
                    -1, LatitudePoint[size_t(sc)][size_t(p)], LongitudeTropicalePoint[size_t(sc)][size_t(p)], dec, ra);
                m = float(SphereLocale::CalculerPositionMondaine(Opt(4), ra, dec));
            } else {
                m = SphereLocale::GetCuspeMaisonPoint(LongitudeTropicalePoint[size_t(sc)][size_t(p)], 0)
                    - AyanamsaSlot[0];
            }
            if (CommandeCarte != 523) PositionMondainePoint[size_t(sc)][size_t(p)] = m;
            if (m == kSansPositionMondaine) continue;
            position = m;
        } else if (AffichageNiveau[size_t(GR::GetIndiceCarteAnneau(SlotCourant) & 3)] == 597 && avecLocal) {
            double dec = 0, ra = 0;
            AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[size_t(sc)][size_t(p)],
                                                               LongitudeTropicalePoint[size_t(sc)][size_t(p)], dec, ra);
            position = SphereLocale::CalculerPositionLocale(p, dec, ra);
            if (position == kCuspeSansValeur) continue;
            // Reverses the sense of rotation of the local positions.
            if (Opt(279) == 6) position = -position;
        } else {
            position = LongitudePoint[size_t(sc)][size_t(p)];
            // Ninefold position on the first ring of an Indian chart: 50 degrees become 450, which
            // the normalising below brings back to 90.
            if (indien && CompteurAnneaux == 1) position *= 9;
        }
        if (type == 18 && FacteurDivisionnel == 0 && CompteurAnneaux == 1)
            position += FC::NormaliserDeuxPi(9 * LongitudePoint[size_t(sc)][20]);
        PositionsTri[size_t(p)] = FC::NormaliserDeuxPi(position);
        // n is the index of the last point kept, not a count; it stays -1 when no point passes,
        // and the function then stops.
        ++n;
        OrdreTri[size_t(n)] = p;
        OrdrePointsSlot[size_t(sc)][size_t(n)] = p;
    }

    DernierIndexOrdre[size_t(sc)] = n;
    if (n == -1) return;
    TrierPositions(false, n);
    const auto pos = [](int16_t i) -> double& { return PositionsTri[size_t(OrdreTri[size_t(i)])]; };
    // Index in the sorted list of the last point before the cut; the ring begins at c + 1, so -1
    // keeps the sorted order.
    int16_t c = -1;
    if (sansAncre) {
        // Without anchors the circle is opened at its widest gap, where a cluster is least likely
        // to be split.
        c = ChercherPlusGrandEcart(n, kDeuxPi);
    } else {
        int16_t trouve = -1;
        // Looks for the first point at or after the first cusp, or for the first anchor. The last
        // point is not tested: when nothing is found, a dial starts at that point and the other
        // wheels at the sorted start.
        for (int16_t i = 0; i < n; ++i) {
            const bool ok = StyleCercleZodiacal || StyleCarre ? pos(i) >= CuspesSlot[size_t(sc)][0]
                                                              : EstPointAncre(cadran, OrdreTri[size_t(i)]);
            if (ok) {
                trouve = i;
                break;
            }
        }
        c = trouve >= 0 ? int16_t(trouve - 1) : cadran ? int16_t(n - 1) : int16_t(-1);
    }
    // Points before the cut move a turn on, so angles keep increasing along the order. For 10, 50
    // and 300 degrees cut after the second, the ring reads 300, 370, 410. Zodiac circles skip this
    // because their angles are rewritten sector by sector.
    if (c >= 0 && !StyleCercleZodiacal)
        for (int16_t i = 0; i <= c; ++i) pos(i) += kDeuxPi;
    for (int16_t k = 0; k <= n; ++k)
        OrdrePointsSlot[size_t(sc)][size_t(k)] = OrdreTri[size_t((c + 1 + k) % (n + 1))];
    // Closes the ring with its own first point a turn later, which gives the last stretch an end
    // to spread towards. The order must already be turned, as the first entry supplies the angle.
    OrdrePointsSlot[size_t(sc)][size_t(n + 1)] = 47;
    PositionsTri[47] = PositionsTri[size_t(OrdrePointsSlot[size_t(sc)][0])] + kDeuxPi;

    if (StyleCercleZodiacal || StyleCarre) {
        // Sector regime: the house sectors are equal.
        const int16_t nSect = g_anneau.nSect;
        // In degrees, unlike g_anneau.W, which holds the same width in radians.
        const double w = 360.0 / nSect;
        // Type 11 keeps the counts of the rings before it, so they add up.
        if (type != 11) NbSymbolesCaseIndienne.fill(0);
        CasePointAnneau.fill(0);
        NbPointsCase.fill(0);
        SignesAvecSymbole.fill(false);
        SecteursSymboles.fill(0);
        NbLimitesSignes = 0;
        // Stores a sign boundary as pi minus its angle; once the table is full, further ones are
        // dropped.
        const auto ajouterLimite = [](float angle) {
            if (NbLimitesSignes < kMaxLimitesSignes)
                LimitesSignesAnneau[size_t(NbLimitesSignes++)] = float(kPi) - angle;
        };
        int16_t debut = 0;
        int16_t secteurCourant = -1;
        // Handles sector s, which holds the places a..b of the order: carries the glyphs from
        // their true house into the equal sector, spreads them, then records where the sign
        // changes between them.
        const auto traiter = [&](int16_t a, int16_t b, int16_t s) {
            const int16_t k = int16_t(b - a + 1);
            const int16_t L = int16_t(s - 1);
            const double S0 = L * w;
            double c0 = 0, cw = 0;
            if (StyleCercleZodiacal) {
                if (type == 15) {
                    c0 = L * 30 * kDegre;
                    cw = 30 * kDegre;
                } else {
                    c0 = SphereLocale::GetCuspe(true, L, SlotCourant);
                    // The normalised difference gives the right width for a house that spans zero
                    // degrees.
                    cw = FC::NormaliserPi(SphereLocale::GetCuspe(true, int16_t((L + 1) % nSect), SlotCourant) - c0);
                }
                for (int16_t t = a; t <= b; ++t) {
                    const int16_t j = int16_t(t - a);
                    const int16_t p = OrdrePointsSlot[size_t(sc)][size_t(t)];
                    const double x = type == 15 ? PositionsTri[size_t(p)] : LongitudePoint[size_t(sc)][size_t(p)];
                    // Offset from the house's cusp, then scaled to the equal sector: in a house of
                    // 20 degrees drawn as 30, a point 10 past the cusp goes to 15.
                    const double q = FC::NormaliserPiSimple(float(x - c0));
                    // A house of zero width (two equal cusps) has no proportion: the glyph goes to
                    // the middle of its sector.
                    const float decalage = cw == 0 ? float(w / 2) : BornerDecalage(float(w), float(q / cw * w));
                    // A push of less than half a degree keeps glyphs of equal longitude apart and
                    // in order: three glyphs get -1/3, 0 and +1/3.
                    const float pousse = (float(j) - float(k - 1) / 2) / float(k);
                    PositionsAffichees[size_t(sc)][size_t(p)] = float((decalage + S0 + pousse) * kDegre);
                    // EtalerSegment takes its true angles from PositionsTri, so the angle within
                    // the sector has to be copied there first.
                    PositionsTri[size_t(p)] = PositionsAffichees[size_t(sc)][size_t(p)];
                }
                EtalerSegment(a, b);
            }
            if (type != 15) {
                int16_t signePrec = -99;
                float anglePrec = 0;
                if (StyleCercleZodiacal && a < b) {
                    // With two or more glyphs the comparison starts from the cusp's own sign, so a
                    // change before the first glyph is recorded too. The value -99 means there is
                    // no sign to compare with yet.
                    signePrec = RoueServices::SigneDeLongitude(c0);
                    anglePrec = float(S0 * kDegre);
                }
                // Spread evenly over a crowded sector of a zodiac circle closer than their width,
                // the glyphs take the ring's two rows in turn, as the spreading packs them.
                const bool deuxRangs = StyleCercleZodiacal && b > a + 4 && Opt(83) == 0
                                       && (SlotCourant != 0) == PremierAnneauInverse
                                       && w / (k + 1) * kDegre < 1.2 * LargeurSymbolesSegment(a, b);
                for (int16_t t = a; t <= b; ++t) {
                    const int16_t j = int16_t(t - a);
                    const int16_t p = OrdrePointsSlot[size_t(sc)][size_t(t)];
                    // From six glyphs on, or in a square chart, even steps replace the spreading:
                    // six glyphs in 30 degrees stand 30/7, about 4.3 degrees, apart and as far
                    // from the edges.
                    if (b > a + 4 || StyleCarre)
                        PositionsAffichees[size_t(sc)][size_t(p)] =
                            float(((j + 1) * w / (k + 1) + S0) * kDegre + (deuxRangs && j % 2 == 1 ? kDeuxPi : 0));
                    if (StyleCercleZodiacal && CommandeCarte != 104 && CommandeCarte != 72) {
                        // Removes the turn that marks the outer row, which would distort the
                        // boundary angles.
                        const float g = FC::NormaliserDeuxPiSimple(PositionsAffichees[size_t(sc)][size_t(p)]);
                        const int16_t sg = RoueServices::SigneDeLongitude(LongitudePoint[size_t(sc)][size_t(p)]);
                        if (signePrec != -99 && signePrec != sg) {
                            // A step to the next sign gives one boundary halfway between the
                            // glyphs. A larger step has a whole sign in between and gives two, at
                            // the thirds: 10 and 40 degrees give 30 and 20.
                            if (Mod(sg - signePrec, 12) < 2) {
                                ajouterLimite((g + anglePrec) / 2);
                            } else {
                                ajouterLimite(0.66666f * g + 0.33333f * anglePrec);
                                ajouterLimite(0.33333f * g + 0.66666f * anglePrec);
                            }
                        }
                        signePrec = sg;
                        anglePrec = g;
                    }
                }
                // Adds the boundary after the last glyph when the sign on the next cusp differs
                // from that glyph's.
                if (StyleCercleZodiacal && a < b && RoueServices::SigneDeLongitude(c0 + cw) != signePrec)
                    ajouterLimite(float(((S0 + w) * kDegre + anglePrec) / 2));
            }
        };
        // The pass at n + 1 has no point: its sector number, one past the last, differs from the
        // current one and so flushes the last group.
        for (int16_t i = 0; i <= n + 1; ++i) {
            const int16_t p = OrdrePointsSlot[size_t(sc)][size_t(i)];
            int16_t s = 0;
            if (i == n + 1) {
                s = int16_t(nSect + 1);
            } else if (AnneauMondain || ((type == 11 || type == 19) && CompteurAnneaux != 2)) {
                // Sectors count from 1: 95 degrees in sectors of 30 gives floor(3.17) + 1 = 4.
                s = int16_t(std::floor(FC::Normaliser360Simple(float(PositionsTri[size_t(p)] / kDegre)) / w) + 1);
            } else {
                s = RoueServices::MaisonDeLongitude(SlotCourant, PositionsTri[size_t(p)]);
                // The second ring is shifted by the sign of point 20: with that point at 65
                // degrees the shift is 2, and house 3 becomes 5.
                if (CompteurAnneaux == 2)
                    s = int16_t(Mod(std::floor(LongitudePoint[size_t(sc)][20] / (30 * kDegre)) + s - 1, 12) + 1);
            }
            s = int16_t(std::clamp<int>(s, 1, nSect + 1));
            if (i <= n) {
                ++NbSymbolesCaseIndienne[size_t(std::min<int>(s, 12))];
                // Filled before the sector's group is handed over, since EtalerSegment reads it.
                // This index counts from 0, while NbSymbolesCaseIndienne above counts from 1.
                CasePointAnneau[size_t(p)] = int16_t(s - 1);
                ++NbPointsCase[size_t(std::min<int>(s - 1, 11))];
            }
            // A group ends where the sector changes, which relies on points of one sector being
            // neighbours in the order.
            if (s != secteurCourant) {
                if (secteurCourant >= 1 && secteurCourant <= nSect) traiter(debut, int16_t(i - 1), secteurCourant);
                debut = i;
                secteurCourant = s;
            }
        }
        if (type == 11 && CompteurAnneaux != 2) {
            float& premier = PositionsAffichees[size_t(sc)][size_t(OrdrePointsSlot[size_t(sc)][0])];
            float& dernier = PositionsAffichees[size_t(sc)][size_t(OrdrePointsSlot[size_t(sc)][size_t(n)])];
            // First and last glyph at the very same angle are moved 4 degrees each, so they stand
            // 8 apart; with a single point they would be the same glyph.
            if (n > 0 && premier == dernier) {
                dernier -= float(4 * kDegre);
                premier += float(4 * kDegre);
            }
        }
        return;
    }
    if (sansAncre || ancres == 0) {
        // With no anchor to hold, the ring is one open stretch and the closing entry is left out.
        EtalerSegment(0, n);
        return;
    }
    int16_t a = 0;
    // Spreads from each anchor to the next, both ends included, so an anchor closes one stretch
    // and opens the following one. The last stretch ends at the closing entry n + 1. The count may
    // exceed the anchors shown, so passing n is what ends the loop in that case.
    for (int16_t r = 0; r < ancres; ++r) {
        int16_t b = int16_t(a + 1);
        while (b <= n && !EstPointAncre(cadran, OrdrePointsSlot[size_t(sc)][size_t(b)])) ++b;
        EtalerSegment(a, b);
        if (b > n) break;
        a = b;
    }
}

}  // namespace GRP
