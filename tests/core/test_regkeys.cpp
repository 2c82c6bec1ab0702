/*
 * Checks the reading and writing of settings addressed by registry-style root, key and name. Each
 * test runs on its own temporary user and system directories, writes through RegKeys, or through
 * QSettings for the machine root, and reads the value back.
 */
#include "core/RegKeys.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_regkeys {

namespace {

// The directories are members, so each test gets new empty ones and they are deleted when it ends.
class RegKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The paths must be set before a QSettings object is created, since Qt does not move
        // existing ones. They apply where native settings are files; Qt ignores them for the
        // Windows registry.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_user.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_system.path());
    }
    QTemporaryDir m_user, m_system;
};

}  // namespace

// The blank keeps a stored empty text apart from a missing value, which reads as an empty string.
TEST_F(RegKeysTest, EmptyTextIsStoredAsABlank)
{
    EXPECT_TRUE(RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Ete"),
                                        QString()));
    EXPECT_EQ(RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Ete")),
              QStringLiteral(" "));
}

TEST_F(RegKeysTest, MissingValuesAndKeysReadEmpty)
{
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Nothing")), QString());
    EXPECT_EQ(RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, QStringLiteral("Software\\VELMOR\\Absent\\Key"),
                                    QStringLiteral("X")),
              QString());
}

// The same name under two keys must hold two values; a shared location would return IT for both.
TEST_F(RegKeysTest, OptionsAndInstalAreDistinct)
{
    RegKeys::EcrireOption(QStringLiteral("Language"), QStringLiteral("FR"));
    RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Language"),
                            QStringLiteral("IT"));
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QStringLiteral("FR"));
    EXPECT_EQ(
        RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, QStringLiteral("Language")),
        QStringLiteral("IT"));
}

TEST_F(RegKeysTest, TooLongValuesReadEmpty)
{
    // 1023 characters is the longest value that reads back. One more gives an empty result, not a
    // shortened text.
    RegKeys::EcrireOption(QStringLiteral("Long"), QString(1024, u'x'));
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Long")), QString());
    RegKeys::EcrireOption(QStringLiteral("Long"), QString(1023, u'x'));
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Long")).size(), 1023);
}

TEST_F(RegKeysTest, MachineRootIsReadOnly)
{
    EXPECT_FALSE(RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_LOCAL_MACHINE, RegKeys::kCleOptions, QStringLiteral("X"),
                                         QStringLiteral("1")));
    // RegKeys refuses to write to this root, so the value is planted directly in the system scope.
    // The group Options and the name Fonte match the key and name read below.
    QSettings s(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("VELMOR"), QStringLiteral("Velmor11"));
    s.setValue(QStringLiteral("Options/Fonte"), QStringLiteral("Velmor11.ttf"));
    s.sync();
    EXPECT_EQ(RegKeys::LireRegistre(RegKeys::Racine::HKEY_LOCAL_MACHINE, RegKeys::kCleOptions, QStringLiteral("Fonte")),
              QStringLiteral("Velmor11.ttf"));
}

TEST_F(RegKeysTest, ScreenFontPercentageIsBounded)
{
    struct Cas { float entree; float attendu; };
    // Rounding comes before the range test: 79.6 becomes 80 and is kept, while 120.6 becomes 121
    // and falls back to 100. Halves go to the even number, so 100.5 gives 100 and 101.5 gives 102.
    for (const Cas c : {Cas{79.6f, 80}, {120.4f, 120}, {120.6f, 100}, {0, 100}, {100.5f, 100}, {101.5f, 102}}) {
        // The routine writes the corrected percentage back into its argument, so it needs a
        // variable of its own.
        float p = c.entree;
        RegKeys::EcrireTaillePoliceEcran(p);
        EXPECT_EQ(p, c.attendu) << c.entree;
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Size Screen Font")),
                  QString::number(static_cast<int>(c.attendu)));
    }
}

}  // namespace essai_regkeys
