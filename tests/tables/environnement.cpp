// The table windows need the widget application object, offscreen.
#include "common/ClassesCommandesInstallees.h"
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("tables_tests"));
const auto* const kClasses = ::testing::AddGlobalTestEnvironment(new ClassesCommandesInstallees);

}  // namespace

}  // namespace essai_environnement
