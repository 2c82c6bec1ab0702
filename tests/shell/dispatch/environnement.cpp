// The dispatch tests draw wheels: the GUI application object, offscreen, and the symbol fonts.
#include "common/EnvironnementGui.h"

#include <QDir>
#include <QFontDatabase>

namespace {

class EnvironnementDispatch : public EnvironnementGui {
public:
    EnvironnementDispatch() : EnvironnementGui("dispatch_tests") {}

protected:
    void Preparer() override
    {
        const QDir fontes(QStringLiteral(VELMOR_DATA_DIR "fonts"));
        for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(fontes.filePath(f));
    }
};

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementDispatch);

}  // namespace
