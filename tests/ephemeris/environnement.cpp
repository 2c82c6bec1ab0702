// The pages are measured and drawn with fonts: the GUI application object, offscreen, with the
// program's symbol fonts registered as the program does at start-up.
#include "common/EnvironnementGui.h"

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementGui("ephemeris_tests", true));

}  // namespace
