// The pages are measured and drawn with fonts and the dialog is shown: the application object,
// offscreen, with the program's symbol fonts registered as the program does at start-up. The
// graphic cycles take their period from the date searches, which ask the command classes: the
// classes the command layer installs at start-up.
#include "common/EnvironnementFenetres.h"
#include "common/ClassesCommandesInstallees.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("ephemeris_tests", true));
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
