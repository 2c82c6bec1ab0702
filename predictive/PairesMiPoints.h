#pragma once
// The pairs of points whose midpoints are drawn (OptMiPoints, one row of 47 flags a point code) as
// a record: every pair of the candidates, in their order (the transiting points of the graphic
// cycles page, the second list too when its second unit is chosen), the first point of a pair
// keeping its row; the commands of the cycles never pair a point with itself; the extra points
// that are midpoints themselves take no part. OK writes every row again (pairs not listed are
// unchosen); Cancel writes nothing. The window over it is predictive/forms/FrmMiPoint.h, opened
// from the graphic cycles page. No hook.

#include <QString>

#include <cstdint>
#include <vector>

namespace PairesMiPoints {

// Extra points 24 to 46 that are midpoints (type -7) or of type 4, and 37 and 38 of type -12.
bool EstPointExcluPaires(int16_t code);

struct Paire {
    int16_t i = 0, j = 0;   // the row and the column of OptMiPoints
    QString legende;        // "So/Lu"
    int32_t couleur = 0;    // the first point's colour
    bool gras = false;      // first pair of its first point
    bool coche = false;
};

// The fixed preset: Mars/Saturn, Jupiter/Pluto, Saturn/Uranus, Saturn/Neptune, Uranus/Neptune.
inline constexpr int16_t kPreset[5][2] = {{4, 6}, {5, 9}, {6, 7}, {6, 8}, {7, 8}};

struct Modele {
    QString titre;
    std::vector<Paire> paires;

    void Charger(const std::vector<int16_t>& candidats, int16_t commande, int32_t codeDemarrage);
    // Item 0 ticks exactly the preset pairs; any other item clears every pair.
    void Preset(int item);
    void Enregistrer() const;
};

}  // namespace PairesMiPoints
