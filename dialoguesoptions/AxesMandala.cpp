/*
 * Ranks the 20 Uranian points by how many midpoints of a chart fall near each on the 22.5-degree
 * dial, and words the captions that show this. Classer fills a Classement indexed by Uranian
 * index, and the two caption functions only read it.
 */
#include "dialoguesoptions/AxesMandala.h"

#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/Uranien.h"

#include <cmath>

namespace AxesMandala {

Classement Classer(int16_t slot)
{
    Classement c;
    OptSimple[10] = 16;
    const double largeur = 360.0 / 16, demi = largeur / 2;
    const double degre = 180.0 / FC::Pi;
    for (int u = 0; u < 20; ++u) {
        const int16_t code = Uranian::IndexVersPointUranien(int16_t(u));
        c.position[size_t(u)] = FC::ModuloReel(Uranian::LongitudePointUranien(code, slot) * degre, largeur);
        c.ordre[size_t(u)] = u;
    }
    for (int i = 0; i < 19; ++i)
        for (int j = i + 1; j < 20; ++j)
            if (c.position[size_t(c.ordre[size_t(i)])] > c.position[size_t(c.ordre[size_t(j)])])
                std::swap(c.ordre[size_t(i)], c.ordre[size_t(j)]);
    const QString liste = Uranian::ListeCodesPoints(false);
    std::vector<int16_t> codes;
    // Codes stand two characters each in the list.
    for (int k = 0; k + 1 < liste.size(); k += 2) codes.push_back(int16_t(liste.mid(k, 2).toInt()));
    auto axe = [](int16_t p) { return p == 17 || p == 19 || p == 20 || p == 12; };
    for (size_t i = 0; i < codes.size(); ++i)
        for (size_t j = i; j < codes.size(); ++j) {
            // Only 17 is not paired with itself; for the other codes j starts at i, so the pair's
            // midpoint is the point itself.
            if (codes[i] == 17 && codes[j] == 17) continue;
            const double m = FC::ModuloReel(
                FC::MilieuAngles(-1, Uranian::LongitudePointUranien(codes[i], slot),
                                 Uranian::LongitudePointUranien(codes[j], slot), FC::DeuxPi) * degre,
                largeur);
            for (size_t u = 0; u < 20; ++u) {
                // Half a dial is added before the modulo and taken off after, so the gap is
                // measured across the 0 mark: 22.3 against 0.2 gives 33.35, then 10.85, then -0.4,
                // a hit.
                if (std::fabs(FC::ModuloReel(m - c.position[u] + demi, largeur) - demi) > 1) continue;
                c.a[u] += 2;
                // A pair of 17 with a code outside the four adds 2 to a but 1 to b.
                c.b[u] += (axe(codes[i]) ? 0 : 1) + (axe(codes[j]) ? 0 : 1);
            }
        }
    return c;
}

QString LegendeEntree(const Classement& c, int u)
{
    const size_t i = size_t(u);
    // 25 gives 2 and 35 gives 4.
    const int dixieme = int(std::nearbyint(c.b[i] / 10.0));   // the current rounding: halves to even
    return GestionOptions::NomPoint(Uranian::IndexVersPointUranien(int16_t(u))) + QStringLiteral("  ") +
           QString::number(c.a[i]) + u'/' + QString::number(c.b[i]) + QStringLiteral(" = ") + QString::number(dixieme) +
           MiseEnForme::EntreParentheses(MiseEnForme::FormatAngle(c.position[i], 34));
}

QString LegendeAxe(const Classement& c, int i)
{
    const int16_t code = Axes[size_t(i)];
    const int16_t u = Uranian::PointUranienVersIndex(code);
    // An axis whose code has no Uranian index shows position 0.
    const double position = u >= 0 && u < 20 ? c.position[size_t(u)] : 0.0;
    return QString::number(i + 1) + QStringLiteral(". ") + GestionOptions::NomPoint(code) +
           MiseEnForme::EntreParentheses(MiseEnForme::FormatAngle(position, 34));
}

}  // namespace AxesMandala
