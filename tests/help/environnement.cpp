// The tips and help window tests need the widget application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("aide_tests"));

}  // namespace
