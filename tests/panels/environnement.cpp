// The window helpers' tests need the widget application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("panels_tests"));

}  // namespace

}  // namespace essai_environnement
