// The tools program's tests need the widget application object, offscreen.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("toolsprogram_tests"));

}  // namespace

}  // namespace essai_environnement
