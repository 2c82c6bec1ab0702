#pragma once
// The start-date box of the small date-search dialogs: its caption (text 2510 with the date mask
// and an example, the mask and example on a second line) and the check made when the focus leaves
// the box for another control of the dialog than Cancel: a refused date shows its message and
// gives the focus back to the box. Nothing is stored here; the dialogs store the date on OK.

#include <QString>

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

}  // namespace DialoguesDates
