// A test binary started from the source folder (or any other) writes the files it names by a
// relative path (the options' second copy "Options.sav", the data folder "Velmor_Dat/" of a user
// tree not set) into a temporary folder of its own, never into the folder it was started from.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace essai_dossier_essai {

TEST(DossierEssai, RelativeFilesLandInTheProcessTemporaryFolder)
{
    const QString courant = QDir::currentPath();
    EXPECT_TRUE(QDir(courant).dirName().startsWith(QStringLiteral("velmor-essai-"))) << qPrintable(courant);
    EXPECT_TRUE(courant.startsWith(QDir::tempPath()) || courant.startsWith(QStringLiteral("/tmp/")))
        << qPrintable(courant);
    QFile f(QStringLiteral("Options.sav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(QFile::exists(courant + QStringLiteral("/Options.sav")));
    EXPECT_TRUE(QFile::remove(QStringLiteral("Options.sav")));
}

}  // namespace essai_dossier_essai
