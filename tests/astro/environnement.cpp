// The chart computations ask the command classes how a command fills its slots and which zodiac it
// takes: every test of this folder runs with the classes the command layer installs at start-up.
#include "common/ClassesCommandesInstallees.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
