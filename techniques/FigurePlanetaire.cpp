/*
 * Names the spread of a chart's planets from the empty arcs between them. OrdreAnneau sorts the
 * points that take part and rotates the list so that the widest arc lies between its last and
 * first entries; ClasserFigure relies on that order to read the main gap at the ends and the other
 * gaps inside. FigureDuSlot chains the two for a slot, and LegendeFigure cuts the resulting text
 * for a caption. GroupesProches walks the same kind of list but looks for close points.
 */
#include "techniques/FigurePlanetaire.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"

#include <algorithm>
#include <cmath>

namespace Figure {

namespace {

constexpr double kRadDeg = 180.0 / FC::Pi;

bool Participe(int16_t point)
{
    return (point >= 0 && point <= 9) || point == 11;
}

// The forward arc in increasing longitude, so the order of the arguments counts: from 350 to 10 is
// 20, from 10 to 350 is 340.
float Ecart(double de, double a)
{
    return float(FC::Normaliser360(a - de));
}

// The Sun, Mercury and Venus stay near each other in the sky as seen from the Earth, so a small
// gap between two of them says little about the spread; ClasserFigure leaves such pairs out of its
// smallest gap.
bool PaireInterieure(int16_t a, int16_t b)
{
    const auto interieur = [](int16_t p) { return p == 0 || p == 2 || p == 3; };
    return interieur(a) && interieur(b);
}

const QString kFinLigne = QStringLiteral("\r\n");

}  // namespace

std::vector<PointAnneau> OrdreAnneau(int16_t slot)
{
    const size_t s = size_t(slot & 3);
    // The pattern is the spread of the planets: only the shown points that take part (the planets
    // and Ceres, with a position) enter the ring. The angles anchor the wheel's ring and the nodes
    // always face each other: either would cut every empty arc below 180 degrees and leave no
    // figure but the asymmetric one.
    std::vector<PointAnneau> points;
    for (int16_t p = 0; p <= 46; ++p) {
        if (!Participe(p) || !FC::PointSelectionne(false, slot, p, 1)) continue;
        const double l = LongitudeTropicalePoint[s][size_t(p)];
        if (l == kSansValeur || l == kCuspeSansValeur) continue;
        points.push_back({p, FC::Normaliser360(l * kRadDeg)});
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const PointAnneau& a, const PointAnneau& b) { return a.longitude < b.longitude; });
    if (points.size() < 2) return points;
    // Start just after the widest empty arc.
    size_t debut = 0;
    float plusGrand = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const PointAnneau& a = points[i];
        const PointAnneau& b = points[(i + 1) % points.size()];
        const float e = Ecart(a.longitude, b.longitude);
        // Strict, so the first of equal arcs wins. Longitudes 10, 200 and 220 have gaps 190, 20
        // and 150: the start moves to the second point and the ring becomes 200, 220, 10.
        if (e > plusGrand) {
            plusGrand = e;
            debut = (i + 1) % points.size();
        }
    }
    std::rotate(points.begin(), points.begin() + std::ptrdiff_t(debut), points.end());
    return points;
}

std::vector<int16_t> GroupesProches(const std::vector<PointAnneau>& ordre, int minimum, float ecart)
{
    std::vector<int16_t> representants;
    size_t i = 0;
    while (i < ordre.size()) {
        int nombre = 1;
        bool soleil = ordre[i].point == 0;
        int16_t representant = ordre[i].point;
        size_t j = i + 1;
        // The gap is measured from the previous point, not from the group's first: with a limit of
        // 8, points at 10, 17 and 24 form one group 14 degrees wide. The walk does not join the
        // last entry to the first.
        while (j < ordre.size() && ordre[j].point <= 46 && Ecart(ordre[j - 1].longitude, ordre[j].longitude) <= ecart) {
            ++nombre;
            soleil = soleil || ordre[j].point == 0;
            representant = std::max(representant, ordre[j].point);
            ++j;
        }
        if (representant == 1 && soleil) representant = 0;
        if (nombre >= minimum) representants.push_back(representant);
        i = j;
    }
    return representants;
}

