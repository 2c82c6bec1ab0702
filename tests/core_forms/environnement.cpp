// The dialog tests need the widget application object, offscreen.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class EnvironnementFenetres : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Must come before the QApplication is built, since its constructor chooses the platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = new QApplication(m_argc, m_argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    // QApplication keeps references to argc and argv, so they are members that outlive it.
    int m_argc = 1;
    char m_nom[20] = "core_forms_tests";
    char* m_argv[2] = {m_nom, nullptr};
    QApplication* m_app = nullptr;
};

// Initialising this constant registers the environment before the tests run; googletest then owns
// it.
const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres);

}  // namespace
