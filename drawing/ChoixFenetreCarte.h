#pragma once
// Which chart window receives the next chart: the choice among the ten window slots from the
// one-character-per-slot state string ("-" never used, "1" open with a chart, "+" closed by the
// user), as a plain function of that state so that it is tested without windows. The chart
// windows (windows/FenetresCarte) apply the choice to their window table.

#include <QString>
#include <cstdint>

namespace GestionCarte {

inline constexpr int16_t NbMaxFenetresCarte = 10;

// The drawing uses the symbol font for its texts (the glyph styles of signs or points, or
// OptInt(76) = 1); set by every preparation, kept and put back by the printing of a table.
inline bool PoliceSymboleTexte = true;

struct ChoixFenetre {
    int16_t index = 0;          // the slot that receives the chart
    int16_t borne = 0;          // the upper bound of the window table afterwards
    bool nouvelle = false;      // a never-used slot: its window is created now
    bool viderTable = false;    // only slot 0 was ever used and is closed: a fresh window object
};

// `etat`: the state string; `indexCourant`: the current window (-1 none); `courantInactif`: the
// current window has no active control; `derniere`: the window last prepared for a drawing;
// `borne`: the table's upper bound now. When every slot holds a chart the one after `derniere`
// is reused (slot 0 when that reaches the bound).
ChoixFenetre ChoisirFenetre(const QString& etat, int16_t indexCourant, bool courantInactif, int16_t derniere,
                            int16_t borne);

}  // namespace GestionCarte
