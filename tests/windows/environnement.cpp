// The main-window tests need the widget application object, offscreen, and the symbol fonts.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("windows_tests", true));

}  // namespace

}  // namespace essai_environnement
