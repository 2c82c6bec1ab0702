// The pages are measured and drawn with fonts and the dialog is shown: the application object,
// offscreen, with the program's symbol fonts registered as the program does at start-up.
#include "common/EnvironnementFenetres.h"

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("ephemeris_tests", true));

}  // namespace
