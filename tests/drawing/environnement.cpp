// The drawing tests need the GUI application object (fonts, images, cursors), offscreen, and the
// program's symbol fonts registered for the process as the program does at start-up.
#include "common/EnvironnementGui.h"

#include <QDir>
#include <QFontDatabase>

namespace {

class EnvironnementDessin : public EnvironnementGui {
public:
    EnvironnementDessin() : EnvironnementGui("drawing_tests") {}

protected:
    void Preparer() override
    {
        const QDir fontes(QStringLiteral(VELMOR_DATA_DIR "fonts"));
        for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(fontes.filePath(f));
    }
};

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementDessin);

}  // namespace
