#pragma once
// The tools palette's installer, called once from the program's start-up: every hook the palette
// answers (the start-up's layout choice, build and show; the chart lines and dates that the
// dispatch, the chart parameters, the calculation and the chart windows refresh; the time
// advance read by the date stepping, the titles and the keys; the animation stopped by the
// executor; the command availability asked by the chart windows; the window-state save of the
// time advance; the options' redraw; the input box's range of the field in entry).

class FrmRevaruNew;
class FrmRevaruOld;

namespace PaletteOutils {

void Installer();
// The palette window shown (null before the start-up shows it).
FrmRevaruNew* Fenetre();
// The older palette (null until it has been shown once).
FrmRevaruOld* FenetreAncienne();

}  // namespace PaletteOutils
