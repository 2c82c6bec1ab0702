// The dialogs of these pages are tested offscreen: the widget application object.
#include "common/EnvironnementFenetres.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres("dialoguesoptions_tests"));

}  // namespace

}  // namespace essai_environnement
