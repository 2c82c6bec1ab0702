#pragma once
// The start-date box of the small date-search dialogs: its caption (text 2510 with the date mask
// and an example, the mask and example on a second line), the check made when the focus leaves
// the box for another control of the dialog than Cancel (a refused date shows its message and
// gives the focus back to the box), and the tool palette's line of the box's chart slot, which
// shows the date typed as soon as the box is left. The dialogs store the date they read on OK.

#include <QString>

#include <cstdint>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace DialoguesDates {

QString LegendeDateDebut();

// `verifier` gives the message of a refused text, nothing when it reads; `sauf` is the control
// (Cancel) whose focus does not check.
void VerifierEnSortie(QLineEdit* boite, const QWidget* sauf, std::function<std::optional<QString>()> verifier,
                      const QString& titre);

// Shows chart slot `slot` on line `ligne` of the tool palette. Installed by the palette at start-up;
// empty: the line shows the slot when the palette is next refreshed.
inline std::function<void(int16_t ligne, int16_t slot)> AfficherDonneesPalette;
inline void MontrerSlotPalette(int16_t ligne, int16_t slot)
{
    if (AfficherDonneesPalette) AfficherDonneesPalette(ligne, slot);
}
// The palette's three chart lines: slots 0, 1 and 3.
inline void MajPaletteCartes()
{
    MontrerSlotPalette(0, 0);
    MontrerSlotPalette(1, 1);
    MontrerSlotPalette(2, 3);
}

// A date box of chart slot `slot` (1 for a start date, 3 for an end date), whose moment line `ligne`
// of the tool palette shows: a valid date typed is the slot's date as soon as the box is left, and
// the line shows it; OK shows the line again once the dialog has stored what it reads; when the
// dialog is cancelled the slot takes back the moment it had at the opening and the line shows it.
// `aLOuverture`: the date the box shows at the opening is already the slot's (an end date the
// dialog has moved past the start).
void SuivreDatePalette(QLineEdit* boite, int16_t slot, int16_t ligne, bool aLOuverture = false);

}  // namespace DialoguesDates
