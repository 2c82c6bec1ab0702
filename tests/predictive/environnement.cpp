// The date searches ask the command classes which engine, time and steps a command takes: every
// test of this folder runs with the classes the command layer installs at start-up.
#include "shell/InstallationCommandes.h"

#include <gtest/gtest.h>

namespace {

class ClassesCommandes : public ::testing::Environment {
public:
    void SetUp() override { InstallationCommandes::InstallerServicesClasses(); }
};

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new ClassesCommandes);

}  // namespace
