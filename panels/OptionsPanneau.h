#pragma once
// The settings of the panel options dialog as a record: whether running a command adds its
// button ("Metr1Add" for the function screen, "MetrCartAdd" for the chart bars; anything but "No"
// means yes) and, for the function screen, the launch mode of a plain click ("Metr1Click" 1 to 3;
// any other value shows 3).

#include <cstdint>

namespace Metro {

struct OptionsPanneau {
    bool ajouter = true;
    int16_t clic = 3;     // 1 at once, 2 the chart parameters dialog, 3 the function parameters dialog
};

OptionsPanneau LireOptionsPanneau(bool ecran);
// Writes the choices ("Yes"/"No"; "1".."3" for the function screen only).
void EcrireOptionsPanneau(bool ecran, const OptionsPanneau& o);

}  // namespace Metro
