// The rich-text tests build QTextDocument objects with pictures: the GUI application object, offscreen.
#include "common/EnvironnementGui.h"

namespace essai_environnement {

namespace {

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui("texts_tests"));

}  // namespace

}  // namespace essai_environnement
