/*
 * Scores the current slot's planets and finds where their chains of rulers end. The scoring pass
 * has I8 refill its shared DignitesLongitude list for one planet at a time, reads it before the
 * next call overwrites it, and stores the sum in ForcesPlanetes. The dispositor pass first tables
 * one ruler per point, then walks that table from each of the ten planets.
 */
#include "techniques/ScoresDignites.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <array>

namespace MA {
namespace {

QString Entree(int16_t p) { return u' ' + QStringLiteral("%1").arg(p, 2, 10, QChar(u'0')); }

}  // namespace

void CalculerDignites(int16_t schema)
{
    const int16_t s = SlotCourant;
    if (s < 0 || s >= kNombreSlots) return;
    const int16_t dernierPoint = schema == 1 ? 6 : 9;
    const int16_t derniereSorte = schema == 1 ? 8 : 10;
    for (int16_t i = 0; i <= dernierPoint; ++i) {
        float score = 0;
        I8::CalculerDignites(schema, LongitudePoint[size_t(s)][size_t(i)]);
        // Debilities set this too, so a planet only in its fall scores -4, not -9.
        bool trouve = false;
        for (int16_t j = 0; j <= derniereSorte; ++j) {
            if (I8::DignitesLongitude[size_t(j)] != i) continue;
            score += float(kScoresDignites.mid(2 * j, 2).toInt());
            trouve = true;
        }
        // A planet without dignity or debility where it stands is peregrine.
        if (!trouve) score -= 5;
        ForcesPlanetes[size_t(s)][size_t(i)] = score;
    }
}

QString DispositeursFinaux()
{
    const int16_t s = SlotCourant;
    std::array<int16_t, 47> maitres{};
    for (int16_t p = 0; p <= 46; ++p) {
        if (s < 0 || s >= kNombreSlots || !FC::PointSelectionne(false, s, p, 1)) continue;
        maitres[size_t(p)] = I8::MaitresDuSigne(5, I8::kSansSigne, LongitudePoint[size_t(s)][size_t(p)]).premier;
    }
    QString resultat;
    for (int16_t p = 0; p <= 9; ++p) {
        QString chaine = Entree(p);
        int16_t courant = p;
        int16_t r = -1;
        // With Venus in Aries and Mars in Taurus, the chain from 3 reads " 03 04", then meets 3
        // again and stops with r = 3. A ruler above 46 has no entry in the table, so its chain
        // ends at -1 and adds nothing.
        for (;;) {
            r = courant >= 0 && courant <= 46 ? maitres[size_t(courant)] : int16_t(-1);
            if (r < 0 || chaine.contains(Entree(r))) break;
            chaine += Entree(r);
            courant = r;
        }
        if (r >= 0 && !resultat.contains(Entree(r))) resultat += Entree(r);
    }
    return resultat;
}

}  // namespace MA
