// The drawing tests need the GUI application object (fonts, images, cursors), offscreen, and the
// program's symbol fonts registered for the process as the program does at start-up.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class EnvironnementDessin : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "drawing_tests";
        static char* argv[] = {nom, nullptr};
        m_app = new QGuiApplication(argc, argv);
        const QDir fontes(QStringLiteral(VELMOR_DATA_DIR "fonts"));
        for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(fontes.filePath(f));
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QGuiApplication* m_app = nullptr;
};

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementDessin);

}  // namespace
