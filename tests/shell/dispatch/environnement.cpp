// The dispatch tests draw wheels: the GUI application object, offscreen, and the symbol fonts.
#include "common/ClassesCommandesInstallees.h"
#include "common/EnvironnementGui.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui("dispatch_tests", true));
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
