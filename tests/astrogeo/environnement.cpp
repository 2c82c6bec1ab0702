// The map tests draw glyphs and texts: the GUI application object, offscreen, with the program's
// symbol fonts, as the drawing tests have it.
#include "common/ClassesCommandesInstallees.h"
#include "common/EnvironnementGui.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui("astrogeo_tests", true));
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
