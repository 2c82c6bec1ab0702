// The output forms' tests paint on PDF writers and images: the GUI application object, offscreen.
#include "common/EnvironnementGui.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementGui("windows_impression_tests"));

}  // namespace

}  // namespace essai_environnement
