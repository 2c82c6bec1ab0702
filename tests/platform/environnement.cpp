// The platform tests need the GUI application object (fonts, images); it runs offscreen.
#include "common/EnvironnementGui.h"

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui("platform_tests"));

}  // namespace
