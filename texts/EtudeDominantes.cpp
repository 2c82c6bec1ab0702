// The dominance scores of the natal study chart: whole points for twelve criteria (rulership of
// the angles, conjunctions to the angles, domicile, conjunctions with the lights, crowded houses,
// clusters in a sign, aspects, house cusps, heads of the rulership chains).
//
// The cluster membership and the chain heads are taken from the study chart itself (its signs
// and the study engine's rulerships), so that a partner's chart of a couple study, or a chart
// other than the current one, is weighed by its own positions.

#include "texts/EtudeNatal.h"

#include "core/FC.h"
#include "core/Vb.h"

#include <algorithm>
#include <cmath>

namespace {

// Primary and secondary ruler of each sign, one character a sign: k for point k - 1, "A" for 9.
constexpr const char* kMaitresPrimaires = "5432134A6789";
constexpr const char* kMaitresSecondaires = "000000050076";
constexpr double kEcartAmas = 0.226892802759263;   // 13 degrees
// A separation equal to an orb counts for that orb: the single-precision measure of an exact
// 2 degrees reads 2.0000052, so the bounds are compared within a tenth of a thousandth of a degree.
constexpr float kToleranceOrbe = 1e-4f;

// Separation of a point from a reference (single precision): v in units of 30 degrees (0 to 6),
// g the nearest multiple, orbe the distance to it in degrees.
struct Separation {
    float v;
    int16_t g;
    float orbe;
};

Separation Separer(double a, double b)
{
    const float x = float((a - b) / Vb::Degre / 360.0 + 0.5);
    Separation s;
    s.v = std::abs(float(x - std::floor(x) - 0.5f)) * 12.0f;
    s.g = int16_t(std::floor(s.v + 0.5f));
    s.orbe = std::abs(s.v - float(s.g)) * 30.0f;
    return s;
}

int16_t SigneEtude(double longitude)
{
    return int16_t(int(std::floor(FC::NormaliserDeuxPi(longitude) / Vb::Degre / 30.0)) % 12);
}

}  // namespace

int16_t ZvNatal::QuelPlaneteEnDomicile(int16_t flag, int16_t& signe)
{
    while (signe < 0) signe = int16_t(signe + 12);
    while (signe > 11) signe = int16_t(signe - 12);
    const char c = (flag != 0 ? kMaitresPrimaires : kMaitresSecondaires)[signe];
    if (c == 'A') return 9;
    if (c == '0') return -1;
    return int16_t(c - '1');
}

int16_t ZvNatal::GetForce(int16_t planete) const
{
    return planete >= 0 && planete <= 9 ? Forces[size_t(planete)] : int16_t(0);
}

void ZvNatal::AjouterSiConjonction(int16_t planete, double longitude, int16_t orbe1, int16_t poids1, int16_t orbe2,
                                   int16_t poids2, int16_t orbe3, int16_t poids3)
{
    if (planete < 0 || planete > 9) return;
    const Separation s = Separer(PositionsCreees().getLongi(planete), longitude);
    if (s.g != 0) return;
    const float ecart = s.v * 30.0f;
    if (ecart <= float(orbe1) + kToleranceOrbe) Forces[size_t(planete)] = int16_t(Forces[size_t(planete)] + poids1);
    else if (ecart <= float(orbe2) + kToleranceOrbe)
        Forces[size_t(planete)] = int16_t(Forces[size_t(planete)] + poids2);
    else if (orbe3 != 0 && ecart <= float(orbe3) + kToleranceOrbe)
        Forces[size_t(planete)] = int16_t(Forces[size_t(planete)] + poids3);
}

void ZvNatal::AjouterAspectsMajeurs(int16_t point, int16_t orbe1, int16_t poids1, int16_t orbe2, int16_t poids2)
{
    const ZvPos& p = PositionsCreees();
    for (int16_t i = 0; i <= 9; ++i) {
        if (i == point) continue;
        const Separation s = Separer(p.getLongi(i), p.getLongi(point));
        if (!Vb::Parmi(s.g, {0, 2, 3, 4, 6})) continue;
        if (s.orbe <= float(orbe1) + kToleranceOrbe) Forces[size_t(i)] = int16_t(Forces[size_t(i)] + poids1);
        else if (s.orbe <= float(orbe2) + kToleranceOrbe && s.g != 2)
            Forces[size_t(i)] = int16_t(Forces[size_t(i)] + poids2);
    }
}

