// Notices: the installed function shows them without waiting; without one they are message boxes.
#include "core/Messages.h"
#include "core/Signalement.h"

#include <gtest/gtest.h>

namespace essai_signalement {

TEST(Signalement, ANoticeGoesToTheInstalledFunctionElseToAMessageBox)
{
    QStringList vus;
    Signalement::Installer([&vus](const QString& t) { vus << t; });
    {
        Messages::Enregistreur boites;
        Signalement::Signaler(QStringLiteral("texte un"));
        EXPECT_TRUE(boites.textes.isEmpty()) << "no box waits for the user";
    }
    EXPECT_EQ(vus, QStringList{QStringLiteral("texte un")});
    Signalement::Installer({});
    Messages::Enregistreur boites;
    Signalement::Signaler(QStringLiteral("texte deux"));
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("texte deux")});
    EXPECT_EQ(vus.size(), 1);
}

}  // namespace essai_signalement
