// The table windows need the widget application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("tables_tests"));

}  // namespace
