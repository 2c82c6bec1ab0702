// The main-window tests need the widget application object, offscreen, and the symbol fonts.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

// Builds the one QApplication that widgets need before the first test and deletes it after the
// last. The platform has to be chosen before the object exists, and the fonts can be registered
// only afterwards.
class EnvironnementFenetres : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = new QApplication(m_argc, m_argv);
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
    // QApplication keeps references to argc and argv, so both have to live as long as it does;
    // locals of SetUp would dangle.
    int m_argc = 1;
    char m_nom[20] = "shell_forms_tests";
    char* m_argv[2] = {m_nom, nullptr};
    QApplication* m_app = nullptr;
};

// Registration happens during static initialisation, before main runs the tests. GoogleTest then
// owns the object and deletes it.
const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres);

}  // namespace
