/*
 * Answers three questions about studies: print-only variants, the preset of chart points, and the
 * match between study and program point numbers.
 */
#include "texts/EtudeSelection.h"

#include "options/ListesPoints.h"
#include "options/Options.h"

namespace ZV {

bool EtudeCochee(int16_t famille, int16_t commande, int16_t variante, bool formulaireEnChargement)
{
    if (formulaireEnChargement || famille != 4) return false;
    switch (commande) {
    case 437: return variante >= 1 && variante <= 3;
    case 438: return variante == 1;
    case 466: return variante == 2;
    default: return false;
    }
}

void PresetEcole(int16_t slot)
{
    if (slot < 0 || slot > MaxOptStr) return;
    GestionOptions::EffacerChainePoints(slot);
    GestionOptions::PreparerChainePoints(slot);
    QString& s = OptStr[size_t(slot)];
    // A shorter string is padded so that the highest index written below, 22, exists and the 47
    // characters are complete.
    if (s.size() < 47) s = s.leftJustified(47, u'0');
    // '2' shows a point with its aspects, '1' without them, '0' hides it.
    const std::pair<int, char> points[] = {{12, '2'}, {16, '2'}, {14, '0'}, {15, '2'},
                                           {20, '2'}, {19, '2'}, {22, '1'}, {21, '1'}};
    for (const auto& [p, c] : points) s[p] = QLatin1Char(c);
}

int16_t ConvertirIndexPoint(int16_t n)
{
    static constexpr int16_t kPoints[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 19, 20, 21, 22};
    return n >= 0 && n <= 16 ? kPoints[n] : int16_t(-1);
}

}  // namespace ZV
