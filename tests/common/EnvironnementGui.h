#pragma once
// The GUI application object (fonts, images, cursors) that a test executable needs, made
// offscreen before the first test and deleted after the last. A folder's environnement.cpp
// registers one with its executable's name, and adds what its own tests need in Preparer().

#include <QByteArray>
#include <QGuiApplication>
#include <gtest/gtest.h>

class EnvironnementGui : public ::testing::Environment {
public:
    explicit EnvironnementGui(const char* nom) : m_nom(nom) {}
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_argv[0] = m_nom.data();
        m_app = new QGuiApplication(m_argc, m_argv);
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
    // The application keeps references to these for its whole life.
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    QGuiApplication* m_app = nullptr;
};
