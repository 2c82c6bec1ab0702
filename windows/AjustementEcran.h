#pragma once
// Every window fits the screen it is shown on, from a 1366 x 768 desktop up. When a top-level
// window or dialog is shown, its frame is kept inside the available area of its screen (the
// desktop's panels excepted): a window larger than that area gets the area's size and its content
// scrolls (its layout, or its placed controls, go into a scroll area), so that its buttons stay
// reachable (a window without controls, which paints its content itself, is only cut to the
// area); a window that fits keeps its size and is only moved in. A window is placed so the
// first time it is shown: shown again, it keeps the size and place the user gave it. A window of
// the document area likewise fits the area's visible part, on a screen of 1366 x 768 or more (on
// a smaller one they keep the sizes their pictures are drawn for).
//
// Installed once for the application by the main window; Ajuster is the rule itself.

class QWidget;

namespace AjustementEcran {

// Installs the rule for every window shown from now on (once per application).
void Installer();
// Places and sizes one window (top-level or of the document area) by the rule.
void Ajuster(QWidget* fenetre);

}  // namespace AjustementEcran