ResultatFigure ClasserFigure(const std::vector<PointAnneau>& entree, bool echanger)
{
    ResultatFigure r;
    std::vector<PointAnneau> ordre = entree;
    const size_t n = ordre.size();
    if (n < 2) return r;
    const size_t dernier = n - 1;

    // The gaps at the ends of the order.
    const float g0 = Ecart(ordre[dernier].longitude, ordre[0].longitude);
    const float finale = Ecart(ordre[dernier - 1].longitude, ordre[dernier].longitude);
    // With two points both ends would be the same gap; it is counted once, as the final one.
    const float initiale = n > 2 ? Ecart(ordre[0].longitude, ordre[1].longitude) : 0.0f;
    const bool g1AuBout = finale >= initiale;   // equal gaps: the pair at the end of the order
    float g1 = std::max(finale, initiale);

    // The walk over the points that take part (the first and last entries as they are).
    std::vector<size_t> rangs;
    for (size_t i = 0; i < n; ++i)
        if (i == 0 || i == dernier || Participe(ordre[i].point)) rangs.push_back(i);
    float interieurMax = 0, plusPetit = 1e9f;
    std::vector<size_t> grands;   // ranks of the points before the first two gaps above 65
    for (size_t k = 0; k + 1 < rangs.size(); ++k) {
        const size_t a = rangs[k], b = rangs[k + 1];
        const float e = Ecart(ordre[a].longitude, ordre[b].longitude);
        // Only gaps touching neither end of the order count here, since those at the ends are
        // already weighed in g1. The value kept in grands is a rank in rangs, not in ordre.
        if (a != 0 && b != dernier) {
            interieurMax = std::max(interieurMax, e);
            if (e > 65.0f && grands.size() < 2) grands.push_back(k);
        }
        if (!PaireInterieure(ordre[a].point, ordre[b].point)) plusPetit = std::min(plusPetit, e);
    }

    auto& f = r.figures;
    // Each arc figure excludes those tested before it, so the order of these lines matters. g0 =
    // 120 with g1 = 110 reaches 230 and is a fan; 190 with 60 is a bowl; 150 with 50 is a
    // locomotive because g1 is not above 70.
    f[kBouquet] = g0 >= 230.0f;
    f[kEventail] = g0 >= 100.0f && g1 >= 100.0f && g0 + g1 >= 230.0f && !f[kBouquet];
    f[kBol] = g0 >= 180.0f && !f[kBouquet] && !f[kEventail];
    f[kSeau] = g0 > 70.0f && g1 > 70.0f && g0 + g1 >= 180.0f && !f[kBouquet] && !f[kBol] && !f[kEventail];
    f[kLocomotive] = g0 >= 120.0f && !f[kBouquet] && !f[kEventail] && !f[kBol] && !f[kSeau];
    // Not exclusive: g0 = 130 with an inner gap of 125 can be a locomotive as well, and the text
    // then names both.
    f[kBalancoire] = g0 > 120.0f && interieurMax > 120.0f;
    const bool enArc = f[kBouquet] || f[kBol] || f[kSeau] || f[kLocomotive] || f[kEventail];
    f[kTrepied] = grands.size() == 2 && g0 > 100.0f && !enArc;
    const bool aucune = !(enArc || f[kBalancoire] || f[kTrepied]);
    f[kSplash] = aucune && plusPetit > 10.0f;
    f[kAsymetrique] = aucune && plusPetit <= 10.0f;
    r.videPrincipal = g0;
    r.videAdjacent = g1;

    // The planet isolated between G0 and G1.
    QString texteSauf;
    if (f[kEventail] || f[kSeau] || (f[kLocomotive] && g1 > 40.0f)) {
        if (g1AuBout) {
            r.sauf = ordre[dernier].point;
            // Removed before the ends are read below, so that neither the ends nor the shaded
            // group include the excepted planet.
            ordre.pop_back();
        } else {
            r.sauf = ordre[0].point;
            ordre.erase(ordre.begin());
        }
        texteSauf = QLatin1Char('(') + Ressources::Texte(1615) + QLatin1Char(' ') + GestionOptions::NomPoint(r.sauf) +
                    QLatin1Char(')') + kFinLigne + kFinLigne;
    }

    // The ends and the occupied arc.
    QString texteBouts;
    const bool avecBouts = f[kBouquet] || f[kBol] || f[kLocomotive] || f[kSeau] || f[kEventail];
    if (avecBouts) {
        // The group to shade runs over the occupied arc, in ring order, whatever the ends' names.
        r.groupes.push_back({ordre.front().point, ordre.back().point});
        if (echanger) std::swap(ordre.front(), ordre.back());
        r.tete = ordre.front().point;
        r.queue = ordre.back().point;
        texteBouts = kFinLigne + kFinLigne + GestionOptions::NomPoint(r.tete) + QLatin1Char(' ') +
                     Ressources::Texte(1616) + QStringLiteral(", ") + GestionOptions::NomPoint(r.queue) +
                     QLatin1Char(' ') + Ressources::Texte(3062);
        float vide = g0;
        if (!f[kEventail]) {
            if (f[kSeau] || (f[kLocomotive] && g1 > 40.0f)) vide += g1;
            // A bucket with g0 = 120 and g1 = 80 occupies 160 degrees.
            r.arcOccupe = 360.0f - vide;
            texteBouts += kFinLigne + QLatin1Char('(') + Ressources::Texte(1617) +
                          Vb::Str(std::floor(double(r.arcOccupe) + 0.5)) + QChar(0xB0) + QLatin1Char(')') + kFinLigne +
                          kFinLigne;
        } else {
            r.arcOccupe = 360.0f - vide;
        }
    } else if (f[kTrepied]) {
        // The two big gaps cut the ring into three groups: the first ends at a, the second runs
        // from b to c, the third starts at d.
        const size_t a = rangs[grands[0]], b = rangs[grands[0] + 1], c = rangs[grands[1]], d = rangs[grands[1] + 1];
        r.groupes = {{ordre[0].point, ordre[a].point},
                     {ordre[b].point, ordre[c].point},
                     {ordre[d].point, ordre[dernier].point}};
    }

    // The text, figure by figure.
    const auto nom = [&r](int32_t texte) { r.texte += QLatin1Char(' ') + Ressources::Texte(texte); };
    if (f[kBouquet]) {
        nom(1618);
        r.texte += texteBouts;
    }
    if (f[kBol]) {
        nom(1619);
        r.texte += texteBouts;
        double lt = 0, lq = 0;
        for (const PointAnneau& p : entree) {
            if (p.point == r.tete) lt = p.longitude;
            if (p.point == r.queue) lq = p.longitude;
        }
        r.milieu = FC::Normaliser360(FC::MilieuAngles(1, lt, lq, 360));
        r.texte += kFinLigne + Ressources::Texte(4134) + QStringLiteral(" = ") +
                   MiseEnForme::FormatPositionSigne(false, SlotCourant, r.milieu, 0, 0).trimmed();
    }
    for (const auto& [genre, texte] : {std::pair{kLocomotive, 1620}, {kSeau, 1621}, {kEventail, 1622}})
        if (f[genre]) {
            nom(texte);
            r.texte += texteBouts + texteSauf;
        }
    const std::pair<GenreFigure, int32_t> seules[] = {
        {kBalancoire, 1623}, {kTrepied, 1624}, {kSplash, 1625}, {kAsymetrique, 1626}};
    for (const auto& [genre, texte] : seules)
        if (f[genre]) {
            nom(texte);
            r.texte += kFinLigne + kFinLigne;
        }
    return r;
}

ResultatFigure FigureDuSlot(int16_t slot, bool echanger)
{
    return ClasserFigure(OrdreAnneau(slot), echanger);
}

QString LegendeFigure(int16_t slot)
{
    const QString t = FigureDuSlot(slot).texte;
    if (CodeDemarrage == 159) return t;
    // When several figures were found, the caption keeps the first one named, as a line break
    // follows each name.
    const qsizetype i = t.indexOf(kFinLigne);
    return i < 0 ? t : t.left(i);
}

}  // namespace Figure
