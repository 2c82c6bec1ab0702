/*
 * Counts, for each group of charts, how often each of the ten points stands on an angle, and
 * writes the counts as a tabbed text. AjouterSlot tests the points of a computed chart with
 * PointSurAngle and hands the result to Ajouter, which finds the groups and raises the counters.
 * Totals are not stored: Valeur sums them on request, and Texte reads its cells through it.
 */
#include "statistics/AnglesGroupes.h"

#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/VbFormat.h"
#include "texts/Abreviations.h"

#include <cmath>

namespace GENSTT {

// The position of a code here fixes its pair of columns, in the counting as in the heading: ER, at
// index 2, owns columns 4 and 5.
const std::array<QString, kGroupesAngles>& CodesGroupesAngles()
{
    static const std::array<QString, kGroupesAngles> codes{QStringLiteral("EA"), QStringLiteral("ED"),
                                                           QStringLiteral("ER"), QStringLiteral("NA"),
                                                           QStringLiteral("NN"), QStringLiteral("NS")};
    return codes;
}

// The added dots make short fields two characters long: " ea1 " gives "EA", "e" gives "E." and an
// empty field "..", so the last two match no group.
QString CodeGroupeChamp(const QString& champ)
{
    return (champ.trimmed() + QStringLiteral("..")).left(2).toUpper();
}

// Groups are flagged before counting, so a code repeated in two fields counts once, while a chart
// naming EA and NS counts in both.
bool TableAnglesGroupes::Ajouter(const std::array<QString, 3>& champs, const std::array<bool, kPointsAngles>& surAngle)
{
    std::array<bool, kGroupesAngles> groupes{};
    bool membre = false;
    for (const QString& champ : champs) {
        const QString code = CodeGroupeChamp(champ);
        for (int g = 0; g < kGroupesAngles; ++g)
            if (code == CodesGroupesAngles()[size_t(g)]) membre = groupes[size_t(g)] = true;
    }
    if (!membre) return false;
    // Column 2g holds the charts of group g with the point on an angle, 2g + 1 those without.
    for (int p = 0; p < kPointsAngles; ++p)
        for (int g = 0; g < kGroupesAngles; ++g)
            if (groupes[size_t(g)]) ++comptes_[size_t(p)][size_t(2 * g + (surAngle[size_t(p)] ? 0 : 1))];
    ++cartes_;
    return true;
}

// The difference is turned into degrees and brought within half a circle, so that 359° and 2° are
// 3° apart. The orb itself is excluded. A point without a longitude is on no angle; an angle
// without one is passed over.
bool PointSurAngle(int16_t slot, int16_t p, double orbe)
{
    if (slot < 0 || slot >= kNombreSlots || p < 0 || p >= kNombrePoints) return false;
    const double l = LongitudePoint[size_t(slot)][size_t(p)];
    if (l == kSansValeur || !std::isfinite(l)) return false;
    for (int16_t angle = 19; angle <= 22; ++angle) {
        const double a = LongitudePoint[size_t(slot)][size_t(angle)];
        if (a == kSansValeur || !std::isfinite(a)) continue;
        if (std::fabs(FC::Normaliser180((l - a) / FC::Degre)) < orbe) return true;
    }
    return false;
}

bool TableAnglesGroupes::AjouterSlot(int16_t slot, double orbe)
{
    if (slot < 0 || slot >= kNombreSlots) return false;
    const Complements& c = ComplementsSlot[size_t(slot)];
    std::array<bool, kPointsAngles> surAngle{};
    for (int p = 0; p < kPointsAngles; ++p) surAngle[size_t(p)] = PointSurAngle(slot, int16_t(p), orbe);
    return Ajouter({c.Codage1, c.Codage2, c.Codage3}, surAngle);
}

// Stored column 12 stays at zero, the total being summed from the twelve others. A single chart in
// one group gives 1 in each row's total and 10 in the grand total. Outside the table the value is
// 0.
int32_t TableAnglesGroupes::Valeur(int rangee, int colonne) const
{
    if (rangee < 0 || rangee > kPointsAngles || colonne < 0 || colonne > 12) return 0;
    const auto ligne = [this](int p, int c) {
        if (c < 12) return comptes_[size_t(p)][size_t(c)];
        int32_t s = 0;
        for (int i = 0; i < 12; ++i) s += comptes_[size_t(p)][size_t(i)];
        return s;
    };
    if (rangee < kPointsAngles) return ligne(rangee, colonne);
    int32_t s = 0;
    for (int p = 0; p < kPointsAngles; ++p) s += ligne(p, colonne);
    return s;
}

QByteArray TableAnglesGroupes::Texte(float orbe) const
{
    QString t = QStringLiteral("Orbe = ") + Vb::Format(orbe, QString()) + QStringLiteral("\u00B0\r\n");
    t += QStringLiteral("Angle");
    for (const QString& g : CodesGroupesAngles()) t += u'\t' + g + QStringLiteral("=1\t") + g + QStringLiteral("=0");
    t += QStringLiteral("\tTotal\r\n");
    for (int f = 0; f <= kPointsAngles; ++f) {
        t += f < kPointsAngles ? TableAbreviations[f] : QStringLiteral("Total");
        for (int c = 0; c <= 12; ++c) t += u'\t' + QString::number(Valeur(f, c));
        t += QStringLiteral("\r\n");
    }
    return Cp1252::Encoder(t);
}

void TableAnglesGroupes::Vider()
{
    comptes_ = {};
    cartes_ = 0;
}

// The folder is joined as it stands, so it must already end with its separator.
QString CheminTableAngles() { return DossierDocuments + QStringLiteral("Chien12.Txt"); }

}  // namespace GENSTT
