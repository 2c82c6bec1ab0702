// The drawing tests need the GUI application object (fonts, images, cursors), offscreen, and the
// program's symbol fonts registered for the process as the program does at start-up.
#include "common/EnvironnementGui.h"

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui("drawing_tests", true));

}  // namespace
