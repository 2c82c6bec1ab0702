#pragma once
// One test of this executable run again in a process of its own, where every global of the
// program starts fresh: a program run sets hundreds of them, and the quit of one run ends the
// modal loops of the next. The test runner's process starts the executable on the current test
// alone, with `variable` set, and checks that it passes there.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>

// True in the process of its own (`variable` set). Elsewhere the current test runs there, its
// result is checked, and false comes back: the caller's test body ends.
inline bool DansUnProcessusAPart(const char* variable)
{
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString nom = QString::fromLatin1(test->test_suite_name()) + u'.' + QString::fromLatin1(test->name());
    QProcess seul;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    seul.setProcessEnvironment(environnement);
    seul.setProcessChannelMode(QProcess::MergedChannels);
    seul.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + nom});
    EXPECT_TRUE(seul.waitForFinished(120000)) << qPrintable(nom);
    const QString sortie = QString::fromUtf8(seul.readAll());
    EXPECT_EQ(seul.exitStatus(), QProcess::NormalExit) << qPrintable(sortie);
    EXPECT_EQ(seul.exitCode(), 0) << qPrintable(sortie);
    // A test skipped there is skipped here, with its reason.
    if (sortie.contains(QStringLiteral("[  SKIPPED ] 1 test"))) {
        [&sortie] {
            GTEST_SKIP() << qPrintable(sortie.section(QStringLiteral("Skipped"), 1, 1).section(u'\n', 1, 1));
        }();
        return false;
    }
    EXPECT_TRUE(sortie.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(sortie);
    return false;
}
