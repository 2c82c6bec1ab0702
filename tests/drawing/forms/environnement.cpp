// The output forms' tests paint on PDF writers and images: the GUI application object, offscreen.
#include "common/EnvironnementGui.h"

namespace {

class EnvironnementImpression : public EnvironnementGui {
public:
    EnvironnementImpression() : EnvironnementGui("drawing_impression_tests") {}
};

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementImpression);

}  // namespace
