// The output forms' tests paint on PDF writers and images and open table windows: the widgets
// application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("windows_impression_tests"));

}  // namespace

}  // namespace essai_environnement
