#pragma once
// The names of chart points that follow the options, kept in the name tables of the options store
// (NomsPoints, AbrevsPoints: options/GestionOptionsNoms.h, entry 13 + point).
//
// The main window owns these renamings; the start-up installs them into the options store's hooks
// (OptionsVoisins::services.NomsSignesSelonOptions and RenommerPoint, shell/InstallationFondations.cpp),
// which the validation of every options load, the options dialogs and the chart-window state call.

#include <QString>
#include <cstdint>

namespace A2 {

// The lunar node (point 12) named from the node option OptInt(54): 0 the true node (text 1012),
// 1 the mean node (text 1013); the Black Moon of point 18 from OptInt(55): 2 the corrected one
// (text 1031), 3 the variant of text 3408. Part 1 of the text is the name, part 2 the
// abbreviation; other option values leave the names as they are.
void NomsSignesSelonOptions();

// Point `point` (0..55) takes the abbreviation and the full name given; other points are left.
void RenommerPoint(int16_t point, const QString& abreviation, const QString& nom);

}  // namespace A2
