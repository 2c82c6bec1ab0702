// The chart windows ask the command classes what a command is (the maps that zoom, the discs that
// turn): every test of this folder runs with the classes the command layer installs at start-up.
#include "common/ClassesCommandesInstallees.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
