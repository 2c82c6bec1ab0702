#pragma once
// The Uranian mandala (command 409): a one-page figure of the natal chart built on the planetary
// pictures of three axes (by default the Sun, Mars and the Mercury/Jupiter axis, PointsAxesMandala).
//
// - Sixteen points on a ring, two in each of eight sectors, with Venus and Cupido in the centre;
//   around each point one dot per axis: filled when the point takes part in at least as many
//   pictures on that axis as the axis's class (its partial count / 10, at most 5), hollow when it
//   takes part in none. A filled dot scores +1, a hollow one -1.
// - The nine pairs of points in a 3 x 3 grid, with the sums of their positive and negative scores
//   by row and by column.
// - The texts of the configuration file UranianMandala<LL>.Txt of the text language (ConfigMandala).
//
// This file holds the logic (dots, scores, sums, the file's grammar); drawing/MandalaUranien draws.

#include "techniques/PicturesUraniennes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace Uranian {

// The ring, position 0 to 15 (positions 15 and 0 share a sector, then 1 and 2, ...).
inline constexpr std::array<int16_t, 16> kAnneauMandala{0, 45, 7, 46, 9, 5, 2, 1, 43, 6, 44, 8, 40, 41, 4, 42};
// The grid of the pairs: rows up, middle, down; columns 1 to 3.
inline constexpr std::array<std::array<std::array<int16_t, 2>, 3>, 3> kGrilleMandala{{
    {{{2, 5}, {9, 46}, {7, 45}}},
    {{{1, 43}, {3, 39}, {0, 42}}},
    {{{6, 44}, {8, 40}, {4, 41}}},
}};

// What a point shows on one axis.
enum class Pastille { Aucune, Pleine, Creuse };

// The dot of a point on an axis from the axis's counts.
Pastille PastilleMandala(const CompteursAxe& compteurs, int16_t point);

// Scores of the points 0..46 over the axes (+1 a filled dot, -1 a hollow one).
std::array<int16_t, 47> ScoresMandala(const std::vector<CompteursAxe>& compteurs);

// Positive (max(s, 0) summed) or negative (min(s, 0) summed) score of a pair.
int16_t ScorePaireMandala(const std::array<int16_t, 47>& scores, bool positif, int16_t p, int16_t q);

// The twelve sums: per column (1..3) and per row (up, middle, down), positive and negative.
struct SommesMandala {
    std::array<int16_t, 3> colonnesPositives{}, colonnesNegatives{};
    std::array<int16_t, 3> lignesPositives{}, lignesNegatives{};
};
SommesMandala CalculerSommesMandala(const std::array<int16_t, 47>& scores);
// A sum as written: "+3", "-5", and "\" for 0.
QString TexteSommeMandala(int16_t somme);

// ---- The configuration file ----

// A block of text lines at one place of the figure: after a cell key ("_UP1" .. "_DW3"), or in the
// middle height of the main area after "#" (milieu, under the same key), or before any key (empty
// key: no defined place).
struct BlocMandala {
    QString cle;
    bool milieu = false;
    QStringList lignes;
};

struct ConfigMandala {
    bool trouve = false;            // the file was read
    QString astuce;                 // the tip text (lines each followed by CR LF); empty without one
    std::array<QString, 3> titresColonnes;
    std::array<QStringList, 3> titresLignes;   // up, middle, down
    std::vector<BlocMandala> blocs;
};

// Reads the text of a configuration file (lines 1 and 2 ignored; every comparison exact).
ConfigMandala LireConfigMandala(const QString& texte);
// Reads UranianMandala<code>.Txt of `dossier` (not found: trouve false, nothing else).
ConfigMandala ChargerConfigMandala(const QString& dossier, const QString& codeLangue);

}  // namespace Uranian
