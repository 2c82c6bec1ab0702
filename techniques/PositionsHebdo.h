#pragma once
// The weekly positions chart: one chart point followed over several moments a fixed number of
// days apart, shown in one wheel. Each moment becomes point k of the chart slot (k from 0) at the
// followed point's longitude of that moment, with a legend line: the point's name, its position
// and the moment.
//
// Options: OptInt(72) the point followed, OptInt(73) the step in whole days, OptInt(74) the
// number of moments (at most 46: a larger value is set back to 46 in the option).
//
// Techniques::Installer installs CalculerPositionsHebdo as ASTHEME::ServicesCalcul's
// CalculerSignificateurs, which the chart calculation runs for chart command 33.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace GestionListe {

inline constexpr int16_t kMaxPositionsHebdo = 46;

// The legend of the last weekly chart: one line a moment (the moments, day numbers, are the
// entries of TableValeursSpeciales by point, core/EtatCarte.h).
inline QStringList LignesLegende;

// Computes the moments from JourJulienSlot(2) on, for SlotCourant; slot 2's moment is left one
// step after the last moment.
void CalculerPositionsHebdo();

}  // namespace GestionListe
