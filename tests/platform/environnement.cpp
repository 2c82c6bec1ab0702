// The platform tests need the GUI application object (fonts, images); it runs offscreen.
#include "common/EnvironnementGui.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui("platform_tests"));

}  // namespace

}  // namespace essai_environnement
