// The path through the windows needs the widget application object, offscreen, and the symbol
// fonts that the program registers at start-up.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("e2e_tests", true));

}  // namespace

}  // namespace essai_environnement
