// The drawing tests need the GUI application object (fonts, images); it runs offscreen.
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class EnvironnementGui : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "platform_tests";
        static char* argv[] = {nom, nullptr};
        m_app = new QGuiApplication(argc, argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QGuiApplication* m_app = nullptr;
};

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementGui);

}  // namespace
