#pragma once
// The application object (fonts, images, cursors, and widgets for the window tests) that a test
// executable needs, made offscreen before the first test and deleted after the last. A folder's
// environnement.cpp registers one with its executable's name: EnvironnementGui for the tests that
// paint, EnvironnementFenetres (common/EnvironnementFenetres.h) for those that show windows. With
// `fontesSymboles` the program's symbol fonts of the build tree are registered for the process,
// as the program does at start-up. A folder adds what else its tests need in Preparer().

#include <QByteArray>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <gtest/gtest.h>

// Registers the symbol fonts made by the build (share/.../fonts/*.ttf) for this process.
inline void ChargerFontesSymboles()
{
    const QDir fontes(QStringLiteral(VELMOR_DATA_DIR "fonts"));
    for (const QString& f : fontes.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fontes.filePath(f));
}

template <class Application>
class EnvironnementApplication : public ::testing::Environment {
public:
    explicit EnvironnementApplication(const char* nom, bool fontesSymboles = false)
        : m_nom(nom), m_fontesSymboles(fontesSymboles)
    {
    }
    void SetUp() override
    {
        // An offscreen platform given with its screens ("offscreen:configfile=...", to look at the
        // windows on a screen of a chosen size) is kept.
        if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
        m_argv[0] = m_nom.data();
        m_app = new Application(m_argc, m_argv);
        if (m_fontesSymboles) ChargerFontesSymboles();
        Preparer();
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

protected:
    // What the folder's tests need once the application object is there.
    virtual void Preparer() {}

private:
    QByteArray m_nom;
    bool m_fontesSymboles;
    // The application keeps references to these for its whole life.
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    Application* m_app = nullptr;
};

using EnvironnementGui = EnvironnementApplication<QGuiApplication>;
