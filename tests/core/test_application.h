#pragma once
// One application object for the tests of this folder that need the event loop or windows.

#include <QApplication>

// The application of the tests, made on first use (offscreen windows); nullptr when another kind
// of application object exists already.
inline QApplication* ApplicationDeTest()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nom[] = "core_tests";
        static char* argv[] = {nom, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}
