#pragma once
// The settings of the panel options dialog as a record: whether running a command adds its
// button ("Metr1Add" for the function screen, "MetrCartAdd" for the chart bars; anything but "No"
// means yes) and, for the function screen, the launch mode of a plain click ("Metr1Click" 1 to 3;
// any other value shows 3). Also the dialog's layout in twips.

#include <array>
#include <cstdint>

namespace Metro {

struct OptionsPanneau {
    bool ajouter = true;
    int16_t clic = 3;     // 1 at once, 2 the chart parameters dialog, 3 the function parameters dialog
};

// A control's place and size in twips (inside its frame for the option buttons).
struct RectTwips {
    int x = 0, y = 0, l = 0, h = 0;
};

// The form is 5220 x 3375 twips: the adding frame above the click frame (hidden for the chart
// bars, the form keeping its size), OK, Cancel and Help from the right along the foot.
struct DispositionOptionsPanneau {
    RectTwips cadreAjout{90, 90, 5010, 945};
    std::array<RectTwips, 2> ajout{{{120, 300, 4785, 270}, {120, 600, 4785, 270}}};
    RectTwips cadreClic{60, 1140, 5010, 1305};
    std::array<RectTwips, 3> clic{{{120, 300, 4785, 270}, {120, 600, 4785, 270}, {120, 900, 4785, 270}}};
    std::array<RectTwips, 3> boutons{{{3900, 2730, 1100, 375}, {2730, 2730, 1100, 375}, {1560, 2730, 1100, 375}}};
};
inline constexpr DispositionOptionsPanneau kDispositionOptionsPanneau{};

OptionsPanneau LireOptionsPanneau(bool ecran);
// Writes the choices ("Yes"/"No"; "1".."3" for the function screen only).
void EcrireOptionsPanneau(bool ecran, const OptionsPanneau& o);

}  // namespace Metro
