#pragma once
// The elementary qualities of a chart (command 520): for every point shown, the hot, cold, dry and
// moist that its sign and its house give it; then the balance of the four elements among the ten
// planets (the Sun and the Moon count twice, the ruler of the Ascendant once more), by sign and by
// house; then the balance of the four qualities weighted by the planets' strengths (method 0).
//
// Element of a sign: its number modulo 4 (fire, earth, air, water); of a house: (house - 1)
// modulo 4. Weights of the qualities (hot, cold, dry, moist) by element: fire 3 0 1 0, earth
// 0 1 3 0, air 1 0 0 3, water 0 3 0 1.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Sebrin {

// The four totals (hot, cold, dry, moist) of a point from the elements of its sign and its house.
std::array<int, 4> TotauxQualites(int elementSigne, int elementMaison);
// The text of a point's qualities: by decreasing total (the exchange order), "name:total" with
// "/4" when above 0, items joined by ",  "; the first two in brackets when hot + cold or dry +
// moist is 6. `noms` are the four names (hot, cold, dry, moist).
QString TexteQualites(const std::array<int, 4>& totaux, const std::array<QString, 4>& noms);

struct Bilan {
    struct Ligne {
        int16_t point;
        std::array<int, 4> totaux;
    };
    std::vector<Ligne> lignes;            // the points shown, angles left out
    std::array<int, 8> comptes{};         // elements by sign (0..3), by house (4..7)
    std::array<float, 8> sommes{};        // weighted qualities by sign (0..3), by house (4..7)
};
// The balance of a slot from its positions, its houses and the strengths of ForcesPlanetes.
Bilan CalculerBilan(int16_t slot);

// Writes the table of command 520 for the current chart (computed again with method 0 strengths).
void QualitesElementaires();

}  // namespace Sebrin
