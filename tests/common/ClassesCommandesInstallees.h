#pragma once
// The command classes that the command layer installs at start-up, for the tests of the layers
// below it that ask them what a command is (the date searches' engines, the chart titles, the
// slots a chart command fills, the click zones, the table cells).

#include "shell/InstallationCommandes.h"

#include <gtest/gtest.h>

class ClassesCommandesInstallees : public ::testing::Environment {
public:
    void SetUp() override { InstallationCommandes::InstallerServicesClasses(); }
};
