#pragma once
// Whether pending events are being let run inside a computation (FC::DoEventsProtege, core/FC.cpp,
// which owns the count): a handler that runs then is inside that pumping, where the user's input
// goes only to the stop window.

namespace FC {

// True while FC::DoEventsProtege is letting pending events run.
bool EvenementsPompes();

}  // namespace FC