int16_t ZvNatal::MaitreSigneVoisin(int16_t point)
{
    const double l = PositionsCreees().getLongi(point);
    const int16_t c = SigneEtude(l);
    const double d = FC::NormaliserDeuxPi(l) / Vb::Degre - 30.0 * c;
    int16_t voisin = c;
    if (d < 5) voisin = int16_t(c - 1);
    else if (d > 25) voisin = int16_t(c + 1);
    if (voisin == c) return -1;
    return QuelPlaneteEnDomicile(-1, voisin);
}

QString ZvNatal::AmontChainesEtude()
{
    const ZvPos& p = PositionsCreees();
    QString texte;
    for (int16_t planete = 0; planete <= 9; ++planete) {
        // Follow the chain of primary rulers until a ruler repeats.
        std::vector<int16_t> vus{planete};
        int16_t courant = planete;
        for (;;) {
            int16_t signe = SigneEtude(p.getLongi(courant));
            const int16_t maitre = QuelPlaneteEnDomicile(-1, signe);
            if (maitre < 0) break;
            if (std::find(vus.begin(), vus.end(), maitre) != vus.end()) {
                const QString groupe = u' ' + QString::number(maitre).rightJustified(2, u'0');
                if (!texte.contains(groupe)) texte += groupe;
                break;
            }
            vus.push_back(maitre);
            courant = maitre;
        }
    }
    return texte;
}

void ZvNatal::CalculerForces(double jour, double latitude, double longitude, const QString& sexe)
{
    ZVNatalCalcul(PositionsCreees(), jour, latitude, longitude);
    ZVDominante(sexe);
}

void ZvNatal::ZVDominantePos(const ZvPos& positions, const QString& sexe)
{
    ZvPos& p = PositionsCreees();
    for (int16_t n = 0; n <= 16; ++n) {
        double l = positions.getLongi(n);
        p.setLongi(n, l);
        p.setVit(n, positions.getVit(n));
        if (n <= 12) {
            double c = positions.getMais(n);
            p.setMais(n, c);
        }
    }
    ZVDominante(sexe);
}

