// The date searches ask the command classes which engine, time and steps a command takes: every
// test of this folder runs with the classes the command layer installs at start-up.
#include "common/ClassesCommandesInstallees.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
