// The window helpers' tests need the widget application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("palette_tests"));

}  // namespace

}  // namespace essai_environnement