void ZvNatal::ZVDominante(const QString& sexe)
{
    Forces.fill(0);
    const bool femme = sexe.left(1).toUpper() == QLatin1String("F");
    const ZvPos& p = PositionsCreees();
    const auto ajouter = [this](int16_t planete, int poids) {
        if (planete >= 0 && planete <= 9) Forces[size_t(planete)] = int16_t(Forces[size_t(planete)] + poids);
    };
    std::array<int16_t, 17> maitre{}, maitre2{};
    std::array<int16_t, 12> parMaison{};
    for (int16_t n = 0; n <= 16; ++n) {
        int16_t s = SigneEtude(p.getLongi(n));
        maitre[size_t(n)] = QuelPlaneteEnDomicile(-1, s);
        maitre2[size_t(n)] = QuelPlaneteEnDomicile(0, s);
        if (n <= 9) {
            const int16_t m = QuelMaison(p.getLongi(n));
            if (m >= 1 && m <= 12) ++parMaison[size_t(m - 1)];
        }
    }
    using namespace PointEtude;
    // 1. Rulers of the Ascendant and the Midheaven, and of the neighbouring sign near a cusp.
    ajouter(maitre[Ascendant], 12);
    ajouter(MaitreSigneVoisin(Ascendant), 12);
    ajouter(maitre[MilieuCiel], 10);
    ajouter(MaitreSigneVoisin(MilieuCiel), 10);
    // 2. Planets on the angles.
    for (int16_t i = 0; i <= 9; ++i) {
        AjouterSiConjonction(i, p.getLongi(Ascendant), 2, 15, 5, 12, 10, 10);
        AjouterSiConjonction(i, p.getLongi(MilieuCiel), 2, 15, 5, 12, 10, 10);
        AjouterSiConjonction(i, p.getLongi(FondCiel), 2, 11, 5, 9, 10, 8);
        AjouterSiConjonction(i, p.getLongi(Descendant), 2, 11, 5, 9, 10, 8);
    }
    // 3. Rulers of the angles on the angles.
    const int16_t angles[4] = {Ascendant, MilieuCiel, Descendant, FondCiel};
    for (int16_t a : angles) {
        const int16_t r = maitre[size_t(a)];
        for (int16_t b : angles) {
            if (b == Ascendant || b == MilieuCiel) AjouterSiConjonction(r, p.getLongi(b), 10, 8, 15, 5, 0, 0);
            else AjouterSiConjonction(r, p.getLongi(b), 10, 5, 15, 3, 0, 0);
        }
    }
    // 4. Domicile.
    for (int16_t i = 0; i <= 9; ++i) {
        if (maitre[size_t(i)] == i) ajouter(i, 2);
        if (maitre2[size_t(i)] == i) ajouter(i, 1);
    }
    // 5. Conjunctions with the lights.
    for (int16_t i = 0; i <= 9; ++i) {
        if (i != Soleil) AjouterSiConjonction(i, p.getLongi(Soleil), 5, 8, 10, 5, 0, 0);
        if (i != Lune) {
            if (femme) AjouterSiConjonction(i, p.getLongi(Lune), 5, 8, 10, 5, 0, 0);
            else AjouterSiConjonction(i, p.getLongi(Lune), 5, 5, 10, 3, 0, 0);
        }
    }
    // 6. Crowded houses give to the ruler of the sign of the same number.
    for (int16_t h = 0; h < 12; ++h) {
        int16_t s = h;
        const int16_t r = QuelPlaneteEnDomicile(-1, s);
        if (parMaison[size_t(h)] == 3) ajouter(r, 2);
        else if (parMaison[size_t(h)] >= 4) ajouter(r, 3);
    }
    // 7. Clusters of at least three planets in a sign, each gap below 13 degrees.
    for (int16_t s = 0; s < 12; ++s) {
        std::vector<double> l;
        for (int16_t i = 0; i <= 9; ++i) {
            if (SigneEtude(p.getLongi(i)) != s) continue;
            l.push_back(p.getLongi(i));
            for (size_t k = l.size() - 1; k > 0; --k)
                if (l[k - 1] > l[k]) std::swap(l[k - 1], l[k]);
        }
        if (l.size() < 3) continue;
        int16_t signe = s;
        const int16_t r = QuelPlaneteEnDomicile(-1, signe);
        int longueur = 1;
        for (size_t k = 1; k < l.size(); ++k) {
            // A gap of exactly 13 degrees breaks the run (the sum of rounded radians reads it a
            // hair below).
            if (l[k] - l[k - 1] < kEcartAmas - 1e-9) {
                ++longueur;
            } else {
                if (longueur >= 3) ajouter(r, 2 * longueur);
                longueur = 1;
            }
        }
        if (longueur >= 3) ajouter(r, 2 * longueur);
    }
    // 8. Major aspects to the lights and the angles.
    for (int16_t a : {Soleil, Lune, Ascendant, MilieuCiel}) AjouterAspectsMajeurs(a, 3, 2, 7, 1);
    // 9. Aspects between planets.
    for (int16_t i = 0; i <= 9; ++i)
        for (int16_t j = int16_t(i + 1); j <= 9; ++j) {
            const Separation s = Separer(p.getLongi(i), p.getLongi(j));
            if (!Vb::Parmi(s.g, {0, 2, 3, 4, 6})) continue;
            if (s.orbe <= 1.0f + kToleranceOrbe) {
                ajouter(j, 3);
                ajouter(i, 3);
            }
            const float orbe = s.g == 0 || s.g == 6 ? 12.0f : s.g == 2 ? 4.0f : s.g == 3 ? 7.0f : 8.0f;
            if (s.orbe <= orbe + kToleranceOrbe) {
                ajouter(j, 1);
                ajouter(i, 1);
            }
        }
    // 10. Rulers of the lights and of the Ascendant.
    ajouter(maitre[Soleil], 8);
    ajouter(maitre[Lune], 8);
    ajouter(maitre[Ascendant], 8);
    // 11. Planets on the cusps.
    for (int16_t i = 0; i <= 9; ++i)
        for (int16_t c = 0; c < 12; ++c) AjouterSiConjonction(i, p.getMais(c), 3, 2, 5, 1, 0, 0);
    // 12. Heads of the rulership chains.
    const QString chaines = AmontChainesEtude();
    for (int k = 0; 3 * k + 2 < chaines.size(); ++k) ajouter(int16_t(chaines.mid(3 * k + 1, 2).toInt()), 10);
}
