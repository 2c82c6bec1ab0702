#pragma once
// The enlarged view: the chart of the current chart window drawn again, alone and maximised, in
// the enlarged chart window. While it is shown the output mode is -1 and every drawing addresses
// its picture (Surfaces.agrandie); the chart window's display record waits in "Zoom.Tmp" and is
// read back when the view returns.
//
// The window itself (windows/FulCarte.h) is reached through ServicesVue, installed with
// the windows of the command layer (windows/InstallationFenetresDispatch.h).

#include <QString>
#include <cstdint>
#include <functional>

namespace VueAgrandie {

struct ServicesVue {
    // Loads the enlarged window when it is not, maximised, with the chart window's tag and the
    // caption; its picture becomes Surfaces.agrandie. Default: nothing (no picture: nothing is
    // drawn).
    std::function<void(int16_t tag, const QString& titre)> Charger;
    // Shows it, modeless. Default: nothing.
    std::function<void()> Montrer;
    // Brings the current chart window to the front (created when its entry is empty). Default:
    // a chart window is made current (AS::ChoisirFenetreLibre with creation).
    std::function<void()> ActiverFenetreCarte;
    // Hides the enlarged window when it is shown. Default: nothing.
    std::function<void()> Cacher;
};
inline ServicesVue Services;

}  // namespace VueAgrandie

namespace AS {

// The caption of the enlarged view: the chart window's caption, " : " and the label of the
// current level.
QString TitreVueAgrandie();
// Shows the current chart in the enlarged view: the display record saved, the chart of
// CommandeCourante drawn again on the enlarged picture (the planetary chains and strengths by
// their circular figure and the chart heading, without a new computation).
void AfficherPleinEcran();
// The chart of the enlarged view drawn again on its picture, as it now stands (its size changed).
void RedessinerPleinEcran();
// The enlarged view closes (its button, a double click, or closing it): the chart window comes
// back with its display record as before, and the output mode is the chart window again.
void RetourPleinEcran();

}  // namespace AS
