// The program run whole needs the widget application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("windows_bout_en_bout_tests"));

}  // namespace

}  // namespace essai_environnement
