// The window helpers' tests need the widget application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("panels_tests"));

}  // namespace
