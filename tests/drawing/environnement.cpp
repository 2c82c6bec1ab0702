// The drawing tests need the GUI application object (fonts, images, cursors), offscreen, and the
// program's symbol fonts registered for the process as the program does at start-up. The titles
// ask the command classes what a command is: those the command layer installs at start-up.
#include "common/ClassesCommandesInstallees.h"
#include "common/EnvironnementGui.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui("drawing_tests", true));
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
